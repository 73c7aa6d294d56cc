// The base of the framework's own dialogs. A popup is made hidden, shown by scaling its content in with an overshoot
// while its backdrop fades in, and hidden again by Close, which tells the signal bus. OrbinPopupHandler keeps one
// instance of each kind and reuses it.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/ObjectTemplate.h"
#include "Engine/Tasks/Task.h"

#include <optional>

namespace Quorvane {
class Container;
class Image;
class SignalBus;
class Time;
} // namespace Quorvane

namespace Quorvane::Framework {

class OrbinPopup;

/// Fired by every popup that closes.
struct OrbinPopupOnCloseSignal {
    OrbinPopup* Popup = nullptr;
};

class OrbinPopup : public Component {
public:
    static constexpr double ShowDuration = 0.25;
    static constexpr double BackgroundFadeDuration = 0.2;

    /// Makes a popup from its template in the scene, injected and hidden. Null when the root holds no popup.
    class Factory {
    public:
        virtual ~Factory() = default;
        virtual OrbinPopup* Create(const AssetRef<ObjectTemplate>& popupTemplate) = 0;
    };

    /// Activates the popup and animates it in over that many seconds of game time.
    virtual void Show(double animationDuration);
    /// Tells the bus, stops the animations and hides the popup, which stays for its next Show.
    virtual void Close();

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

protected:
    /// Once, before the first frame in which the popup is shown.
    virtual void Init() = 0;

    void OnStart() override;

private:
    SceneObject& Content();
    Task<> ScaleIn(double duration);
    Task<> FadeBackground(float target, double duration);

    Handle<SignalBus> _signalBus;
    Handle<Time> _time;
    Handle<Image> _background;
    Handle<SceneObject> _popupContent;
    std::optional<float> _backgroundAlpha;
    Task<> _scaling;
    Task<> _fading;
};

/// Instantiates popups in the scene of the container that it was bound in.
class OrbinPopupFactory final : public OrbinPopup::Factory {
public:
    explicit OrbinPopupFactory(Scene& scene) : _scene(scene) {}

    OrbinPopup* Create(const AssetRef<ObjectTemplate>& popupTemplate) override;

private:
    Scene& _scene;
};

class OrbinPopupInstaller {
public:
    /// Declares the close signal, once however often it runs, and binds the factory.
    static void Install(Container& container);
};

} // namespace Quorvane::Framework
