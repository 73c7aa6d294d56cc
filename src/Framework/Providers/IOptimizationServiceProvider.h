// Rendering quality: chosen by hand, or adapted to the frame rate, the battery and the device's heat.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Injection/Lifecycle.h"
#include "Framework/Optimization/DeviceStatus.h"
#include "Framework/Optimization/FPSContext.h"

#include <optional>

namespace Quorvane::Framework {

class IOptimizationServiceProvider : public virtual ITickable, public virtual IDisposable {
public:
    virtual bool IsReady() const = 0;

    /// 0 is the lowest.
    virtual int CurrentQualityLevel() const = 0;
    /// Switches automatic quality off.
    virtual void SetQualityLevel(int level) = 0;
    virtual bool IsAutoQualityEnabled() const = 0;
    virtual void EnableAutoQuality() = 0;
    virtual void DisableAutoQuality() = 0;
    /// Makes the next automatic decision due now. Ignored while the level is chosen by hand.
    virtual void ForceQualityUpdate() = 0;

    /// Without a context these two do nothing.
    virtual void StartFPSCalculation(const std::optional<FPSContext>& context) = 0;
    virtual void StopFPSCalculation(const std::optional<FPSContext>& context) = 0;
    /// Reports the context's frame rates to analytics.
    virtual void SendFPSEvents(const std::optional<FPSContext>& context) = 0;

    /// A fresh reading, which raises no event.
    virtual DeviceStatus GetDeviceStatus() const = 0;
    virtual ThermalState GetCurrentThermalState() const = 0;

    Event<int> OnQualityLevelChanged;
    Event<bool> OnAutoQualityToggled;
};

} // namespace Quorvane::Framework
