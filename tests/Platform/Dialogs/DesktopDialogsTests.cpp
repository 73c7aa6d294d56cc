/*
 * Opens dialogs in a running engine and answers them by tapping, checking that each task gets its
 * own result and that layout keeps buttons reachable.
 */
#include "Engine/UI/UiSystem.h"
#include "Platform/Dialogs/DesktopDialogs.h"
#include "Support/EngineTest.h"
#include "Support/Touches.h"

#include <gmock/gmock.h>

namespace Quorvane::Platform {
namespace {

using Testing::Tap;

class DesktopDialogsTest : public Testing::EngineTest {
protected:
    DesktopDialogs dialogs{Engine().Scenes(), Engine().Assets()};
};

TEST_F(DesktopDialogsTest, EachDialogGetsItsOwnAnswerTopmostFirst) {
    Task<bool> lower = dialogs.Confirm("<b>Terms", "Body", "Accept", "Read");
    // The markup is shown as plain text, not interpreted.
    EXPECT_THAT(Get<UiSystem>().VisibleTexts(), testing::ElementsAre("<b>Terms", "Body", "Accept", "Read"));
    Task<bool> upper = dialogs.Confirm("Sure?", "", "Yes", "No");
    // The upper dialog covers this button, so the tap must not reach the lower one.
    EXPECT_FALSE(Tap("Accept"));
    ASSERT_TRUE(Tap("No"));
    EXPECT_FALSE(Finish(std::move(upper)));
    EXPECT_FALSE(lower.IsDone());
    ASSERT_TRUE(Tap("Accept"));
    EXPECT_TRUE(Finish(std::move(lower)));
    EXPECT_FALSE(Get<UiSystem>().IsModal());
}

TEST_F(DesktopDialogsTest, AnAlertsOneButtonStaysInReachOfTheLongestText) {
    const std::string endless(5000, 'w');
    Task<> alert = dialogs.Alert(endless, endless, "OK");
    // An alert has no cancel button to hit.
    EXPECT_FALSE(Tap("DialogCancel"));
    ASSERT_TRUE(Tap("OK"));
    EXPECT_TRUE(alert.IsDone());
}

} // namespace
} // namespace Quorvane::Platform
