/*
 * Turns the safe area in pixels into anchor fractions, reapplied only on a change. Each Tick runs
 * Refresh, which asks GetSafeArea for the screen's own area or a simulated phone's and hands a
 * changed one to ApplySafeArea. The simulated device is shared state of the current Runtime, so
 * SetSim reaches every instance at its next Refresh. Inject has to fill the screen handle before
 * OnCreate, which already reads it.
 */
#include "Framework/Common/OrbinFrameworkSafeArea.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"
#include "Framework/Logging/OrbinLog.h"

#include <fmt/format.h>

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "OrbinFrameworkSafeArea";

struct SimState {
    SimDevice device = SimDevice::None;
};

/// Portrait, then landscape; x, y, width and height as fractions of the screen.
struct NormalizedSafeAreas {
    Rect portrait;
    Rect landscape;
};

constexpr NormalizedSafeAreas NSA_iPhoneX{{0, 0.041872f, 1, 0.903941f}, {0.054187f, 0.056f, 0.891626f, 0.944f}};
constexpr NormalizedSafeAreas NSA_iPhoneXsMax{{0, 0.037946f, 1, 0.912946f},
                                              {0.049107f, 0.050725f, 0.901786f, 0.949275f}};
// The two Pixel entries differ in landscape only: LSL leaves the strip at the right free, LSR the
// one at the left, where x = 0.05777 and width = 0.94223 add up to 1.
constexpr NormalizedSafeAreas NSA_Pixel3XL_LSL{{0, 0, 1, 0.94223f}, {0, 0, 0.94223f, 1}};
constexpr NormalizedSafeAreas NSA_Pixel3XL_LSR{{0, 0, 1, 0.94223f}, {0.05777f, 0, 0.94223f, 1}};

} // namespace

SimDevice OrbinFrameworkSafeArea::Sim() {
    return Runtime::Current().Local<SimState>().device;
}

void OrbinFrameworkSafeArea::SetSim(SimDevice device) {
    Runtime::Current().Local<SimState>().device = device;
}

// None, or a number outside the enum, falls through to the whole screen.
Rect OrbinFrameworkSafeArea::SimulatedArea(SimDevice device, bool portrait) {
    const auto pick = [portrait](const NormalizedSafeAreas& areas) {
        return portrait ? areas.portrait : areas.landscape;
    };
    switch (device) {
    case SimDevice::iPhoneX: return pick(NSA_iPhoneX);
    case SimDevice::iPhoneXsMax: return pick(NSA_iPhoneXsMax);
    case SimDevice::Pixel3XL_LSL: return pick(NSA_Pixel3XL_LSL);
    case SimDevice::Pixel3XL_LSR: return pick(NSA_Pixel3XL_LSR);
    case SimDevice::None: break;
    }
    return {0, 0, 1, 1};
}

void OrbinFrameworkSafeArea::Describe(Fields& fields) {
    fields.Add("ConformX", ConformX).Add("ConformY", ConformY).Add("Logging", Logging);
}

void OrbinFrameworkSafeArea::Inject(Injector& injector) {
    injector.Fill(_screen);
}

// Without a RectTransform there is nothing to anchor, so the whole owner object is destroyed, not
// just this component.
void OrbinFrameworkSafeArea::OnCreate() {
    _panel = Owner().Find<RectTransform>();
    if (!_panel) {
        OrbinLog::LogError(Tag, "Cannot apply safe area - no RectTransform found on " + Owner().Name());
        return Owner().Destroy();
    }
    Refresh();
}

void OrbinFrameworkSafeArea::Refresh() {
    if (!_panel)
        return;
    const Rect safe = GetSafeArea();
    // All three are compared because the anchors depend on the screen's size as well as on the
    // area, and a half turn can change the orientation alone.
    if (safe == _lastSafeArea && _screen->Size() == _lastScreenSize && _screen->Orientation() == _lastOrientation)
        return;
    _lastScreenSize = _screen->Size();
    _lastOrientation = _screen->Orientation();
    ApplySafeArea(safe);
}

Rect OrbinFrameworkSafeArea::GetSafeArea() const {
    const SimDevice device = Sim();
    if (device == SimDevice::None)
        return _screen->SafeArea();
    // A square screen counts as landscape, as the comparison is strict.
    const Rect fraction = SimulatedArea(device, _screen->Width() < _screen->Height());
    const Vector2 size(_screen->Size());
    // For iPhoneX in portrait on 1125 x 2436 pixels, y is 0.041872 * 2436 = 102 and the height
    // 0.903941 * 2436 = 2202, both rounded here.
    return {fraction.x * size.x, fraction.y * size.y, fraction.width * size.x, fraction.height * size.y};
}

void OrbinFrameworkSafeArea::ApplySafeArea(Rect area) {
    // Remembered before the Conform flags alter the copy, since Refresh compares it with the
    // unaltered area.
    _lastSafeArea = area;
    const Vector2 screen(_screen->Size());
    // An axis that does not conform spans the full screen, so its anchors become 0 and 1.
    if (!ConformX) {
        area.x = 0;
        area.width = screen.x;
    }
    if (!ConformY) {
        area.y = 0;
        area.height = screen.y;
    }
    // With y = 102 and height 2202 of 2436, the vertical anchors are about 0.042 and 0.946.
    const Vector2 min = area.Min() / screen;
    const Vector2 max = area.Max() / screen;
    // A root canvas's rectangle is the screen's own, so the canvas is told which part of the screen to cover.
    if (Canvas* canvas = Owner().Find<Canvas>(); canvas && canvas->IsRoot())
        canvas->SetScreenPart(min, max);
    else
        _panel->SetAnchors(min, max);
    // Straight to the engine's log: the framework's own never passes a debug line on to it.
    if (Logging)
        LogInfo(OrbinLog::Format(Tag, fmt::format("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents "
                                                  "w={}, h={}",
                                                  Owner().Name(), area.x, area.y, area.width, area.height, screen.x,
                                                  screen.y)));
}

} // namespace Quorvane::Framework
