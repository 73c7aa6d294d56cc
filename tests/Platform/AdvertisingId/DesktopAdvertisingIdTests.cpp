/*
 * Checks that a request for the advertising identifier on the desktop is answered through its
 * callback with no value, and only after the requesting call has returned.
 */
#include "Engine/Application/Application.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Quorvane::Platform {
namespace {

using ::testing::ElementsAre;

class DesktopAdvertisingIdTest : public Testing::EngineTest {};

TEST_F(DesktopAdvertisingIdTest, TheDesktopAnswersOnTheNextFrameThatItHasNoIdentifier) {
    std::vector<std::optional<std::string>> answers;
    Get<Application>().RequestAdvertisingIdentifier(
        [&](const std::optional<std::string>& id) { answers.push_back(id); });
    EXPECT_TRUE(answers.empty()) << "Not inside the request.";
    RunFrames(2);
    // A single element also shows that the callback came once and not once per frame.
    EXPECT_THAT(answers, ElementsAre(std::nullopt));
}

} // namespace
} // namespace Quorvane::Platform
