// Owns the rendering quality in force: the level, whether it is chosen automatically or by hand, and the render scale.
// All three survive a restart in the preferences.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Injection/Lifecycle.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quorvane {
class Preferences;
class QualitySettings;
class Time;
} // namespace Quorvane

namespace Quorvane::Framework {

class IQualityProvider : public virtual IDisposable {
public:
    /// With the new level.
    Event<int> OnQualityChanged;
    /// With the new mode: true for automatic.
    Event<bool> OnAutoQualityChanged;

    /// 0 is the lowest.
    virtual int CurrentQualityLevel() const = 0;
    virtual int MaxQualityLevel() const = 0;
    /// The level chosen by hand, if one is stored.
    virtual std::optional<int> ManualQualityLevel() const = 0;
    virtual bool IsAutoQualityEnabled() const = 0;
    /// Game time of the last change of level.
    virtual double LastQualityChangeTime() const = 0;
    virtual bool IsInitialized() const = 0;
    /// The scale drawn: from the engine's QualitySettings::MinRenderScale to 1.
    virtual float CurrentRenderScale() const = 0;
    /// The name of a level in force.
    virtual std::string LevelName(int level) const = 0;

    /// Applies what is stored.
    virtual void Initialize() = 0;
    virtual void IncreaseQuality() = 0;
    virtual void DecreaseQuality() = 0;
    virtual void EnableAutoQuality() = 0;
    /// Keeps the current level, as if chosen by hand.
    virtual void DisableAutoQuality() = 0;
    /// Clamped to the levels there are; switches automatic quality off.
    virtual void SetQualityLevel(int level) = 0;
    /// Clamped to between the engine's floor and 1.
    virtual void SetRenderScale(float scale) = 0;
    virtual bool CanIncreaseQuality() const = 0;
    virtual bool CanDecreaseQuality() const = 0;
    virtual void ResetRenderScale() = 0;
};

class QualityProvider final : public IQualityProvider {
public:
    static constexpr std::string_view AutoEnabledKey = "Orbin.Quality.AutoEnabled";
    static constexpr std::string_view ManualLevelKey = "Orbin.Quality.ManualLevel";
    static constexpr std::string_view LastAutoLevelKey = "Orbin.Quality.LastAutoLevel";
    static constexpr std::string_view RenderScaleKey = "Orbin.Quality.RenderScale";

    QualityProvider(QualitySettings& settings, Preferences& preferences, const Time& time);

    int CurrentQualityLevel() const override { return _level; }
    int MaxQualityLevel() const override { return static_cast<int>(_names.size()) - 1; }
    std::optional<int> ManualQualityLevel() const override;
    bool IsAutoQualityEnabled() const override { return _isAuto; }
    double LastQualityChangeTime() const override { return _lastChangeTime; }
    bool IsInitialized() const override { return _isInitialized; }
    float CurrentRenderScale() const override { return _renderScale; }
    std::string LevelName(int level) const override;

    void Initialize() override;
    void IncreaseQuality() override;
    void DecreaseQuality() override;
    void EnableAutoQuality() override;
    void DisableAutoQuality() override;
    void SetQualityLevel(int level) override;
    void SetRenderScale(float scale) override;
    bool CanIncreaseQuality() const override { return _level < MaxQualityLevel(); }
    bool CanDecreaseQuality() const override { return _level > 0; }
    void ResetRenderScale() override;
    /// Stores the state.
    void Dispose() override;

private:
    int Clamped(int level) const;
    void ApplyLevel(int level);
    void ApplyRenderScale(float scale);
    void StepInAutoMode(int level);
    void Log(std::string_view message) const;

    QualitySettings& _settings;
    Preferences& _preferences;
    const Time& _time;
    std::vector<std::string> _names;
    int _level;
    bool _isAuto = true;
    double _lastChangeTime = 0;
    bool _isInitialized = false;
    float _renderScale = 1;
};

} // namespace Quorvane::Framework
