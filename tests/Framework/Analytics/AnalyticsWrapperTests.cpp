// The SDK wrappers' own rules: cleaning, cutting, mapping and the game-analytics queue.
#include "Framework/Analytics/AnalyticsTest.h"
#include "Framework/Analytics/GameMetricsWrapper.h"
#include "Framework/Analytics/MobileAnalyticsWrapper.h"

#include <gmock/gmock.h>

namespace Quorvane::Framework::Testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class AnalyticsWrapperTest : public AnalyticsTest {
protected:
    AnalyticsWrapperTest() {
        // The tag is dropped, and what is kept is the bare message that WasSaid looks for.
        OrbinLog::SetOnLog([this](std::string_view, std::string_view message) { _messages.emplace_back(message); });
    }
    // The log is static and outlives the fixture, while the callback holds a pointer to it.
    // Without this, a later message would be written into a destroyed list.
    ~AnalyticsWrapperTest() override { OrbinLog::SetOnLog({}); }

    // Compares the whole message, not a part of it, so the tests pin the exact wording and
    // numbers.
    bool WasSaid(std::string_view message) const { return std::ranges::find(_messages, message) != _messages.end(); }

    std::vector<std::string> _messages;
};

TEST_F(AnalyticsWrapperTest, DesignFieldsLoseUpDotAndThenEveryEntryWithADot) {
    GameMetricsWrapper::Init(true, true);
    // Cleaning starts when some entry contains "up.". So "score" with "1.5" survives alone, but
    // goes when "up.level" stands beside it, because its value has a dot. The removal repeats
    // until nothing is left to remove: "uup.p.x" becomes "up.x" and then "x". Cleaned values are
    // written as text, 3 as "3". In the last case "up.a.b" becomes "a.b", whose dot drops the
    // entry before its missing value matters.
    const std::vector<std::pair<AnalyticsParameters, std::string>> cases = {
        {{{"up.level", 3}}, R"({"level":"3"})"},
        {{{"up.level", 3}, {"score", std::string("1.5")}}, R"({"level":"3"})"},
        {{{"score", std::string("1.5")}}, R"({"score":"1.5"})"},
        {{{"uup.p.x", std::string("up.a")}}, R"({"x":"a"})"},
        // Two keys that come out the same leave the fields as they were.
        {{{"up.a", 1}, {"a", 2}}, R"({"up.a":1,"a":2})"},
        // So does a field without a value, unless its key alone drops it.
        {{{"up.c", std::monostate()}}, R"({"up.c":null})"},
        {{{"up.a.b", std::monostate()}, {"up.c", 1}}, R"({"c":"1"})"},
    };
    for (const auto& [fields, expected] : cases) {
        GameMetricsWrapper::TrackDesignEvent("e", std::nullopt, fields);
        // The file grows with every case, so the last line belongs to the event just sent.
        EXPECT_EQ(ParseJson(GameEvents().back()).at("fields").dump(), expected);
    }
}

TEST_F(AnalyticsWrapperTest, ProgressionsHaveOneToThreePartsOfAtMost64Characters) {
    GameMetricsWrapper::Init(true, true);
    ProgressionEvent event;
    // "Quit" is written with the status "Fail". An event left at its defaults is written as
    // "Start", as the test of cutting by characters shows.
    event.progressionType = "Quit";
    // Five texts go in and four events come out. "a|b|c|d" has four parts and is refused whole,
    // with a message. The 70 characters are cut to 64 and still sent. Empty parts count and are
    // kept: "a||b" has three, "a|" has two, and the empty text has one.
    for (const std::string& progress :
         {std::string("a|b|c|d"), std::string("a||b"), std::string(70, 'x'), std::string("a|"), std::string()})
        GameMetricsWrapper::TrackProgressEvent(event, progress, 7, std::nullopt);

    EXPECT_THAT(GameEvents(),
                ElementsAre(R"({"call":"progression","status":"Fail","parts":["a","","b"],"score":7,"fields":null})",
                            R"({"call":"progression","status":"Fail","parts":[")" + std::string(64, 'x') +
                                R"("],"score":7,"fields":null})",
                            R"({"call":"progression","status":"Fail","parts":["a",""],"score":7,"fields":null})",
                            R"({"call":"progression","status":"Fail","parts":[""],"score":7,"fields":null})"));
    EXPECT_TRUE(WasSaid("Progressions Length: 4! Progressions Length must be 1 or 2 or 3"));
    EXPECT_TRUE(WasSaid("Progression Key Length is 70! Limit is 64"));
}

