// The game killed in the middle of play, at moments drawn from a seed, and started again on the same data folder each
// time. Each process is a child of the test, which watches what it showed until the kill. TUPPENCE_KILLS sets the
// number of kills, TUPPENCE_KILL_SEED the seed. And the game killed in chosen moments of a purchase, by the backend
// that it asks at that moment.
#include "ApplicationContext/Contracts/ILevelService.h"
#include "ApplicationContext/Contracts/IUserPrefs.h"
#include "Drive/Commands.h"
#include "Drive/Driver.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "Framework/Common/OrbinFrameworkData.h"
#include "Framework/Gateway/IOrbinFrameworkGateway.h"
#include "Framework/Halvex/Billing/Wallet.h"
#include "Framework/Providers/IIAPProvider.h"
#include "GameDesign/GameLevel.h"
#include "LocalBackend/Private/Database.h"
#include "LocalBackend/Server.h"
#include "Platform/Store/DesktopStore.h"
#include "Support/TemporaryFolder.h"
#include "Systems/Core/LevelSystem/CurrentLevelList.h"
#include "Systems/Economy/CurrencySystem/CurrencyData.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <map>

namespace Quorvane::Testing {
namespace {

using Json = nlohmann::json;
using Clock = std::chrono::steady_clock;

/// What one process showed: its `state`, with what the saves hold behind it.
Json Report(Driver& driver) {
    Json report = Json::parse(driver.Execute("state"));
    report.erase("texts");
    report.erase("purses");
    if (Container* services = driver.GetBoard().Services()) {
        const auto& levels = services->Resolve<ILevelService>();
        report["wins"] = levels.CurrentLevelIndexSave();
        report["shownGold"] =
            SaturatingCast<std::int64_t>(services->Resolve<CurrencySystem::CurrencyData>("GoldID").VisualCurrency());
        report["queue"] = services->Resolve<SaveSystem::IUserPrefs>().Get<std::vector<std::string>>(
            LevelSystem::LevelServiceKeys::LevelList);
    }
    report["unhandled"] = driver.Engine().GetLog().UnhandledErrorCount();
    return report;
}

/// How many purchases of the product the game's analytics were told of.
long AnalyticsCount(const std::filesystem::path& data, std::string_view product) {
    const std::filesystem::path file = data / "analytics/game-analytics.jsonl";
    if (!std::filesystem::exists(file))
        return 0;
    const std::string text = ReadFile(file);
    return std::ranges::count_if(Strings::Split(text, '\n', Strings::EmptyPieces::Drop), [&](std::string_view line) {
        const Json call = Json::parse(line);
        return call.value("call", "") == "business" && call.value("itemId", "") == product;
    });
}

void Send(int output, const Json& report) {
    const std::string line = report.dump() + "\n";
    for (std::size_t sent = 0; sent < line.size();) {
        const ssize_t written = write(output, line.data() + sent, line.size() - sent);
        if (written <= 0)
            _exit(4);
        sent += written;
    }
}

bool WonPanelShows(Driver& driver) {
    const std::vector<std::string> texts = Json::parse(driver.Execute("state"))["texts"];
    return std::ranges::any_of(texts, [](const std::string& text) { return text.find("Completed") != text.npos; });
}

/// Lets the frames after a win pass a few at a time, and dies at a moment drawn from `random`, unless the won panel
/// comes first: then play goes on to the next win.
void DieBeforeTheWonPanel(Driver& driver, Random& random, int output) {
    for (int steps = random.Range(0, 12); steps > 0 && !WonPanelShows(driver); --steps)
        driver.Execute("wait 0.05");
    if (WonPanelShows(driver))
        return;
    Json report = Report(driver);
    report["beforePanel"] = true;
    Send(output, report);
    kill(getpid(), SIGKILL);
}

/// Plays as a player would, fast and carelessly, reporting after each move, until it is killed. With
/// `dieBeforePanel` it kills itself after a win and before the won panel, the first time that it sees one in time.
[[noreturn]] void PlayUntilKilled(const std::filesystem::path& data, std::uint64_t seed, int output,
                                  bool dieBeforePanel) {
    Driver driver(DriverOptions{.launch = {.dataFolder = data}, .seed = seed});
    Random random(seed);
    Json started = Json::parse(driver.Execute("start"));
    if (started["ok"] != true) {
        Send(output, started);
        _exit(3);
    }
    std::map<std::string, std::size_t> steps;
    for (;;) {
        const Json report = Report(driver);
        Send(output, report);
        if (report["result"] == "won" && dieBeforePanel)
            DieBeforeTheWonPanel(driver, random, output);
        if (report["result"] != "none") {
            steps.clear();
            for (const char* button : {"Next", "Retry", "Revive"})
                driver.Execute(fmt::format("tap {}", button));
            driver.Execute(fmt::format("wait {}", random.Range(0.2f, 1.5f)));
            continue;
        }
        const auto* level = driver.GetBoard().Services()
                                ? dynamic_cast<const GameDesign::GameLevel*>(
                                      driver.GetBoard().Services()->Resolve<ILevelService>().CurrentLevel().Get())
                                : nullptr;
        const int move = random.Range(0, 10);
        if (level && move < 7) {
            const auto& solution = level->File().solution;
            std::size_t& step = steps[level->GetID()];
            std::string drag = "drag";
            for (const GameDesign::Cell cell : solution.at(step++ % solution.size()))
                drag += fmt::format(" {},{}", cell.x, cell.y);
            driver.Execute(drag);
            driver.Execute("settle");
        } else if (move == 7) {
            driver.Execute("pause");
            driver.Execute(fmt::format("wait {}", random.Range(0.0f, 3.0f)));
            driver.Execute("resume");
        } else {
            driver.Execute(fmt::format("wait {}", random.Range(0.0f, 1.0f)));
        }
    }
}

class KilledGame : public ::testing::Test {
protected:
    struct Run {
        std::vector<Json> reports;
        bool started = false;
    };

