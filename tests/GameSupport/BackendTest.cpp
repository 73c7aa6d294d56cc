/*
 * Runs an engine against a local backend and checks at the end that no secret was logged. The
 * constructor starts the backend's recording and then the first engine; StartEngine makes a new
 * engine, registers the game and lets Connect add the backend's address and listen to both logs.
 * The lines heard from all engines go into one shared list. Tests and the destructor add texts to
 * the secrets, and the destructor searches the list for them once the last engine has been
 * replaced.
 */
#include "GameSupport/BackendTest.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Serialization/JsonReader.h"
#include "Framework/Common/Globalization.h"
#include "Framework/Configs/HalvexConfig.h"
#include "Framework/Halvex/OrbinHalvexInstaller.h"
#include "Framework/Halvex/Session/SessionExtensions.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Logging/OrbinLog.h"
#include "Framework/Settings/BackendAccess.h"
#include "Framework/Settings/OrbinFrameworkSettings.h"
#include "Game/Game.h"
#include "HalvexClient/Core/Application.h"

namespace Quorvane::Testing {

// Recording starts before the engine, so that no request is missed when the destructor looks for
// refresh tokens.
BackendTest::BackendTest() : backend({DefaultOptions().assetFolder / "backend"}) {
    backend.RecordRequests();
    StartEngine();
}

BackendTest::~BackendTest() {
    KeepSecret(backend.ClientSecret());
    // The stored token is read while the test's engine and data folder are still there.
    KeepSecret(Veltra::Halvex::Registry::RefreshToken(
        {.clientId = backend.ClientId(), .clientSecret = backend.ClientSecret()}));
    // Tokens sent earlier may have been replaced since, so they are taken from the recorded
    // requests.
    for (const LocalBackend::ReceivedRequest& request : backend.Received("sessions/refresh"))
        KeepSecret(JsonReader(*ParseJsonDocument(request.body)).Member("refreshToken").AsString());
    Restart(DefaultOptions()); // The engine must let go of the folder and the backend before they end.
    for (const std::string& secret : _secrets)
        EXPECT_TRUE(secret.empty() || TimesHeard(secret) == 0) << "A token or secret was logged.";
}

void BackendTest::Connect() {
    Engine().Add<Framework::BackendAccess>(
        Framework::BackendAccess{backend.Url(), backend.ClientId(), backend.ClientSecret()});
    // The lambda holds the list by shared pointer and not through the fixture, since the
    // framework's hook is static and may outlive it. The untyped first parameter lets it serve
    // both logs.
    const auto hear = [heard = _heard](auto, std::string_view message) { heard->emplace_back(message); };
    _listening = Engine().GetLog().MessageReceived().Subscribe(hear);
    Framework::OrbinLog::SetOnLog(hear);
}

void BackendTest::StartEngine(bool offline) {
    RuntimeOptions options = SavingTo(dataFolder);
    // SavingTo starts from the offline options, so the flag must be set either way.
    options.offline = offline;
    Restart(options);
    RegisterGame(Engine());
    Connect();
}

Container& BackendTest::InstallBackendServices() {
    Container& container = GetScene().GetContainer();
    Framework::DebugAdapterInstaller().InstallBindings(container);
    Framework::OrbinFrameworkSettings::Install(container);
    Framework::OrbinHalvexInstaller::Install(container);
    Framework::GlobalizationInstaller::Install(container);
    Get<AssetLibrary>().Load<Framework::ConfigInstaller>("configs/Configs.json")->InstallBindings(container);
    return container;
}

std::shared_ptr<Veltra::Halvex::Session> BackendTest::LoggedInSession(bool restore) {
    using namespace Framework::SessionExtensions;
    auto session = std::make_shared<Veltra::Halvex::Session>(Veltra::Halvex::IdentitySessionParameters{
        .serverUrl = backend.Url(), .clientId = backend.ClientId(), .clientSecret = backend.ClientSecret()});
    Finish(restore ? RestoreAsync(*session) : RegisterPlayerAsync(*session));
    // The tokens are read after the login or restore has finished, when the session has them.
    KeepSecret(session->AccessTokenString());
    KeepSecret(session->RefreshToken());
    return session;
}

// Counts lines, not occurrences: a line that holds the text twice counts once.
int BackendTest::TimesHeard(std::string_view part) const {
    return static_cast<int>(Heard(part).size());
}

std::vector<std::string> BackendTest::Heard(std::string_view part) const {
    std::vector<std::string> lines;
    std::ranges::copy_if(*_heard, std::back_inserter(lines),
                         [&](const std::string& line) { return line.find(part) != std::string::npos; });
    return lines;
}

} // namespace Quorvane::Testing
