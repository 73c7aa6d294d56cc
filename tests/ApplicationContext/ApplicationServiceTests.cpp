/*
 * Boots the game under chosen conditions and checks the frame rate picked for the device, the log
 * filter, and the response to low memory.
 */
#include "ApplicationContext/Application/ApplicationService.h"
#include "Engine/Application/Application.h"
#include "Engine/Application/Screen.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Time/Time.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"
#include "GameSupport/GameTest.h"

namespace Quorvane {
namespace {

using ApplicationServiceTest = Testing::GameTest;

// One processor at width 600 gives 30; a width of 601 or a second processor is enough for 60. Each
// row boots anew with its device set up in the callback, so the rate is chosen for that device.
TEST_F(ApplicationServiceTest, OnlyASmallDeviceWithOneProcessorRunsAtHalfRate) {
    for (const auto& [processors, width, rate] : {std::array{1, 600, 30}, {1, 601, 60}, {2, 600, 60}}) {
        Boot([&] {
            Get<Application>().SetProcessorCount(processors);
            Get<Screen>().SetSize({width, 1000});
        });
        EXPECT_EQ(Get<Time>().TargetFrameRate(), rate);
    }
}

TEST_F(ApplicationServiceTest, TheSavedLogTypeActsOnlyWhenItIsSet) {
    EXPECT_EQ(ApplicationService::ActiveLogType(), 3);
    ApplicationService::SetActiveLogType(2);
    EXPECT_EQ(Get<Preferences>().GetInt("Orbin.ApplicationService..ActiveLogType"), 2);
    EXPECT_EQ(Engine().GetLog().Filter(), LogType::Warning);
    // The value saved above is 2, yet initialising puts the filter at Error instead of Warning.
    ApplicationService::RunTimeInitialize();
    EXPECT_EQ(Engine().GetLog().Filter(), LogType::Error);
}

TEST_F(ApplicationServiceTest, LowMemoryFollowsTheRemoteSwitches) {
    Boot();
    Framework::OrbinStandardSetupConfigData data;
    data.enableGarbageCollection = false;
    Resolve<Framework::OrbinStandardSetupConfigs>().SetData(data);
    Get<Application>().ReportLowMemory();
    RunFrames(2);
    EXPECT_TRUE(WasLogged("Unused assets unloaded..."));
    EXPECT_FALSE(WasLogged("Garbage collection started..."));
    // Asked for directly, a collection runs although the remote switch is off. This has to come
    // after the check that none was logged.
    Finish(Resolve<ApplicationService>().CollectGarbage(false, true, 1000));
    EXPECT_TRUE(WasLogged("Garbage collection started..."));
}

} // namespace
} // namespace Quorvane
