/*
 * Checks the conversion between text and numbers, currencies, dates and strings, mostly through
 * tables of inputs and expected results. Invariant and German serve as two opposite conventions,
 * since they swap the decimal and grouping signs and the order of day and month. Parsers answer
 * unusable input with an empty optional and don't throw. Some tests set LC_ALL or TZ, which belong
 * to the whole process, and unset them before they end.
 */
#include "Engine/Text/Currencies.h"
#include "Engine/Text/Dates.h"
#include "Engine/Text/FormatText.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Utf8.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <limits>

namespace Quorvane {
namespace {

using ::testing::ElementsAre;
using namespace std::chrono_literals;

const Culture Invariant = Culture::Invariant();
// Takes the underscore and encoding suffix of a POSIX locale name as well as the hyphenated form
// used for Turkish below.
const Culture German("de_DE.UTF-8");
constexpr DateTime FirstOfFebruary = std::chrono::sys_days(2024y / 2 / 1);

TEST(Numbers, RealsFollowTheirFormat) {
    // Halves round away from zero, as 999.5 gives 1,000, and a value that rounds to zero loses its
    // minus sign. A # writes no digit for zero, so 0.4 becomes empty text. Formats that can't be
    // applied to a real, such as X2, fall back to the shortest digits that read back the same.
    const std::tuple<double, const char*, const char*> cases[] = {{999.4, "N0", "999"},
                                                                  {999.5, "N0", "1,000"},
                                                                  {-1234567.891, "N", "-1,234,567.89"},
                                                                  {12.345, "0.00", "12.35"},
                                                                  {0.005, "F2", "0.01"},
                                                                  {0.0005, "F2", "0.00"},
                                                                  {-0.001, "F2", "0.00"},
                                                                  {9.999, "F2", "10.00"},
                                                                  {0.4, "#", ""},
                                                                  {0.5, "#", "1"},
                                                                  {1.5, "0.##", "1.5"},
                                                                  {1234, "#,##0", "1,234"},
                                                                  {0, "", "0"},
                                                                  {25, "R", "25"},
                                                                  {0.1 + 0.2, "", "0.30000000000000004"},
                                                                  {1e15, "", "1E+15"},
                                                                  {0.0001, "", "0.0001"},
                                                                  {-1.5e-5, "", "-1.5E-05"},
                                                                  {1e14, "", "100000000000000"},
                                                                  {1.5, "F999999999", "1.5"},
                                                                  {1.5, "X2", "1.5"},
                                                                  {-HUGE_VAL, "N0", "-Infinity"},
                                                                  {NAN, "#", "NaN"}};
    for (const auto& [value, format, expected] : cases)
        EXPECT_EQ(FormatNumber(value, format, Invariant), expected) << format;
    // The float overload has to pick the digits; as a double the same value would print as
    // 0.10000000149011612.
    EXPECT_EQ(FormatNumber(0.1f, "", Invariant), "0.1");
    EXPECT_EQ(FormatNumber(12345 / 1000.0f, "0.00", Invariant), "12.35");
    EXPECT_EQ(FormatNumber(1234.5, "N2", German), "1.234,50");
}

TEST(Numbers, IntegersKeepEveryDigit) {
    // The 2 counts digits and leaves the sign out.
    EXPECT_EQ(FormatNumber(-5, "D2", Invariant), "-05");
    EXPECT_EQ(FormatNumber(0, "", Invariant), "0");
    // A std::uint8_t must be treated as a number here, not as a character.
    EXPECT_EQ(FormatNumber(std::uint8_t{10}, "X2", Invariant), "0A");
    EXPECT_EQ(FormatNumber(-1, "x", Invariant), "ffffffff");
    // The smallest 64-bit value has no positive counterpart, so dropping the sign by negating it
    // would overflow.
    EXPECT_EQ(FormatNumber(std::numeric_limits<std::int64_t>::min(), "N0", Invariant), "-9,223,372,036,854,775,808");
}

TEST(Numbers, ParsingRefusesWhatIsNoNumber) {
    EXPECT_EQ(ParseDouble(" -1,234.5e1 "), -12345);
    EXPECT_EQ(ParseDouble("1.234,5", German), 1234.5);
    // 1e999 is refused as too large and doesn't turn into infinity.
    for (const char* text : {"", "-", "--1", "+-1", "1 2", "nan", "inf", "1e999", "0x10", ",1", "1.2.3", "(1)"})
        EXPECT_EQ(ParseDouble(text), std::nullopt) << text;

    EXPECT_EQ(ParseInteger<std::int64_t>("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    // 2147483648 is one more than an int can hold. Grouping commas are refused in this default
    // style, although ParseDouble takes them.
    for (const char* text : {"2147483648", "1.0", "1,000", "1-", "--1"})
        EXPECT_EQ(ParseInteger(text), std::nullopt) << text;

    // An exponent is fine as long as the result is whole: 1e2 is 100, but 1e-1 would be 0.1. A
    // closing bracket needs its opening one.
    const std::pair<const char*, std::optional<int>> permissive[] = {
        {" 7 ", 7}, {"7-", -7}, {"(7)", -7}, {"1,000", 1000}, {"1e2", 100}, {"-¤7", -7}, {"1e-1", {}}, {"7)", {}}};
    for (const auto& [text, expected] : permissive)
        EXPECT_EQ(ParseInteger(text, NumberStyle::Any), expected) << text;
}

TEST(FormatText, FillsWhatItCanAndLeavesTheRest) {
    // Placeholders may come in any order, and doubled braces stand for one literal brace, so
    // {{{2:D2}}} gives {07}.
    EXPECT_EQ(FormatText(German, "{1:F2} {0} {{{2:D2}}} {3:dd.MM. HH:mm}", std::string("MB"), 1.5, 7, FirstOfFebruary),
              "1,50 MB {07} 01.02. 00:00");
    // One bad placeholder leaves the entire text as it was. With a single argument, {1} is already
    // out of range.
    for (const char* bad : {"{", "}", "{0", "{}", "{1}", "{-1}", "{x}", "{99999999999999999999}", "{0:{1}", "%n"})
        EXPECT_EQ(FormatText(Invariant, bad, "a"), bad);
}

TEST(Culture, CaseFollowsTheLanguage) {
    const Culture turkish("tr-TR");
    EXPECT_EQ(turkish.ToUpper("i"), "İ");
    EXPECT_EQ(turkish.ToLower("I"), "ı");
    EXPECT_FALSE(turkish.EqualsIgnoringCase("COIN", "coin"));
    EXPECT_TRUE(German.EqualsIgnoringCase("MÜNZE", "münze"));
    EXPECT_FALSE(German.EqualsIgnoringCase("coin", "coins"));
    EXPECT_EQ(Strings::ToLower("ÀI"), "ài");
    // A word in capitals is taken for an abbreviation and kept, a hyphen starts a new word, and an
    // apostrophe doesn't.
    EXPECT_EQ(Strings::ToTitleCase("it's a mIXed-up NASA été"), "It's A Mixed-Up NASA Été");
}

TEST(Culture, NamesComeFromTheEnvironmentAndMayBeNonsense) {
    // The encoding and the modifier after @ are dropped from the name.
    setenv("LC_ALL", "fr_CA.UTF-8@euro", 1);
    EXPECT_EQ(Culture::FromEnvironment().Name(), "fr-CA");
    setenv("LC_ALL", "C.UTF-8", 1);
    EXPECT_EQ(Culture::FromEnvironment().Name(), "en-US");
    unsetenv("LC_ALL");
    // An unknown culture name still yields a usable culture, with a comma for grouping and a point
    // for decimals.
    EXPECT_EQ(FormatNumber(1234.5, "N1", Culture(std::string(500, '?'))), "1,234.5");
}

TEST(Currencies, AreWrittenAsAtHome) {
    EXPECT_EQ(Currencies::Format(9.985, *Currencies::CultureOf("USD")), "$9.99");
    // The sign follows the number after a no-break space, which keeps the two on one line.
    EXPECT_EQ(Currencies::Format(1234.5, *Currencies::CultureOf("EUR")), "1.234,50\u00A0€");
    EXPECT_EQ(Currencies::SymbolOf(*Currencies::CultureOf("GBP")), "£");
    EXPECT_TRUE(Currencies::CultureOf("XOF"));
    // Codes are matched by exact case, so usd finds nothing.
    for (const char* code : {"XXX", "usd", "", "US\xFF"})
        EXPECT_FALSE(Currencies::CultureOf(code)) << code;
}

TEST(Dates, AreWrittenByCultureAndZone) {
    const DateTime time = FirstOfFebruary + 15h + 4min + 5s;
    EXPECT_EQ(FormatDate(time, "g", Culture("en-US")), "2/1/2024 3:04 PM");
    EXPECT_EQ(FormatDate(time, "", Invariant), "02/01/2024 15:04:05");
    // This format ignores the culture and is written in UTC, as the Z says.
    EXPECT_EQ(FormatDate(time, "o", German), "2024-02-01T15:04:05.000Z");
    // Years end here because 64-bit nanoseconds reach back only about 292 years from 1970.
    EXPECT_EQ(FormatDate(DateTime::min(), "yyyy", Invariant), "1677");

    // POSIX counts this sign backwards: GMT-9 is nine hours ahead of UTC, so 15:04 becomes 00:04
    // on the next day.
    setenv("TZ", "Etc/GMT-9", 1);
    EXPECT_EQ(FormatDate(time, "dd HH:mm", Invariant, TimeZone::Local), "02 00:04");
    // This is a rule in itself and not the name of a zone in the database.
    setenv("TZ", "ABC-9", 1);
    EXPECT_EQ(LocalUtcOffset(time), 9h);
    unsetenv("TZ");
}

TEST(Dates, ExactParsingTakesNothingElse) {
    EXPECT_EQ(ParseDateExact("01.02.24", "dd.MM.yy", Invariant), FirstOfFebruary);
    // Each entry breaks one demand: two-digit day and month, two-digit year, a day that exists,
    // nothing after the date, and some text at all.
    for (const char* text : {"1.2.24", "01.02.2024", "30.02.24", "01.02.24 10:00", ""})
        EXPECT_EQ(ParseDateExact(text, "dd.MM.yy", Invariant), std::nullopt) << text;
    // The text fits the pattern, but the year lies beyond what DateTime can hold.
    EXPECT_EQ(ParseDateExact("01.02.9999", "dd.MM.yyyy", Invariant), std::nullopt);
}

TEST(Dates, LooseParsingTakesTheUsualForms) {
    // Every form names the same instant; 02:00 at an offset of +02:00 is midnight UTC, and 12:00
    // AM is hour zero.
    for (const char* text : {"2024-02-01", " 2/1/2024 ", "2/1/24", "02/01/2024 00:00:00", "2024-02-01T02:00:00+02:00",
                             "2024-02-01T00:00:00.0000000Z", "February 1, 2024", "2/1/2024 12:00 AM"})
        EXPECT_EQ(ParseDate(text, Invariant), FirstOfFebruary) << text;
    // German puts the day first, where the invariant culture would read January 2.
    EXPECT_EQ(ParseDate("01.02.2024 00:00", German), FirstOfFebruary);
    for (const char* text : {"soon", "2024-13-01", "99999999999-01-01"})
        EXPECT_EQ(ParseDate(text, Invariant), std::nullopt) << text;
}

TEST(Dates, UnixSecondsSaturate) {
    EXPECT_EQ(FromUnixSeconds(1706745600.25), FirstOfFebruary + 250ms);
    // Converting a double that is out of range to an integer is undefined in C++, so such values
    // must be caught before the conversion. -1e10 seconds is some 317 years before 1970, already
    // past the lower end.
    EXPECT_EQ(FromUnixSeconds(1e300), DateTime::max());
    EXPECT_EQ(FromUnixSeconds(-1e10), DateTime::min());
    // A NaN gives the epoch, which is what a default DateTime holds.
    EXPECT_EQ(FromUnixSeconds(NAN), DateTime());
}

TEST(Strings, TrimSplitAndReplace) {
    EXPECT_EQ(Strings::Trim("\u00A0\t a é\n"), "a é");
    // The second argument is a set of characters to strip from both ends; the inner point stays.
    EXPECT_EQ(Strings::Trim("..1.2.", "."), "1.2");
    EXPECT_TRUE(Strings::IsBlank(" \u2003"));
    // Four separators always make five pieces, empty ones included.
    EXPECT_THAT(Strings::Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
    EXPECT_THAT(Strings::Split(",a,,b,", ',', Strings::EmptyPieces::Drop), ElementsAre("a", "b"));
    // Replaced text isn't searched again, or this would never end.
    EXPECT_EQ(Strings::ReplaceAll("aaa", "a", "aa"), "aaaaaa");
    EXPECT_EQ(Strings::ReplaceAll("a", "", "x"), "a");
}

TEST(Utf8, BrokenSequencesReadAsReplacements) {
    // Counts code points and not bytes: these four take 1, 2, 3 and 4 bytes.
    EXPECT_EQ(Utf8::Length("aé€😀"), 4u);
    EXPECT_EQ(Utf8::Prefix("aé€😀", 2), "aé");
    // In turn an overlong form, a surrogate, a sequence cut short and a byte that UTF-8 never
    // uses.
    for (const char* broken : {"\xC0\x80", "\xED\xA0\x80", "\xF0\x9F", "\xFF"}) {
        std::size_t position = 0;
        EXPECT_FALSE(Utf8::IsValid(broken));
        EXPECT_EQ(Utf8::Next(broken, position), Utf8::Replacement);
        // Next has to move forward even on broken input, or a loop over such text would hang.
        EXPECT_GT(position, 0u);
    }
}

} // namespace
} // namespace Quorvane