TEST_F(AnalyticsWrapperTest, NoConsentBeforeInitDropsTheQueue) {
    // Sent before Init, so it would normally wait in the queue and be written afterwards. The
    // refusal that follows has to throw it away, and "refused" must not be queued either.
    GameMetricsWrapper::TrackDesignEvent("early", std::nullopt, std::nullopt);
    GameMetricsWrapper::SetConsent(false);
    GameMetricsWrapper::TrackDesignEvent("refused", std::nullopt, std::nullopt);
    EXPECT_TRUE(GameMetricsWrapper::Init(true, true));
    // The refusal doesn't stop everything: Init still returns true and this event is written. It
    // is looked up by its own call name because GameEvents leaves business lines out.
    GameMetricsWrapper::TrackBusinessEvent("EUR", 84, "null", "null", "null", std::nullopt);
    EXPECT_THAT(GameEvents(), IsEmpty());
    EXPECT_THAT(Lines("game-analytics", {"business"}),
                ElementsAre(R"({"call":"business","currency":"EUR","amount":84,"itemType":"null","itemId":"null",)"
                            R"("cartType":"null","fields":null})"));
}

TEST_F(AnalyticsWrapperTest, TheGameKeysLoseWhiteSpaceOfAnyKindAroundThem) {
    // Besides plain spaces there are a no-break space, a vertical tab, a form feed and an
    // ideographic space. A trim that knows ASCII white space alone would stop at the outer two.
    const std::string key = "\u00a0\v key \f\u3000";
    // The same padded text goes into all four places, so the test doesn't depend on which of them
    // this platform reads.
    settings->gameAnalyticsKeys = {{key, key}, {key, key}};
    GameMetricsWrapper::Prepare(*settings);
    EXPECT_TRUE(GameMetricsWrapper::Init(true, true));
    const std::vector<std::string> lines = Lines("game-analytics", {"settings"});
    // An ASSERT, because back() on an empty list is undefined.
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), ::testing::HasSubstr(R"("gameKey":"key",)"));
}

TEST_F(AnalyticsWrapperTest, MobileParametersAreCutToTheSdksBounds) {
    // The mobile wrapper has no queue: an event logged before it is marked initialized is lost,
    // while the game wrapper would keep it for later.
    MobileAnalyticsWrapper::LogAppEvent("dropped", {{"a", 1}});
    MobileAnalyticsWrapper::SetIsInitialized(true);
    // Too long is cut and not refused: the key goes from 45 to 40 characters and the value from
    // 150 to 100. The messages name the lengths before the cut.
    MobileAnalyticsWrapper::LogAppEvent("long", {{std::string(45, 'k'), std::string(150, 'v')}});
    EXPECT_THAT(MobileEvents(), ElementsAre(R"({"call":"event","name":"long","parameters":{")" + std::string(40, 'k') +
                                            R"(":")" + std::string(100, 'v') + R"("}})"));
    EXPECT_TRUE(WasSaid("Key Length: 45! Limit is 40"));
    EXPECT_TRUE(WasSaid("Value Length: 150! Limit is 100"));
}

// Sixty of them make 120 bytes: a cut by bytes would split one in two, and the sinks would refuse the broken text.
std::string Accented(std::size_t count) {
    // Each round adds one character, which takes two bytes in UTF-8. A count of 45 therefore gives
    // 90 bytes, which tells a limit in characters from one in bytes.
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text += "\u00e9";
    return text;
}

TEST_F(AnalyticsWrapperTest, TextsAreCutByCharactersNotByBytes) {
    MobileAnalyticsWrapper::SetIsInitialized(true);
    // Forty characters of the key survive, which are 80 bytes. A limit of 40 bytes would leave
    // only 20 of them.
    MobileAnalyticsWrapper::LogAppEvent("long", {{Accented(45), Accented(150)}});
    GameMetricsWrapper::Init(true, true);
    // The first part is over the limit and the second exactly at it, so 70 becomes 64 and 64 stays
    // whole. Without a score the line has no "score" member at all, while missing fields are
    // written as null.
    GameMetricsWrapper::TrackProgressEvent(ProgressionEvent(), Accented(70) + "|" + Accented(64), std::nullopt,
                                           std::nullopt);

    EXPECT_THAT(MobileEvents(), ElementsAre(R"({"call":"event","name":"long","parameters":{")" + Accented(40) +
                                            R"(":")" + Accented(100) + R"("}})"));
    EXPECT_THAT(GameEvents(), ElementsAre(R"({"call":"progression","status":"Start","parts":[")" + Accented(64) +
                                          R"(",")" + Accented(64) + R"("],"fields":null})"));
    EXPECT_TRUE(WasSaid("Key Length: 45! Limit is 40"));
    EXPECT_TRUE(WasSaid("Value Length: 150! Limit is 100"));
    EXPECT_TRUE(WasSaid("Progression Key Length is 70! Limit is 64"));
}

} // namespace
} // namespace Quorvane::Framework::Testing
