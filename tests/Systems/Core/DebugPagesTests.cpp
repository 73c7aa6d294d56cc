/*
 * Works the debug panel by option name, as a tester would, and checks the effect on the game's own
 * services. The fixture boots the game with its data in a temporary folder, and its helpers look
 * up options among those shown at that moment, so a test has to open a page before it can use the
 * options there. Most helpers that change something also run a frame, so that the panel and the
 * game can react before the next check.
 */
#include "ApplicationContext/Application/ApplicationService.h"
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Files.h"
#include "Engine/Time/Time.h"
#include "Framework/Debug/OrbinFrameworkDebugOptions.h"
#include "GameSupport/GameTest.h"
#include "GameSupport/GatewayWithAds.h"
#include "GameSupport/MockProviders.h"
#include "Platform/DebugPanel/DebugPanel.h"
#include "Systems/Core/DebugSystem/DebugPageManager.h"
#include "Systems/Core/DebugSystem/DebugPages.h"
#include "Systems/Economy/CurrencySystem/CurrencyData.h"

#include <gmock/gmock.h>

#include <limits>

namespace Quorvane::Testing {
namespace {

using DebugSystem::DebugPageManager;
using Platform::DebugOption;
using Platform::DebugValue;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

class DebugPages : public GameTest {
protected:
    void SetUp() override {
        Boot({}, SavingTo(folder));
        RunSeconds(1);
    }

    Platform::DebugPanel& Panel() { return Get<Platform::DebugPanel>(); }
    /// The names on the panel, in its order.
    std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const DebugOption* option : Panel().ShownOptions())
            names.push_back(option->name);
        return names;
    }
    // Finds an option on the open page by its exact name. A name that is not shown throws, which
    // fails the test with that name in the message.
    const DebugOption& Option(std::string_view name) {
        for (const DebugOption* option : Panel().ShownOptions()) {
            if (option->name == name)
                return *option;
        }
        throw ArgumentError("Nothing on the panel is called " + std::string(name));
    }
    /// As a tester does on the panel.
    void Press(std::string_view name) {
        Option(name).action();
        RunFrames();
    }
    void Set(std::string_view name, const DebugValue& value) {
        Option(name).setter(value);
        RunFrames();
    }
    // Asks the option's getter each time, so it gives the present value and not the one last set.
    DebugValue Read(std::string_view name) { return Option(name).getter(); }
    CurrencySystem::CurrencyData& Gold() { return Resolve<CurrencySystem::CurrencyData>("GoldID"); }

    TemporaryFolder folder;
};

TEST_F(DebugPages, TheRootHasAButtonForEachPageAndEachPageABackButton) {
    EXPECT_THAT(Shown(), ElementsAre("Level", "Game", "Debug", "Orbin Framework"));
    Press("Game");
    EXPECT_THAT(Shown(), ElementsAre("< BACK", "Add 50 Gold", "Add 100 Gold", "Spend 100 Gold", "Time Scale",
                                     "Enable Auto Quality", "Low Quality", "Medium Quality", "High Quality"));
    Press("< BACK");
    EXPECT_THAT(Shown(), ElementsAre("Level", "Game", "Debug", "Orbin Framework"));
    Press("Orbin Framework");
    // Opening the page puts the framework's own container last on the panel.
    EXPECT_EQ(Panel().Containers().back(), Resolve<Framework::OrbinFrameworkDebugOptions>().OptionContainer());
    EXPECT_EQ(Shown().size(), 17u) << "the back button and the framework's sixteen";
}

TEST_F(DebugPages, TheLevelPageShowsTheLevelAndSetsItsNumber) {
    auto& levels = Resolve<ILevelService>();
    Press("Level");
    EXPECT_EQ(Read("ID"), DebugValue(levels.CurrentLevel()->GetID()));
    EXPECT_TRUE(Option("ID").IsReadOnly());

    constexpr int Lowest = std::numeric_limits<int>::min();
    // The saved index is one less than the number typed, so 5 gives 4. The lowest int has nothing
    // below it and is kept as it is.
    for (const auto [typed, index] : {std::pair(Lowest, Lowest), std::pair(5, 4)}) {
        Set("Virtual Level", typed);
        EXPECT_EQ(levels.VirtualLevel(), typed);
        EXPECT_EQ(levels.CurrentLevelIndexSave(), index) << typed;
        EXPECT_EQ(Read("Virtual Level"), DebugValue(typed));
    }

    Press("Complete-Fail");
    EXPECT_TRUE(RunUntil([&] { return levels.CurrentCompleteType() == CompleteType::Fail; }));
    // Kept just for comparing addresses, to tell the newly loaded level from the failed one.
    const ILevel* failed = levels.CurrentLevel().Get();
    Press("Load");
    // There may be no current level while the next one loads, so that is ruled out before the
    // comparison.
    EXPECT_TRUE(RunUntil([&] { return levels.CurrentLevel() && levels.CurrentLevel().Get() != failed; }))
        << "the level that the number names is loaded";
    EXPECT_EQ(levels.VirtualLevel(), 5);
    // The new level is started here, before it is completed as won.
    levels.LevelStart();
    Press("Complete-Win");
    EXPECT_TRUE(RunUntil([&] { return levels.CurrentCompleteType() == CompleteType::Won; }));
}

