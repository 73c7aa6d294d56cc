// Keeps the rect transform of its object inside the screen's safe area, away from notches and rounded corners, by
// setting its anchors. It checks every frame, and sets them again when the area, the size or the orientation changes.
#pragma once

#include "Engine/Application/Screen.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {
class RectTransform;
}

namespace Quorvane::Framework {

/// A reference phone whose safe area the desktop can take on, to see how a layout fares there.
enum class SimDevice { None = 0, iPhoneX = 1, iPhoneXsMax = 2, Pixel3XL_LSL = 3, Pixel3XL_LSR = 4 };

class OrbinFrameworkSafeArea final : public Component, public ITickable {
public:
    /// For the whole engine. None, at first, takes the screen's own safe area.
    static SimDevice Sim();
    static void SetSim(SimDevice device);
    /// The device's safe area as fractions of its screen: portrait when the screen is taller than it is wide.
    static Rect SimulatedArea(SimDevice device, bool portrait);

    /// Whether the rectangle follows the safe area across and up.
    bool ConformX = true;
    bool ConformY = true;
    bool Logging = false;

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;
    void Tick() override { Refresh(); }

private:
    void OnCreate() override;
    void Refresh();
    Rect GetSafeArea() const;
    void ApplySafeArea(Rect area);

    Handle<RectTransform> _panel;
    Handle<Screen> _screen;
    Rect _lastSafeArea{0, 0, 0, 0};
    Vector2Int _lastScreenSize{0, 0};
    ScreenOrientation _lastOrientation = ScreenOrientation::AutoRotation;
};

} // namespace Quorvane::Framework
