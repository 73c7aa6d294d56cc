// Components that hand the application's trips to the background, and its focus, to whoever listens.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {
class Application;
}

namespace Quorvane::Framework {

class ApplicationPauseListener final : public Component {
public:
    /// True when the application goes to the background.
    const Event<bool>& OnApplicationPauseAction() const { return _paused; }

    void Inject(Injector& injector) override;

private:
    void OnEnable() override;

    Application* _application = nullptr;
    Event<bool> _paused;
};

class ApplicationFocusListener final : public Component {
public:
    /// True when the application gains focus.
    const Event<bool>& OnApplicationFocusAction() const { return _focused; }

    void Inject(Injector& injector) override;

private:
    void OnEnable() override;

    Application* _application = nullptr;
    Event<bool> _focused;
};

} // namespace Quorvane::Framework