TEST_F(DebugPages, TheGamePageChangesGoldAndTimeScale) {
    // 30 is less than the 100 spent below, so the spending has to stop at 0 and not go to -70. The
    // two additions then give 50 + 100 = 150.
    Gold().AddCurrencySaveWithUpdateDisplay(30);
    Press("Game");
    Press("Spend 100 Gold");
    EXPECT_EQ(Gold().Currency(), 0);
    Press("Add 50 Gold");
    Press("Add 100 Gold");
    EXPECT_EQ(Gold().Currency(), 150);

    // Given as a float, as DebugValue keeps the type and the reading is compared with a float as
    // well.
    Set("Time Scale", 2.0f);
    EXPECT_EQ(Get<Time>().Scale(), 2.0f);
    EXPECT_EQ(Read("Time Scale"), DebugValue(2.0f));
}

TEST_F(DebugPages, TheQualityOptionsReachTheOptimizationService) {
    GatewayWithAds gateway;
    ::testing::StrictMock<MockOptimizationService> quality;
    gateway.services.optimization = &quality;
    ::testing::InSequence order;
    // The sequence fixes the order of all four calls, and the strict mock fails the test on any
    // call beyond them.
    EXPECT_CALL(quality, EnableAutoQuality());
    for (const int level : {0, 1, 2})
        EXPECT_CALL(quality, SetQualityLevel(level));

    // A page of its own, on a manager of its own, with a gateway whose service is the mock.
    DebugPageManager manager(Panel());
    // The manager is initialized before the page that is built on it.
    manager.Initialize();
    DebugSystem::DebugGameOptions page(manager, gateway, Get<Time>(), GameScene().GetContainer());
    page.Initialize();
    // Calls the action straight from the page's container, so the page need not be open on the
    // panel.
    const auto press = [&](std::string_view name) { page.OptionContainer()->Find(name)->action(); };
    for (const std::string_view name : {"Enable Auto Quality", "Low Quality", "Medium Quality", "High Quality"})
        press(name);
    manager.Dispose();
}

TEST_F(DebugPages, TheDebugPageSetsTheLogTypeAndThrowsATestException) {
    Press("Debug");
    EXPECT_EQ(Option("Active Log Type").choices,
              (std::vector<std::string>{"Error", "Assert", "Warning", "Log", "Exception"}));
    // The value is a position in the choices, counted from 0, so 2 is "Warning".
    Set("Active Log Type", 2);
    EXPECT_EQ(ApplicationService::ActiveLogType(), 2);

    // The inner catch checks the message and throws again, so that the outer macro can still check
    // the type.
    EXPECT_THROW(
        {
            try {
                // Called without Press, so the exception comes straight out of the action to be
                // caught here.
                Option("Throw Exception").action();
            } catch (const InvalidOperationError& error) {
                EXPECT_STREQ(error.what(), "Test exception please ignore");
                throw;
            }
        },
        InvalidOperationError);
    // Gives the report a frame to reach the crash reporter's file. The exception is thus both
    // thrown to the caller and recorded.
    RunFrames();
    const std::string reported = ReadFile(folder.Path() / "analytics" / "crash-reporter.jsonl");
    EXPECT_THAT(reported, HasSubstr(R"("message":"Test exception please ignore")"));
}

TEST_F(DebugPages, ARestartFromThePanelBringsTheRootBackOnce) {
    Press("Orbin Framework");
    Press("Restart");
    // The game is still playing when the button is pressed, so waiting for IsPlaying alone could
    // end before the restart has begun.
    EXPECT_TRUE(RunUntil([&] { return !HasStarted(); })) << "the loading scene is back";
    EXPECT_TRUE(RunUntil([&] { return IsPlaying(); }));
    // The list must match exactly, so a root page added a second time would fail here.
    EXPECT_THAT(Shown(), ElementsAre("Level", "Game", "Debug", "Orbin Framework"));
}

} // namespace
} // namespace Quorvane::Testing
