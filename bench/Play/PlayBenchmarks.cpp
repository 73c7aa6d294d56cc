// The whole game, played through the driver on the stepped clock: what a frame of play costs, what it allocates,
// how long a level takes to load, how the shipped board draws in software, and what a long run leaves behind.
// `bench/run` reads the counters, so their names are part of its contract.
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Drive/Driver.h"
#include "Engine/Core/Census.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Injection/Container.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Time/Time.h"
#include "GameDesign/GameLevel.h"
#include "Support/Allocations.h"
#include "Support/SoftwareDrawing.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <map>
#include <ranges>

namespace Quorvane::Bench {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

const fs::path Levels = fs::path(TUPPENCE_SOURCE_DIR) / "assets/levels";

/// The shipped level with the most slots; of those, the one with the most purses.
fs::path LargestLevel() {
    std::pair<std::size_t, std::size_t> largest{};
    fs::path file;
    for (const auto& entry : fs::directory_iterator(Levels)) {
        const Json level = Json::parse(ReadFile(entry.path()));
        std::size_t slots = 0;
        for (const std::string row : level["floor"])
            slots += static_cast<std::size_t>(std::ranges::count(row, '.'));
        const std::pair size{slots, level["purses"].size()};
        if (size > largest || (size == largest && entry.path() < file))
            std::tie(largest, file) = std::pair{size, entry.path()};
    }
    return file;
}

/// A square floor with `count` one-cell purses of two coins each, on every other slot.
std::string BoardOfPurses(int count) {
    static constexpr const char* Colours[] = {"red", "blue", "green", "yellow", "purple", "orange"};
    const int side = static_cast<int>(std::ceil(std::sqrt(2.0 * count)));
    Json level{{"time", 600},
               {"floor", std::vector<std::string>(static_cast<std::size_t>(side), std::string(side, '.'))}};
    for (int i = 0; i < count; ++i) {
        const int slot = 2 * i + (2 * i / side) % 2; // Shifted on alternate rows, so that each row has free slots.
        level["purses"].push_back({{"colour", Colours[i % 6]},
                                   {"cells", {{slot % side, slot / side}}},
                                   {"coins", {Colours[(i + 1) % 6], Colours[i % 6]}}});
    }
    return level.dump();
}

/// A new folder, removed with all it holds.
class Folder {
public:
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "tuppence-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        _path = pattern;
    }
    Folder(const Folder&) = delete;
    ~Folder() {
        std::error_code ignored;
        fs::remove_all(_path, ignored);
    }
    const fs::path& Path() const { return _path; }

private:
    fs::path _path;
};

/// The shipped game through the driver.
class Game {
public:
    /// On a data folder of its own, or on `data`, which a game before it has left. Unless told otherwise, it starts.
    explicit Game(const fs::path& level = {}, const fs::path& data = {}, bool starts = true)
        : _driver({.launch = {.dataFolder = data.empty() ? _folder.Path() / "data" : data},
                   .seed = 1,
                   .levelFile = level}) {
        if (starts)
            Do("start");
    }

    Json Do(std::string_view command) {
        Json answer = Json::parse(_driver.Execute(command));
        if (answer["ok"] != true)
            throw std::runtime_error(fmt::format("{}: {}", command, answer.dump()));
        return answer;
    }

    /// Taps "Next" on the panel that follows a win, once it has come up, and plays on to the next level.
    void GoOn() {
        Do("wait 1.2");
        Do("tap Next");
        Do("wait 1");
        Do("start");
    }

    Runtime& Engine() { return _driver.Engine(); }
    template <class T>
    T& Resolve() {
        return _driver.GetBoard().Services()->Resolve<T>();
    }
    const GameDesign::LevelFile& Level() {
        return dynamic_cast<const GameDesign::GameLevel&>(*Resolve<ILevelService>().CurrentLevel()).File();
    }

    /// Plays the current level's solution, each drag followed by the cascade that it sets off.
    void PlaySolution() {
        for (const std::vector<GameDesign::Cell>& drag : Level().solution) {
            std::string command = "drag";
            for (const GameDesign::Cell cell : drag)
                command += fmt::format(" {},{}", cell.x, cell.y);
            Do(command);
            Do("settle");
        }
    }

private:
    Folder _folder; // Goes after the driver, which holds files in it.
    Driver _driver;
};

/// A level file in a folder of its own.
class LevelFile {
public:
    explicit LevelFile(std::string_view text) : _path(_folder.Path() / "level.json") { std::ofstream(_path) << text; }
    const fs::path& Path() const { return _path; }

private:
    Folder _folder;
    fs::path _path;
};

