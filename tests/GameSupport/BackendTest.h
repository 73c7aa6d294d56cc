// A fixture with a running local backend, which outlasts the engines that a test starts, as does its data folder.
// Every test fails if a token or the secret has reached the engine's log or the hook of the framework's.
#pragma once

#include "GameSupport/GameTest.h"
#include "LocalBackend/Server.h"

#include <memory>
#include <set>

namespace Quorvane::Veltra::Halvex {
class Session;
}

namespace Quorvane::Testing {

class BackendTest : public GameTest {
protected:
    BackendTest();
    ~BackendTest() override;

    /// Tells the running engine where the backend is, as the launcher does, and watches its logs.
    /// Call it after every Restart, or as the `prepare` of Boot.
    void Connect();
    /// Starts a new engine on the data folder, with nothing in it but the way to the backend.
    void StartEngine(bool offline = false);
    /// Binds the backend's services in the persistent scene as the framework does, with its log, settings and the
    /// shipped config objects. The container is left for the caller to start.
    Container& InstallBackendServices();

    /// A session of the client library on the backend: a new player, or with `restore` the one whose token is stored.
    /// Its tokens are kept secret.
    std::shared_ptr<Veltra::Halvex::Session> LoggedInSession(bool restore = false);

    template <class T>
    T& Service() {
        return GetScene().GetContainer().Resolve<T>();
    }

    /// Adds a text that no log may hold. The secret and all refresh tokens that were sent are among them anyway.
    void KeepSecret(std::string text) { _secrets.insert(std::move(text)); }
    /// How many lines of either log hold the text, over all engines.
    int TimesHeard(std::string_view part) const;
    /// Those lines, in the order in which they were logged.
    std::vector<std::string> Heard(std::string_view part) const;

    TemporaryFolder dataFolder;
    LocalBackend::Server backend;

private:
    std::shared_ptr<std::vector<std::string>> _heard = std::make_shared<std::vector<std::string>>();
    std::set<std::string> _secrets;
    Subscription _listening;
};

} // namespace Quorvane::Testing
