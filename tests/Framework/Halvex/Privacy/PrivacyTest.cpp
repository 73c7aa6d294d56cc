/*
 * Starts an engine with the backend's services, logs a player in and answers dialogs by their
 * buttons, so that privacy flows can run without the game. Launch must come first, as everything
 * else resolves services that it binds. LogIn follows where a test needs a session, and
 * ScheduleErasure needs one too. Tests then reach the services through the accessors and check the
 * flows by the requests that the backend received and the links that were opened.
 */
#include "Framework/Halvex/Privacy/PrivacyTest.h"

#include "Engine/Application/Application.h"
#include "Engine/UI/UiSystem.h"
#include "Framework/Configs/OrbinFrameworkConfigs.h"
#include "Framework/Halvex/HalvexException.h"
#include "Framework/Halvex/Privacy/PrivacyServices.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/IPrivacyProvider.h"
#include "Framework/Providers/ISessionProvider.h"
#include "Framework/Startup/IOrbinFrameworkInitializable.h"
#include "Support/Touches.h"

namespace Quorvane::Framework {

void PrivacyTest::Launch() {
    StartEngine();
    InstallBackendServices().Start();
    // Kept in a member, because the subscription has to last for the whole test and its callback
    // writes to this fixture.
    _opening = Get<Application>().UrlOpened().Subscribe([this](const std::string& url) { opened.push_back(url); });
}

void PrivacyTest::LogIn() {
    // The handler is set up before the session that is built on it.
    Finish(Service<IHalvexHandlerInitializer>().PreLoadInitAsync());
    Finish(Service<ISessionInitializer>().PreLoadInitAsync(), Minutes);
    ASSERT_TRUE(Service<ISessionProvider>().IsReady());
    KeepSecret(Service<ISessionProvider>().Get()->GetAccessTokenString());
    // The configuration, which switches the TCF consent off, comes before the privacy step.
    Service<OrbinFrameworkConfigs>().Init();
    Finish(Service<IAppConfigurationInitializer>().PreLoadInitAsync(), Minutes);
}

Veltra::Halvex::Erasure PrivacyTest::ScheduleErasure() {
    Veltra::Halvex::Eraser eraser(Service<ISessionProvider>().Get()->GetAdapter());
    // The eraser is a local object that reports through callbacks. Finish runs the request to its
    // end before the function returns, so the eraser outlives it.
    return Finish(
        OrbinHalvex::AsTask<Veltra::Halvex::Erasure>([&](auto... callbacks) { eraser.RequestErasure(callbacks...); }));
}

IConsentsService& PrivacyTest::Consents() {
    return Service<IConsentsService>();
}

IPrivacyProvider& PrivacyTest::Privacy() {
    return Service<IPrivacyProvider>();
}

IPrivacyServiceInitializer& PrivacyTest::PrivacyStep() {
    return Service<IPrivacyServiceInitializer>();
}

bool PrivacyTest::Answer(std::string_view button) {
    // The tap is tried only when the wait has found the button, so a timeout gives false.
    return RunUntil([&] { return Get<UiSystem>().FindTappable(button).has_value(); }, Minutes) && Testing::Tap(button);
}

bool PrivacyTest::ShowsDialog() {
    // Looks for one button, so a dialog without a DialogConfirm, such as the age check, doesn't
    // count.
    return Get<UiSystem>().FindTappable("DialogConfirm").has_value();
}

std::size_t PrivacyTest::Requests(std::string_view method, std::string_view pathPart) const {
    // The backend filters by address and the count then compares the method, so a GET and a PUT to
    // one address are told apart.
    return static_cast<std::size_t>(
        std::ranges::count(backend.Received(pathPart), method, &LocalBackend::ReceivedRequest::method));
}

} // namespace Quorvane::Framework