/// What the window does in its draw phase, short of rasterising: the scene is gathered into a frame.
Subscription GatherEachFrame(Runtime& engine) {
    return engine.OnPhase(Phase::Draw, [&engine] { benchmark::DoNotOptimize(engine.Get<RenderSystem>().Gather()); });
}

/// The main thread's processor time, which the machine's other work lengthens far less than the time on the wall.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// What each frame costs, from the end of one commit to the end of the next: the main thread's processor time, and
/// the time on the wall.
class FrameTimes {
public:
    explicit FrameTimes(Runtime& engine) : _commits(engine.OnPhase(Phase::Commit, [this] { Lap(); })) {}

    void Restart() {
        _lastWall = Clock::now();
        _lastThread = ThreadSeconds();
        _thread.clear();
        _wall.clear();
    }
    std::vector<double> Thread() const { return Sorted(_thread); }
    std::vector<double> Wall() const { return Sorted(_wall); }

    static double Percentile(const std::vector<double>& sorted, double share) {
        return sorted.empty() ? 0
                              : sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(share * sorted.size()))];
    }

private:
    static std::vector<double> Sorted(std::vector<double> seconds) {
        std::ranges::sort(seconds);
        return seconds;
    }
    void Lap() {
        const auto wall = Clock::now();
        const double thread = ThreadSeconds();
        _wall.push_back(std::chrono::duration<double>(wall - _lastWall).count());
        _thread.push_back(thread - _lastThread);
        _lastWall = wall;
        _lastThread = thread;
    }

    std::vector<double> _thread;
    std::vector<double> _wall;
    Clock::time_point _lastWall = Clock::now();
    double _lastThread = ThreadSeconds();
    Subscription _commits;
};

std::int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0;
    statm >> pages >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

void FramesOfTheLargestLevelsSolution(benchmark::State& state) {
    for (auto _ : state) {
        Game game(LargestLevel());
        const Subscription gathering = GatherEachFrame(game.Engine());
        FrameTimes times(game.Engine());
        times.Restart();
        game.PlaySolution();
        const std::vector<double> thread = times.Thread();
        state.counters["frames"] = static_cast<double>(thread.size());
        state.counters["medianMs"] = FrameTimes::Percentile(thread, 0.5) * 1e3;
        state.counters["p99Ms"] = FrameTimes::Percentile(thread, 0.99) * 1e3;
        state.counters["maxMs"] = thread.empty() ? 0 : thread.back() * 1e3;
        state.counters["wallP99Ms"] = FrameTimes::Percentile(times.Wall(), 0.99) * 1e3;
        state.counters["won"] = game.Do("state")["result"] == "won";
    }
}
BENCHMARK(FramesOfTheLargestLevelsSolution)->Iterations(1)->Unit(benchmark::kMillisecond);

void IdleFrameOfTheLargestLevel(benchmark::State& state) {
    Game game(LargestLevel());
    const Subscription gathering = GatherEachFrame(game.Engine());
    game.Do("wait 2");
    long long allocated = 0;
    long long framesThatAllocated = 0;
    for (auto _ : state) {
        const long long before = AllocationCount();
        game.Engine().RunFrame();
        const long long made = AllocationCount() - before;
        allocated += made;
        framesThatAllocated += made > 0 ? 1 : 0;
    }
    state.counters["allocationsPerFrame"] =
        benchmark::Counter(static_cast<double>(allocated), benchmark::Counter::kAvgIterations);
    state.counters["framesThatAllocated"] = static_cast<double>(framesThatAllocated);
}
BENCHMARK(IdleFrameOfTheLargestLevel)->Unit(benchmark::kMicrosecond);

void DrawTheLargestLevel(benchmark::State& state) {
    Game game(LargestLevel());
    auto& system = game.Engine().Get<RenderSystem>();
    auto& quality = game.Engine().Get<QualitySettings>();
    quality.SetLevel(static_cast<int>(state.range(0)));
    quality.SetRenderScale(1);
    Bench::DrawEachIteration(state, game.Engine());
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["width"] = system.ScreenSize().x;
    state.counters["height"] = system.ScreenSize().y;
}
BENCHMARK(DrawTheLargestLevel)
    ->ArgName("quality")
    ->DenseRange(0, 2)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

void LoadTheLargestLevel(benchmark::State& state) {
    Game game(LargestLevel());
    auto& levels = game.Resolve<ILevelService>();
    for (auto _ : state) {
        Task<> loading = levels.LevelLoad();
        while (!loading.IsDone())
            game.Engine().RunFrame();
        loading.Result();
        // The navigation mesh is built in the frame after the board.
        game.Engine().RunFrame();
    }
}
BENCHMARK(LoadTheLargestLevel)->UseRealTime()->Unit(benchmark::kMillisecond);