    /// Starts a process on the folder, kills it after `life` real time (counted from its start-up when `afterStart`),
    /// and gives what it reported.
    Run PlayAndKill(std::uint64_t seed, Clock::duration life, bool afterStart, bool dieBeforePanel = false) {
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ends[0]);
            PlayUntilKilled(data, seed, ends[1], dieBeforePanel);
        }
        close(ends[1]);

        constexpr auto StartPatience = std::chrono::minutes(3);
        Run run;
        std::string received;
        Clock::time_point deadline = Clock::now() + (afterStart ? StartPatience : life);
        for (bool open = true; open && Clock::now() < deadline;) {
            pollfd watch{.fd = ends[0], .events = POLLIN};
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (poll(&watch, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 0))) <= 0)
                continue;
            char buffer[4096];
            const ssize_t count = read(ends[0], buffer, sizeof buffer);
            open = count > 0;
            received.append(buffer, std::max<ssize_t>(count, 0));
            if (!run.started && received.find('\n') != std::string::npos) {
                run.started = true;
                if (afterStart)
                    deadline = Clock::now() + life;
            }
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "The game ended by itself with status " << WEXITSTATUS(status);
        // What it wrote before it died had been shown.
        for (char buffer[4096];;) {
            const ssize_t count = read(ends[0], buffer, sizeof buffer);
            if (count <= 0)
                break;
            received.append(buffer, count);
        }
        close(ends[0]);
        for (const std::string_view line : Strings::Split(received, '\n', Strings::EmptyPieces::Drop)) {
            if (line.back() == '}') // The last line may have been cut by the kill.
                run.reports.push_back(Json::parse(line));
        }
        return run;
    }

    /// The level number, the queue and the wins agree with each other and with every process before.
    void ExpectInStep(const Json& report) {
        ASSERT_EQ(report["ok"], true) << report;
        EXPECT_EQ(report["unhandled"], 0);
        EXPECT_EQ(report["level"], report["wins"].get<int>() + 1) << report;
        EXPECT_EQ(report["gold"], WinGold * report["wins"].get<int>()) << "Gold is paid once for each win " << report;
        // A win counts at once, while the won level is still shown.
        const std::string id = report["id"];
        const int number = report["level"].get<int>() - (report["result"] == "won" ? 1 : 0);
        const auto known = idOfLevel.emplace(number, id).first;
        EXPECT_EQ(known->second, id) << "Level " << number << " is another level now";
        const std::vector<std::string> queue = report["queue"];
        if (report["result"] == "won")
            EXPECT_TRUE(queue.empty() || queue.front() != id) << report;
        else
            EXPECT_TRUE(!queue.empty() && queue.front() == id) << report;
    }

    /// The only gold of this play.
    static constexpr int WinGold = 25;

    TemporaryFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::map<int, std::string> idOfLevel;
};

