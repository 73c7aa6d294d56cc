/*
 * Checks how a progression event turns its fields into text and how it stores its parameters.
 * Type, duration, attempt and parameters flow into ProgressionValue, a JSON list of rounded
 * numbers, and ToString builds on that list for its lower-case line. Parameters enter through
 * AddParam or directly through the map, and are read back by type or split into numbers and the
 * rest.
 */
#include "Framework/Analytics/ProgressionEvent.h"

#include <gtest/gtest.h>

namespace Quorvane::Framework {
namespace {

struct ValueCase {
    std::optional<std::string> type;
    float duration;
    int attempt;
    AnalyticsParameters parameters;
    std::string expected;
};

// 12.345 is rounded to 12.35, and a type of level puts level_ in front of each key. Texts and
// bools are left out of the list. The attempt is set to 0 in some rows because it starts at 1 and
// would otherwise appear.
TEST(ProgressionEventTest, ProgressionValueRoundsPrefixesAndDropsZeros) {
    const std::vector<ValueCase> cases = {
        {"level",
         12.345f,
         2,
         {{"moves", 14}, {"mode", std::string("hard")}},
         R"([{"key":"level_duration","value":12.35},{"key":"level_attempt","value":2.0},)"
         R"({"key":"level_moves","value":14.0}])"},
        {std::nullopt,
         12.345f,
         2,
         {{"moves", 14}},
         R"([{"key":"duration","value":12.35},{"key":"attempt","value":2.0},{"key":"moves","value":14.0}])"},
        {std::nullopt, 0, 1, {}, R"([{"key":"attempt","value":1.0}])"},
        {std::nullopt, 0, 0, {{"moves", 0}}, "[]"},
        // Halfway goes away from zero; below half a hundredth is 0 and goes.
        {std::nullopt, 0.125f, 0, {}, R"([{"key":"duration","value":0.13}])"},
        {std::nullopt, 0.004f, 0, {}, "[]"},
        {std::nullopt,
         0,
         0,
         {{"won", true}, {"big", std::int64_t{5}}, {"ratio", 0.5}},
         R"([{"key":"big","value":5.0},{"key":"ratio","value":0.5}])"},
    };
    for (const ValueCase& test : cases) {
        ProgressionEvent event;
        event.progressionType = test.type;
        event.duration = test.duration;
        event.attempt = test.attempt;
        event.eventParams = test.parameters;
        EXPECT_EQ(event.ProgressionValue(), test.expected);
    }
}

// The last argument decides whether a stored value is replaced: mode stays easy under false, while
// moves goes from 4 to 5 under true. A parameter without a value is not stored at all.
TEST(ProgressionEventTest, ParametersSplitByKindAndKeepTheFirstValue) {
    GameEvent event(3, "L3");
    EXPECT_EQ(event.attempt, 1);
    event.AddParam("mode", std::string("easy"), false);
    event.AddParam("moves", 4, false);
    event.AddParam("mode", std::string("hard"), false);
    event.AddParam("ignored", std::monostate(), true);
    event.AddParams({{"moves", 5}, {"won", true}}, true);

    EXPECT_EQ(event.eventParams.size(), 3U);
    EXPECT_FALSE(event.HasParam("ignored"));
    EXPECT_EQ(event.TryGetParam<std::string>("mode"), "easy");
    EXPECT_EQ(event.TryGetParam<int>("moves"), 5);
    // A value of another type is not converted; it reads as absent.
    EXPECT_EQ(event.TryGetParam<int>("mode"), std::nullopt);
    // Numbers come back as doubles, so the int 5 is compared as 5.0, and a bool does not count as
    // a number.
    EXPECT_EQ(event.NumericEventParams(), (AnalyticsParameters{{"moves", 5.0}}));
    EXPECT_EQ(event.NonNumericEventParams(), (AnalyticsParameters{{"mode", std::string("easy")}, {"won", true}}));
}

// The labels keep their capitals, while the values, the parameter keys and the type used as a
// prefix are lowered.
TEST(ProgressionEventTest, TextHasItsValuesInLowerCase) {
    ProgressionEvent event;
    event.progression01 = "Level";
    event.progression02 = "World|L1";
    event.progressionType = "Success";
    event.eventParams = {{"Mode", std::string("Hard")}};
    EXPECT_EQ(event.ToString(),
              R"(Progression01: level -- Progression02: world|l1 -- ProgressionType: success -- ProgressionValue: )"
              R"([{"key":"success_attempt","value":1.0}] -- EventParams: {"mode":"hard"})");

    // Capitals beyond A to Z are lowered too.
    event.progression02 = "Écluse|Ω1";
    event.eventParams = {{"Mode", std::string("DÉFI")}};
    EXPECT_EQ(event.ToString(),
              R"(Progression01: level -- Progression02: écluse|ω1 -- ProgressionType: success -- ProgressionValue: )"
              R"([{"key":"success_attempt","value":1.0}] -- EventParams: {"mode":"défi"})");
}

} // namespace
} // namespace Quorvane::Framework
