/*
 * Drives the rumble of one joystick that it keeps open. The search for a joystick happens inside
 * Run, when none is held or the held one is detached, so a newly plugged one is found at the next
 * pulse.
 */
#include "Platform/Haptics/SdlRumbleMotors.h"

#include "Engine/Math/Math.h"

#include <SDL.h>

namespace Quorvane::Platform {
namespace {

class SdlRumbleMotors final : public IRumbleMotors {
public:
    ~SdlRumbleMotors() override {
        // Closed by hand, because the member's own destructor would run only after the subsystem
        // has quit.
        _controller.reset();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    void Run(const RumblePulse& pulse) override {
        if (!_controller || !SDL_JoystickGetAttached(_controller.get()))
            FindController();
        // Strength 1 becomes 65535, and 0.5 seconds become 500 milliseconds.
        if (_controller)
            SDL_JoystickRumble(_controller.get(), SaturatingCast<Uint16>(pulse.low * SDL_MAX_UINT16),
                               SaturatingCast<Uint16>(pulse.high * SDL_MAX_UINT16),
                               SaturatingCast<Uint32>(pulse.seconds * 1000));
    }

private:
    void FindController() {
        for (int index = 0; index < SDL_NumJoysticks(); ++index) {
            // Each reset closes the joystick opened before it, so those without rumble do not stay
            // open.
            _controller.reset(SDL_JoystickOpen(index));
            if (_controller && SDL_JoystickHasRumble(_controller.get()))
                return;
        }
        _controller.reset();
    }

    std::unique_ptr<SDL_Joystick, decltype(&SDL_JoystickClose)> _controller{nullptr, SDL_JoystickClose};
};

} // namespace

std::unique_ptr<IRumbleMotors> OpenSdlRumbleMotors() {
    return SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0 ? std::make_unique<SdlRumbleMotors>() : nullptr;
}

} // namespace Quorvane::Platform