void FramesWithPurses(benchmark::State& state) {
    const LevelFile file(BoardOfPurses(static_cast<int>(state.range(0))));
    Game game(file.Path());
    const Subscription gathering = GatherEachFrame(game.Engine());
    game.Do("wait 1");
    for (auto _ : state)
        game.Engine().RunFrame();
    // A drag that sets the first purse next to its neighbour, and what follows.
    FrameTimes times(game.Engine());
    times.Restart();
    game.Do("drag 0,0 1,0");
    game.Do("settle");
    state.counters["dragMedianMs"] = FrameTimes::Percentile(times.Thread(), 0.5) * 1e3;
}
BENCHMARK(FramesWithPurses)
    ->ArgName("purses")
    ->Arg(10)
    ->Arg(25)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMicrosecond);

/// A second start on the stepped clock, where a frame takes no time but its own work: the seconds of game time that
/// pass are the system's own waits and the frames that they take. Its milestones are when the start-up steps are done
/// and the game scene has been loaded on top of the loading screen, and when that screen has gone.
void SecondStart(benchmark::State& state) {
    const Folder folder;
    Game(fs::path(), folder.Path()); // The first start, which answers the privacy dialogs.
    for (auto _ : state) {
        const auto started = Clock::now();
        Game game(fs::path(), folder.Path(), false);
        Runtime& engine = game.Engine();
        double gameSceneAt = 0;
        const Subscription watching = engine.OnPhase(Phase::Commit, [&] {
            if (gameSceneAt == 0 && engine.Scenes().Loaded().size() > 1)
                gameSceneAt = engine.GetTime().UnscaledNow();
        });
        game.Do("start");
        const std::chrono::duration<double> wall = Clock::now() - started;
        state.counters["gameSceneAt"] = gameSceneAt;
        state.counters["gameSeconds"] = engine.GetTime().UnscaledNow();
        state.counters["frames"] = static_cast<double>(engine.GetTime().FrameCount());
        state.counters["wallSeconds"] = wall.count();
    }
}
BENCHMARK(SecondStart)->Iterations(3)->Unit(benchmark::kMillisecond);

/// What is alive at the start of a level, where each level comes back to the same state.
struct Tally {
    Census census;
    std::int64_t residentBytes = 0;
};

/// Plays on from level to level. At the start of each, once what the last one set going has had time to end, it
/// notes what is alive. A shipped level comes round again and again, so the largest gain of any level between its
/// first visit after the warm-up and its last is what the run has left behind.
void FiveHundredLevels(benchmark::State& state) {
    constexpr int Count = 500;
    constexpr int WarmUp = 40;
    const auto gain = [](const Tally& from, const Tally& to) {
        return Tally{{to.census.objects - from.census.objects, to.census.tasks - from.census.tasks,
                      to.census.listeners - from.census.listeners},
                     to.residentBytes - from.residentBytes};
    };
    for (auto _ : state) {
        Game game;
        std::map<std::string, std::pair<Tally, Tally>> visits; // The first after the warm-up, and the last.
        for (int level = 0; level < Count; ++level) {
            game.Do("wait 3");
            const Tally now{ThreadCensus(), ResidentBytes()};
            if (level >= WarmUp)
                visits.try_emplace(game.Do("state")["id"], now, now).first->second.second = now;
            game.PlaySolution();
            game.GoOn();
        }
        Tally most{};
        for (const auto& [first, last] : std::views::values(visits)) {
            const Tally gained = gain(first, last);
            most.census.objects = std::max(most.census.objects, gained.census.objects);
            most.census.tasks = std::max(most.census.tasks, gained.census.tasks);
            most.census.listeners = std::max(most.census.listeners, gained.census.listeners);
            most.residentBytes = std::max(most.residentBytes, gained.residentBytes);
        }
        const Census end = ThreadCensus();
        state.counters["levels"] = Count;
        state.counters["objectsGained"] = static_cast<double>(most.census.objects);
        state.counters["tasksGained"] = static_cast<double>(most.census.tasks);
        state.counters["listenersGained"] = static_cast<double>(most.census.listeners);
        state.counters["residentMiBGained"] = static_cast<double>(most.residentBytes) / (1 << 20);
        state.counters["objects"] = static_cast<double>(end.objects);
        state.counters["tasks"] = static_cast<double>(end.tasks);
        state.counters["listeners"] = static_cast<double>(end.listeners);
    }
}
BENCHMARK(FiveHundredLevels)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
} // namespace Quorvane::Bench
