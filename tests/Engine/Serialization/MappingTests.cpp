/*
 * Checks that types which list their fields in Describe can be filled from JSON and written back,
 * and that bad text fails with a message naming the field. Record starts from non-zero defaults,
 * so a field that the text leaves alone can be told from one that was reset.
 */
#include "Engine/Core/Errors.h"
#include "Engine/Serialization/Mapping.h"

#include <gmock/gmock.h>

namespace Quorvane {
namespace {

enum class Mood { None = -1, Calm, Cross };

struct Inner {
    std::uint8_t small = 1;
    void Describe(Fields& fields) { fields.Add("small", small); }
};

struct Record {
    int count = 2;
    double amount = 25;
    Mood mood = Mood::Calm;
    std::optional<std::string> note;
    std::vector<Inner> list;
    NamedList<bool> flags;

    void Describe(Fields& fields) {
        // The order of these calls is the order of the keys in the written text.
        fields.Add("Renamed", count)
            .Add("amount", amount)
            .Add("mood", mood)
            .Add("note", note)
            .Add("list", list)
            .Add("flags", flags);
    }
};

TEST(Mapping, PopulatesWhatIsMentionedAndWritesCompactlyInOrder) {
    Record record;
    // The text leaves out amount, which keeps its 25, and the empty list entry keeps small at 1.
    // Keys and enum names match in another case, 3.0 passes as a whole number, and the unknown key
    // is skipped.
    PopulateFromJsonText(record, R"({"flags": {"z": true, "a": false}, "renamed": 3.0, "mood": "none", "extra": [1],
                                     "list": [{}, {"small": 255}], "note": "a\"b"})");

    EXPECT_EQ(ToJsonText(record), R"({"Renamed":3,"amount":25.0,"mood":-1,"note":"a\"b",)"
                                  R"("list":[{"small":1},{"small":255}],"flags":{"z":true,"a":false}})");
}

TEST(Mapping, DoublesReadBackAsDoubles) {
    // A whole double keeps its .0, and exponents take over from 1e15 upwards and below 0.0001.
    const std::pair<double, std::string> cases[] = {{25, "25.0"},       {1.5, "1.5"},
                                                    {0.1, "0.1"},       {999999999999999, "999999999999999.0"},
                                                    {1e15, "1E+15"},    {-1.25e100, "-1.25E+100"},
                                                    {0.0001, "0.0001"}, {0.00001, "1E-05"},
                                                    {0, "0.0"}};
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(ToJsonText(number), text);
        EXPECT_EQ(FromJsonText<double>(text), number);
    }
    // Widened to double first, 0.85f would show the digits of its rounding error.
    EXPECT_EQ(ToJsonText(0.85f), "0.85");
}

TEST(Mapping, BadTextIsAnErrorThatNamesTheField) {
    // The long run of brackets must meet a depth limit instead of exhausting the stack.
    // 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer but not count.
    const std::pair<std::string, std::string> cases[] = {
        {"", "malformed JSON"},
        {R"({"amount": 1e999})", "malformed JSON"},
        {"{\"note\": \"\xff\"}", "malformed JSON"},
        {std::string(1'000'000, '['), "nested deeper"},
        {"null", "expected an object"},
        {R"({"Renamed": "3"})", "Renamed: expected a number"},
        {R"({"Renamed": 1.5})", "Renamed: expected a whole number"},
        {R"({"Renamed": 1e300})", "Renamed: expected a number from"},
        {R"({"Renamed": 18446744073709551615})", "Renamed: expected a number from"},
        {R"({"mood": "Glad"})", "mood: \"Glad\" is no"},
        {R"({"list": [{}, {"small": -1}]})", "list[1].small: expected a number from 0 to 255"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { FromJsonText<Record>(text); },
                    testing::ThrowsMessage<DataError>(testing::HasSubstr(complaint)))
            << text.substr(0, 50);
    }
}

} // namespace
} // namespace Quorvane
