/*
 * Passes the application's pause and focus changes on through each component's own event, for as
 * long as the component is enabled.
 */
#include "Framework/Gateway/ApplicationListeners.h"

#include "Engine/Application/Application.h"
#include "Engine/Injection/Injector.h"

namespace Quorvane::Framework {

void ApplicationPauseListener::Inject(Injector& injector) {
    _application = &injector.Get<Application>();
}

void ApplicationPauseListener::OnEnable() {
    // Inject must have run before, as the pointer is used untested. The subscription is tied to
    // the enabled state and made anew here.
    KeepWhileEnabled(_application->PauseChanged().Subscribe([this](bool paused) { _paused.Raise(paused); }));
}

void ApplicationFocusListener::Inject(Injector& injector) {
    _application = &injector.Get<Application>();
}

void ApplicationFocusListener::OnEnable() {
    KeepWhileEnabled(_application->FocusChanged().Subscribe([this](bool focused) { _focused.Raise(focused); }));
}

} // namespace Quorvane::Framework
