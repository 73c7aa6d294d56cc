// Each request of a full start meets a broken backend, which then recovers: the game still reaches play, and as the
// same player. The suite runs a few requests; TUPPENCE_BACKEND_FAULTS=1 runs every request of a first and of a later
// start with every fault.
#include "Drive/Commands.h"
#include "Drive/Driver.h"
#include "Engine/Core/Log.h"
#include "LocalBackend/Private/Database.h"
#include "LocalBackend/Server.h"
#include "Support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>

namespace Quorvane::Testing {
namespace {

using Rows = std::vector<LocalBackend::Database::Row>;

struct NamedFault {
    std::string name;
    LocalBackend::Fault fault;
};

const std::vector<NamedFault>& Faults() {
    static const std::vector<NamedFault> faults = {
        {"refused", {.status = 403, .body = R"({"error": "refused"})"}},
        {"failing", {.status = 500, .body = "Internal Server Error"}},
        {"garbage", {.tamper = [](std::string& body) { body = "\x01{\"garbage\": [tru"; }}},
        {"cut short", {.cutAfter = 10}},
        {"slow", {.delay = 12}},
    };
    return faults;
}

/// What the start asks for, by path without the query, in the order of the first time.
std::vector<std::string> PathsOf(const std::vector<LocalBackend::ReceivedRequest>& requests) {
    std::vector<std::string> paths;
    for (const auto& request : requests) {
        const std::string path = request.path.substr(0, request.path.find('?'));
        if (std::ranges::find(paths, path) == paths.end())
            paths.push_back(path);
    }
    return paths;
}

class BackendFaults : public ::testing::Test {
protected:
    /// A game and its backend on a copy of that state, or on nothing.
    void Launch(const std::filesystem::path& from) {
        _driver.reset();
        _backend.reset();
        std::filesystem::remove_all(_data);
        if (!from.empty())
            std::filesystem::copy(from, _data, std::filesystem::copy_options::recursive);
        _backend.emplace(LocalBackend::ServerOptions{SourceFolder() / "assets/backend", _data / "backend"});
        setenv("TUPPENCE_CLIENT_ID", _backend->ClientId().c_str(), 1);
        setenv("TUPPENCE_CLIENT_SECRET", _backend->ClientSecret().c_str(), 1);
        _backend->RecordRequests();
        _driver.emplace(DriverOptions{.launch = {.dataFolder = _data, .backendUrl = _backend->Url()}, .seed = 1});
    }

    /// The players that the backend knows, and the one that the game logged in last, once both have stopped.
    std::pair<Rows, Rows> Accounts() {
        _driver.reset();
        _backend.reset();
        LocalBackend::Database state(_data / "backend/state.sqlite");
        return {state.Run("SELECT id FROM players"), state.Run("SELECT player FROM sessions ORDER BY id DESC LIMIT 1")};
    }

    /// The requests of a start on that state, and the player that it has afterwards. Keeps the state it leaves.
    std::pair<std::vector<std::string>, Rows> FaultlessStart(const std::filesystem::path& from,
                                                             const std::filesystem::path& keep) {
        Launch(from);
        MustDo(*_driver, "start");
        MustDo(*_driver, "wait 5"); // For what start-up sends once play has begun.
        const std::vector<std::string> paths = PathsOf(_backend->Received());
        const auto [players, last] = Accounts();
        EXPECT_EQ(players.size(), 1u);
        std::filesystem::copy(_data, keep, std::filesystem::copy_options::recursive);
        return {paths, players};
    }

    /// The game meets the fault on every request of that path until the backend recovers. A first start that lost
    /// the answer to its registration may register again; any later start keeps its player.
    void StartThrough(const std::filesystem::path& from, const std::string& path, const NamedFault& fault,
                      const Rows& player) {
        SCOPED_TRACE(fmt::format("{} {}", path, fault.name));
        Launch(from);
        _backend->AddFault(path, fault.fault);
        MustDo(*_driver, "wait 15");
        _backend->ClearFaults();
        MustDo(*_driver, "start");
        MustDo(*_driver, "wait 2");
        EXPECT_EQ(_driver->Engine().GetLog().UnhandledErrorCount(), 0);
        const auto [players, last] = Accounts();
        ASSERT_EQ(last.size(), 1u) << "Nobody logged in.";
        if (player.empty())
            return;
        EXPECT_EQ(players, player) << "A second account was registered.";
        EXPECT_EQ(last, player) << "The game logged in as another player.";
    }

    TemporaryFolder folder;
    const std::filesystem::path first = folder.Path() / "first";
    const std::filesystem::path second = folder.Path() / "second";

private:
    const std::filesystem::path _data = folder.Path() / "data";
    std::optional<LocalBackend::Server> _backend;
    std::optional<Driver> _driver;
};

TEST_F(BackendFaults, EveryRequestOfAStartCanFailUntilTheBackendRecovers) {
    const auto [firstPaths, firstPlayer] = FaultlessStart({}, first);
    const auto [paths, player] = FaultlessStart(first, second);
    ASSERT_EQ(firstPlayer, player);
    ASSERT_THAT(paths, testing::Contains(testing::HasSubstr("sessions/refresh")));

    if (Setting("TUPPENCE_BACKEND_FAULTS", 0) == 0) {
        const std::vector<std::pair<std::string, std::string>> few = {
            {"sessions/refresh", "failing"}, {"configmaster", "garbage"}, {"consents", "cut short"}};
        for (const auto& [part, faultName] : few) {
            const auto path =
                std::ranges::find_if(paths, [&](const std::string& p) { return p.find(part) != std::string::npos; });
            ASSERT_NE(path, paths.end()) << part;
            StartThrough(first, *path, *std::ranges::find(Faults(), faultName, &NamedFault::name), player);
        }
        return;
    }
    // A new player's id is another each time.
    for (const std::string& path : firstPaths) {
        for (const NamedFault& fault : Faults()) {
            if (path.find(player.at(0).at(0)) == std::string::npos)
                StartThrough({}, path, fault, {});
        }
    }
    for (const std::string& path : paths) {
        for (const NamedFault& fault : Faults())
            StartThrough(first, path, fault, player);
    }
}

} // namespace
} // namespace Quorvane::Testing
