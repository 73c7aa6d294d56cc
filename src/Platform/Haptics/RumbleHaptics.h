// Haptics on a pair of rumble motors, such as a game controller has.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"
#include "Platform/Haptics/Haptics.h"

#include <memory>
#include <vector>

namespace Quorvane::Platform {

struct RumblePulse {
    float low = 0;  ///< The heavy motor, from 0 to 1.
    float high = 0; ///< The light one.
    float seconds = 0;

    bool operator==(const RumblePulse&) const = default;
};

class IRumbleMotors {
public:
    virtual ~IRumbleMotors() = default;

    /// Replaces the pulse that is running. A pulse ends by itself.
    virtual void Run(const RumblePulse& pulse) = 0;
};

class RumbleHaptics final : public Object, public IHaptics {
public:
    /// Without motors nothing is felt.
    explicit RumbleHaptics(std::unique_ptr<IRumbleMotors> motors = nullptr) : _motors(std::move(motors)) {}

    void SetMotors(std::unique_ptr<IRumbleMotors> motors);

    bool IsEnabled() const override { return _enabled; }
    void SetEnabled(bool enabled) override;
    void PlayPreset(HapticPreset preset) override;
    void PlayEmphasis(float amplitude, float frequency) override;
    void Stop() override;

private:
    void Play(std::vector<RumblePulse> pattern);
    Task<> RunPattern(std::vector<RumblePulse> pattern);

    std::unique_ptr<IRumbleMotors> _motors;
    bool _enabled = true;
};

} // namespace Quorvane::Platform
