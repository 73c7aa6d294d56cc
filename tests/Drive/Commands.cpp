/*
 * Sends text commands to a driver and parses its JSON answers; VisibleTexts and WaitToShow both go
 * through MustDo, so a command that is not ok marks the running test as failed without stopping
 * it.
 */
#include "Drive/Commands.h"

#include "Engine/Text/Numbers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace Quorvane::Testing {

nlohmann::json MustDo(Driver& driver, std::string_view command) {
    nlohmann::json answer = nlohmann::json::parse(driver.Execute(command));
    EXPECT_EQ(answer["ok"], true) << command << ": " << answer;
    return answer;
}

std::vector<std::string> VisibleTexts(Driver& driver) {
    return MustDo(driver, "state")["texts"];
}

bool WaitToShow(Driver& driver, std::string_view text, int seconds) {
    // The look comes before the wait, so a text already on screen costs no game time.
    for (int second = 0; second < seconds; ++second) {
        if (std::ranges::any_of(VisibleTexts(driver),
                                [&](const std::string& shown) { return shown.find(text) != std::string::npos; }))
            return true;
        MustDo(driver, "wait 1");
    }
    return false;
}

int Setting(const char* variable, int usual) {
    const char* text = std::getenv(variable);
    return text ? ParseInteger<int>(text).value() : usual;
}

} // namespace Quorvane::Testing
