// The questions that decide which way quality should go: each answers -1 (lower), 0 (leave it) or +1 (raise).
#pragma once

#include "Framework/Optimization/OptimizationConfigs.h"

namespace Quorvane::Framework {

class IQualityProvider;

class IQualityAdjustmentStrategy {
public:
    virtual ~IQualityAdjustmentStrategy() = default;
    virtual int GetQualityChangeDirection(float fps, const DeviceStatus& status, int currentQualityLevel) const = 0;
};

/// The frame rates below and above which quality should move: lower ones, the locked pair, while the device is
/// capped at its low-power rate.
class ThresholdEvaluator {
public:
    struct Thresholds {
        float low;
        float high;
    };

    explicit ThresholdEvaluator(OptimizationConfigData config) : _config(std::move(config)) {}

    Thresholds GetActiveThresholds(const DeviceStatus& status) const;
    bool IsLowFps(float fps, const DeviceStatus& status) const { return fps < GetActiveThresholds(status).low; }
    bool IsHighFps(float fps, const DeviceStatus& status) const { return fps > GetActiveThresholds(status).high; }

private:
    OptimizationConfigData _config;
};

class ThermalAdjustmentStrategy final : public IQualityAdjustmentStrategy {
public:
    explicit ThermalAdjustmentStrategy(OptimizationConfigData config) : _config(std::move(config)) {}
    int GetQualityChangeDirection(float fps, const DeviceStatus& status, int currentQualityLevel) const override;

private:
    OptimizationConfigData _config;
};

class BatteryAdjustmentStrategy final : public IQualityAdjustmentStrategy {
public:
    explicit BatteryAdjustmentStrategy(OptimizationConfigData config) : _config(std::move(config)) {}
    int GetQualityChangeDirection(float fps, const DeviceStatus& status, int currentQualityLevel) const override;

private:
    OptimizationConfigData _config;
};

class LowPowerAdjustmentStrategy final : public IQualityAdjustmentStrategy {
public:
    explicit LowPowerAdjustmentStrategy(OptimizationConfigData config) : _config(std::move(config)) {}
    int GetQualityChangeDirection(float fps, const DeviceStatus& status, int currentQualityLevel) const override;

private:
    OptimizationConfigData _config;
};

/// Points only where quality can go: below the lowest level nothing is lower, and at the highest level only a reduced
/// render scale can rise.
class FpsBasedAdjustmentStrategy final : public IQualityAdjustmentStrategy {
public:
    /// `quality` tells the levels there are and the render scale in force.
    FpsBasedAdjustmentStrategy(OptimizationConfigData config, const IQualityProvider& quality)
        : _evaluator(std::move(config)), _quality(quality) {}
    int GetQualityChangeDirection(float fps, const DeviceStatus& status, int currentQualityLevel) const override;

private:
    ThresholdEvaluator _evaluator;
    const IQualityProvider& _quality;
};

} // namespace Quorvane::Framework