TEST_F(KilledGame, AlwaysStartsAgainInStepAndKeepsTheGoldItShowed) {
    Random schedule(static_cast<std::uint64_t>(Setting("TUPPENCE_KILL_SEED", 1)));
    std::int64_t shownGold = 0;
    int highestLevel = 1;
    const int kills = Setting("TUPPENCE_KILLS", 3);
    for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
        // Now and then during start-up, which the real game meets as often as play.
        const bool afterStart = schedule.Range(0, 4) > 0;
        const auto life = std::chrono::milliseconds(schedule.Range(0, afterStart ? 4000 : 6000));
        // And every third time between a win and its panel, when what the win saved is not yet on the screen.
        const bool beforePanel = kill % 3 == 1;
        SCOPED_TRACE(beforePanel
                         ? fmt::format("kill {}, before a won panel", kill)
                         : fmt::format("kill {}, {} ms {}", kill, life.count(), afterStart ? "after start-up" : "in"));
        const Run run = beforePanel ? PlayAndKill(kill + 1, std::chrono::minutes(3), true, true)
                                    : PlayAndKill(kill + 1, life, afterStart);
        if (afterStart || beforePanel)
            ASSERT_TRUE(run.started) << "The game did not start again.";
        if (beforePanel)
            EXPECT_TRUE(!run.reports.empty() && run.reports.back().contains("beforePanel")) << "It never won in time.";
        for (const Json& report : run.reports) {
            ExpectInStep(report);
            if (&report == &run.reports.front())
                EXPECT_GE(report["gold"], shownGold) << "Gold that was shown has been lost.";
            shownGold = std::max(shownGold, report["shownGold"].get<std::int64_t>());
            highestLevel = std::max(highestLevel, report["level"].get<int>());
        }
    }

    Driver driver(DriverOptions{.launch = {.dataFolder = data}, .seed = 1});
    MustDo(driver, "start");
    const Json last = Report(driver);
    ExpectInStep(last);
    EXPECT_GE(last["gold"], shownGold);
    if (kills >= 20)
        EXPECT_GT(highestLevel, 1) << "The game never got as far as a win.";
}

/// A moment of a purchase at which the game dies: when the backend is asked for that path for the `strike`th time,
/// before or after it has done what was asked. With `atRestart` the store takes the purchase and its answer is lost,
/// and the moment is one of the start after.
struct PurchaseKill {
    const char* name;
    const char* product;
    const char* pathPart;
    bool carriedOut;
    int strike = 1;
    bool atRestart = false;
};

/// A process of its own on the data folder, with a backend that keeps its state there, as the game's own does.
class PurchaseProcess {
public:
    PurchaseProcess(const std::filesystem::path& data, const std::optional<PurchaseKill>& kill)
        : _backend(LocalBackend::ServerOptions{SourceFolder() / "assets/backend", data / "backend"}) {
        if (kill)
            Arm(*kill);
        setenv("TUPPENCE_CLIENT_ID", _backend.ClientId().c_str(), 1);
        setenv("TUPPENCE_CLIENT_SECRET", _backend.ClientSecret().c_str(), 1);
        _driver.emplace(DriverOptions{.launch = {.dataFolder = data, .backendUrl = _backend.Url()}, .seed = 1});
    }

    /// Starts, and gives the purchases once they are ready.
    Framework::IIAPProvider& Start() {
        if (Json::parse(_driver->Execute("start"))["ok"] != true)
            _exit(3);
        Framework::IIAPProvider& purchases = *_driver->Engine()
                                                  .Scenes()
                                                  .Persistent()
                                                  .GetContainer()
                                                  .Resolve<Framework::IOrbinFrameworkGateway>()
                                                  .Services()
                                                  .iap;
        Wait([&] { return purchases.IsReady(); });
        return purchases;
    }

    void Buy(Framework::IIAPProvider& purchases, const PurchaseKill& kill) {
        Store().SetHeadlessMode(true);
        Store().SetSimulatedRecoveryMode(kill.atRestart);
        if (!kill.atRestart)
            Arm(kill);
        purchases.BuyProduct(kill.product, {}, true);
        Wait([&] { return !purchases.IsPurchaseInProgress(); });
    }

    /// Runs for up to a minute of game time, until `isOver`.
    void Wait(const std::function<bool()>& isOver) {
        for (int second = 0; second < 60 && !isOver(); ++second)
            _driver->Execute("wait 1");
    }

