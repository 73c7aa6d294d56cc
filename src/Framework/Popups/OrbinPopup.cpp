/*
 * Carries a popup through its life: hidden on injection, activated and animated by Show,
 * deactivated by Close. The two animations are coroutines that advance once a frame by the
 * injected clock, and the popup keeps their tasks so that Close can drop them. Show and Close need
 * the injected services, so a popup must be injected before either is called. The factory and
 * installer at the end supply instances and the close signal.
 */
#include "Framework/Popups/OrbinPopup.h"

#include "Engine/Injection/Container.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Quorvane::Framework {
namespace {

constexpr Vector3 HiddenScale{0.001f, 0.001f, 0.001f};

/// Ease-out-back: past 1 a little before it settles.
float OutBack(float t) {
    // Gives 0 at t = 0, about 1.09 at t = 0.5 and 1 at t = 1.
    const float u = t - 1;
    return 1 + 2.70158f * u * u * u + 1.70158f * u * u;
}

float OutSine(float t) {
    // A long frame can carry t past 2, where the sine turns negative; the clamp keeps the alpha
    // from following it.
    return std::clamp(std::sin(t * std::numbers::pi_v<float> / 2), 0.0f, 1.0f);
}

void SetAlpha(Image& image, float alpha) {
    Color color = image.GetColor();
    color.a = alpha;
    image.SetColor(color);
}

} // namespace

void OrbinPopup::Describe(Fields& fields) {
    fields.Add("background", _background).Add("popupContent", _popupContent);
}

// A new popup waits hidden until it is shown.
void OrbinPopup::Inject(Injector& injector) {
    injector.Fill(_signalBus, _time);
    Owner().SetActive(false);
}

void OrbinPopup::Show(double animationDuration) {
    Owner().SetActive(true);
    Content().SetLocalScale(HiddenScale);
    _scaling = ScaleIn(animationDuration);
    if (_background) {
        // The authored alpha, not the current one: a popup closed halfway through its fade would otherwise come back
        // fainter every time.
        if (!_backgroundAlpha)
            _backgroundAlpha = _background->GetColor().a;
        SetAlpha(*_background, 0);
        _fading = FadeBackground(*_backgroundAlpha, BackgroundFadeDuration);
    }
}

void OrbinPopup::Close() {
    // Fired while the popup is still active, so the signal goes out before the popup is hidden.
    _signalBus->Fire(OrbinPopupOnCloseSignal{.Popup = this});
    _scaling = {};
    _fading = {};
    Owner().SetActive(false);
}

void OrbinPopup::OnStart() {
    // Show must have saved the authored alpha before this runs, or it would save 0 and the
    // backdrop would never fade in.
    if (_background)
        SetAlpha(*_background, 0);
    Init();
}

SceneObject& OrbinPopup::Content() {
    return _popupContent ? *_popupContent : Owner();
}

Task<> OrbinPopup::ScaleIn(double duration) {
    SceneObject& content = Content();
    content.SetLocalScale(Vector3(0));
    // A duration of 0 skips the loop, and with it the division, and goes straight to full size.
    // With 0.25 seconds and frames of 0.1 the steps are 0.4, 0.8 and 1.2.
    for (double timer = 0; timer < duration;) {
        timer += _time->Delta();
        content.SetLocalScale(Vector3(OutBack(static_cast<float>(timer / duration))));
        co_await NextFrame();
    }
    // The last step usually lands past the end of the curve, so the exact size is set here.
    content.SetLocalScale(Vector3(1));
}

Task<> OrbinPopup::FadeBackground(float target, double duration) {
    for (double timer = 0; timer < duration;) {
        timer += _time->Delta();
        SetAlpha(*_background, target * OutSine(static_cast<float>(timer / duration)));
        co_await NextFrame();
    }
    SetAlpha(*_background, target);
}

OrbinPopup* OrbinPopupFactory::Create(const AssetRef<ObjectTemplate>& popupTemplate) {
    SceneObject& made = _scene.Instantiate(popupTemplate);
    OrbinPopup* popup = made.Find<OrbinPopup>();
    // A template without a popup on it must not leave its object behind in the scene.
    if (!popup)
        made.DestroyImmediately();
    return popup;
}

void OrbinPopupInstaller::Install(Container& container) {
    DeclareSignals<OrbinPopupOnCloseSignal>(container);
    container.Bind<OrbinPopupFactory, OrbinPopup::Factory>();
}

} // namespace Quorvane::Framework
