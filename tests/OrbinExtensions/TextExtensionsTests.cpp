/*
 * Checks the texts made from numbers, durations, strings and JSON, mostly as tables of an input
 * and the exact text expected for it. The fixture starts the engine because some results depend on
 * its state: number formats follow the culture in its options, and the time remaining is counted
 * from its clock. One test restarts the engine with another culture to see the decimal sign
 * change.
 */
#include "Engine/Text/Dates.h"
#include "Engine/Time/Time.h"
#include "OrbinExtensions/NumberExtensions.h"
#include "OrbinExtensions/StringExtensions.h"
#include "OrbinExtensions/TimeExtensions.h"
#include "Support/EngineTest.h"

namespace Quorvane::Extensions {
namespace {

using namespace std::chrono_literals;

class Texts : public Testing::EngineTest {
protected:
    // A mismatch is reported at the line in this loop, so the two printed texts are what
    // identifies the failing pair.
    static void ExpectAll(std::initializer_list<std::pair<std::string, std::string_view>> gotAndExpected) {
        for (const auto& [got, expected] : gotAndExpected)
            EXPECT_EQ(got, expected);
    }
};

TEST_F(Texts, NumbersAreAbbreviated) {
    // Three digits are kept, and the unit is chosen before rounding: 999.6 becomes 1,000 and
    // 999999 becomes 1000k. Negative numbers are not shortened. After q the units are pairs of
    // letters from aa at 1e18: 1.7e308 is 170e306, which is 96 steps further, and 96 = 3 * 26 + 18
    // gives d and s.
    const std::pair<double, const char*> doubles[] = {
        {999.4, "999"},     {999.6, "1,000"},       {-5000, "-5,000"},    {1000, "1.00k"},  {1234, "1.23k"},
        {1999, "2.00k"},    {12345, "12.3k"},       {99999, "100k"},      {123456, "123k"}, {999999, "1000k"},
        {1e6, "1.00m"},     {2.5e9, "2.50b"},       {1e15, "1.00q"},      {1e18, "1.00aa"}, {1.5e20, "150aa"},
        {1.7e308, "170ds"}, {HUGE_VAL, "Infinity"}, {std::nan(""), "NaN"}};
    for (const auto& [number, text] : doubles)
        EXPECT_EQ(DoubleExtensions::AbbrivateNum(number), text);
    // Integers keep two decimals in every unit and have no thousands separator, unlike the doubles
    // above.
    const std::pair<int, const char*> ints[] = {{999, "999"},       {-5000, "-5000"},     {1000, "1.00k"},
                                                {12345, "12.35k"},  {99999, "100.00k"},   {123456, "123.46k"},
                                                {1000000, "1.00m"}, {2147483647, "2.15b"}};
    for (const auto& [number, text] : ints)
        EXPECT_EQ(IntegerExtensions::AbbrivateNum(number), text);
    // A float below 1000 is cut, not rounded, so 999.9 gives 999. The pairs fill 676 places from
    // index 5, which puts zz at 680.
    ExpectAll({{FloatExtensions::AbbrivateNum(999.9f), "999"},
               {FloatExtensions::AbbrivateNum(5e12f), "5.00t"},
               {IntegerExtensions::AbbrivateNum(~std::uint64_t{0}), "18.4aa"},
               {DoubleExtensions::ToIntString(0.4), "0"},
               {FloatExtensions::ToIntString(1234.5f), "1235"},
               {ExtensionHelpers::CURRENCY_ABBREVATIONS[680].data(), "zz"}});

    RuntimeOptions german = DefaultOptions();
    german.culture = "de-DE";
    Restart(german);
    ExpectAll({{DoubleExtensions::AbbrivateNum(123456), "123k"}, {DoubleExtensions::AbbrivateNum(1234), "1,23k"}});
}

TEST_F(Texts, Ordinals) {
    std::string all;
    // 11, 12 and 13 take th despite their last digit, and so does 111, while 21 and 101 follow it.
    for (const int index : {1, 2, 3, 4, 11, 12, 13, 21, 22, 101, 111, 0, -1})
        all += IntegerExtensions::GetOrderText(index) + " ";
    EXPECT_EQ(all, "1st 2nd 3rd 4th 11th 12th 13th 21st 22nd 101st 111th 0th -1th ");
}

TEST_F(Texts, Durations) {
    using namespace TimeSpanExtensions;
    // The two largest units are shown, the second even when it is 0. In the colon form minutes do
    // not carry into hours and seconds are not padded, so 3605 s gives 60:5.
    ExpectAll({{TimeFormat(29h), "1d 5hr"},
               {TimeFormat(29h, true), "1d 5h"},
               {TimeFormat(2h), "2hr 0min"},
               {TimeFormat(61s, true), "1m 1s"},
               {TimeFormat(0s), "0sec"},
               {TimeFormatSingleElement(26h), "1 day"},
               {TimeFormatSingleElement(30h), "1 days"},
               {TimeFormatSingleElement(1h), "1 hour"},
               {TimeFormatSingleElement(2min), "2 minutes"},
               {TimeFormatSingleElement(1s), "1 seconds"},
               {TimeFormatSingleElementShort(26h), "1d"},
               {TimeFormatSingleElementShort(0s), "0"},
               {ShortTimeFormatColon(90s), "1:30"},
               {ShortTimeFormatColon(3605s), "60:5"}});
    // The result is now minus the given time, so a moment still to come is negative.
    EXPECT_NEAR(DateTimeExtensions::TimeRemaining(Get<Time>().UtcNow() + 1500ms).count(), -1.5, 1e-9);
    // The distance to the earliest time is huge and must not wrap round to a negative one.
    EXPECT_GT(DateTimeExtensions::TimeRemaining(DateTime::min()), 0s);
}

TEST_F(Texts, Strings) {
    using namespace StringExtensions;
    // Truncate counts ñ as one but the emoji as two, and drops a character it would have to split.
    // FormatJson leaves everything inside a string alone, escaped quotes included. Its last input
    // closes more than it opened and ends in a backslash, so the indent must not fall below zero,
    // nor the reading run past the end.
    ExpectAll(
        {{RemoveFirstInstanceOfString("banana", "an"), "bana"},
         {Truncate("añb", 2), "añ"},
         {Truncate("abc", 3), "abc"},
         {Truncate("a😀b", 2), "a"},
         {RemoveAllWhiteSpaces(" a\t b\u00a0c\n"), "abc"},
         {EscapeURL("a b+c&"), "a%20b%2Bc%26"},
         {ToSize(ToBold(ToColor("x", Color{1, 0.5f, 0, 1})), 9), "<size=9><b><color=#FF8000FF>x</color></b></size>"},
         {ToCurrencySymbol("eur"), "€"},
         {ToCurrencySymbol("zzz"), "zzz"},
         {FormatJson(R"( {"a\\" : [1 , "x, y: {\" }"]} )"), "{\n  \"a\\\\\": [\n    1,\n    \"x, y: {\\\" }\"\n  ]\n}"},
         {FormatJson("]]\"\\"), "\n]\n]\"\\"}});
    EXPECT_EQ(StringToDateTime("1970-01-02", {}), FromUnixSeconds(86400));
    // Text that is no date gives the fallback instead of an error.
    EXPECT_EQ(StringToDateTime("soon", FromUnixSeconds(5)), FromUnixSeconds(5));
}

} // namespace
} // namespace Quorvane::Extensions