    Platform::DesktopStore& Store() { return _driver->Engine().Get<Platform::DesktopStore>(); }

private:
    void Arm(const PurchaseKill& moment) {
        const auto die = [](std::string&) { kill(getpid(), SIGKILL); };
        if (moment.strike > 1)
            _backend.AddFault(moment.pathPart, {.times = moment.strike - 1});
        _backend.AddFault(moment.pathPart, {.status = moment.carriedOut ? 0 : 503, .tamper = die});
    }

    LocalBackend::Server _backend;
    std::optional<Driver> _driver;
};

/// Runs `life` in a child process, which ends it with `_exit`, and gives how it ended.
int InChild(const std::function<void()>& life) {
    const pid_t child = fork();
    if (child == 0) {
        life();
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return status;
}

bool WasKilled(int status) {
    return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST_F(KilledGame, InEachMomentOfAPurchaseAndAtTheStartAfterItIsCreditedAndDeliveredOnce) {
    const std::vector<PurchaseKill> all = {
        {"paid, not credited", "coins_small", "/receipts", false},
        {"credited, unanswered", "coins_small", "/receipts", true},
        {"credited, reading the wallet", "coins_small", "/wallet", true},
        {"told, not consumed", "coins_small", "/wallet/consume", false},
        {"consumed, unanswered", "coins_small", "/wallet/consume", true},
        {"start: credited, reading the wallet", "coins_small", "/wallet", true, 1, true},
        {"start: told, not ready", "coins_small", "/wallet", true, 2, true},
        {"start: told, reading the purchases again", "coins_small", "wallet?includeConsumed", true, 1, true},
        {"paid, not credited", "remove_ads", "/receipts", false},
        {"credited, unanswered", "remove_ads", "/receipts", true},
        {"credited, reading the wallet", "remove_ads", "/wallet", true},
        {"start: told, not ready", "remove_ads", "/wallet", true, 2, true},
    };
    // The long run kills in every moment; the short one in a few.
    const bool everyMoment = Setting("TUPPENCE_KILLS", 3) >= 20;
    for (std::size_t index = 0; index < all.size(); ++index) {
        if (!everyMoment && index % 4 != 1)
            continue;
        const PurchaseKill& moment = all[index];
        SCOPED_TRACE(fmt::format("{}: {}", moment.product, moment.name));
        const std::filesystem::path home = folder.Path() / fmt::format("purchase-{}", index);

        const int bought = InChild([&] {
            PurchaseProcess process(home, std::nullopt);
            process.Buy(process.Start(), moment);
        });
        ASSERT_TRUE(moment.atRestart ? WIFEXITED(bought) && WEXITSTATUS(bought) == 0 : WasKilled(bought))
            << "The purchase ended with " << bought;
        if (moment.atRestart) {
            const int started = InChild([&] { PurchaseProcess(home, moment).Start(); });
            ASSERT_TRUE(WasKilled(started)) << "The start ended with " << started;
        }

        for (int start = 0; start < 2; ++start) {
            const std::filesystem::path report = home / "report.json";
            const int reported = InChild([&] {
                PurchaseProcess process(home, std::nullopt);
                Framework::IIAPProvider& purchases = process.Start();
                process.Wait([] { return false; }); // Whatever is owed is delivered by now.
                std::ofstream(report) << Json{
                    {"premium", Framework::OrbinFrameworkData::IsPremium()},
                    {"inventory", purchases.Wallet()->GetInventory()},
                    {"unfinished",
                     std::ranges::count(process.Store().Purchases(), false, &Platform::StorePurchase::acknowledged)}};
            });
            ASSERT_TRUE(WIFEXITED(reported) && WEXITSTATUS(reported) == 0) << "Start " << start << ": " << reported;
            const Json after = Json::parse(ReadFile(report));
            EXPECT_EQ(after["unfinished"], 0) << "Start " << start;
            EXPECT_TRUE(after["inventory"].empty()) << "Consumed at once: " << after;
            EXPECT_EQ(after["premium"], std::string_view(moment.product) == "remove_ads") << "Start " << start;
            EXPECT_EQ(AnalyticsCount(home, moment.product), 1) << "Delivered once, start " << start;
        }
        LocalBackend::Database state(home / "backend/state.sqlite");
        EXPECT_EQ(state.Run("SELECT id FROM purchases").size(), 1u) << "Credited once.";
        const auto used = state.Run("SELECT used, amount FROM purchase_items");
        EXPECT_TRUE(std::ranges::all_of(used, [](const auto& row) { return row[0] == row[1]; }));
    }
}

} // namespace
} // namespace Quorvane::Testing
