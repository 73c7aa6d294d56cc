/*
 * Checks and converts one JSON value at a time. Each reader points into the document and carries
 * its path, which grows as Element and the member functions step inward through Child. A mismatch
 * goes through Expect to Fail, which puts that path before the message. The integer and float
 * accessors build on AsDouble, so they share its check for a finite number.
 */
#include "Engine/Serialization/JsonReader.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

namespace Quorvane {
namespace {

// Beyond this a double no longer tells one whole number from the next.
constexpr double LargestExactWhole = 9007199254740992.0;

} // namespace

bool JsonReader::IsNull() const {
    return _value->is_null();
}

bool JsonReader::IsString() const {
    return _value->is_string();
}

bool JsonReader::IsNumber() const {
    return _value->is_number();
}

bool JsonReader::IsArray() const {
    return _value->is_array();
}

bool JsonReader::IsObject() const {
    return _value->is_object();
}

bool JsonReader::AsBool() const {
    Expect(_value->is_boolean(), "true or false");
    return _value->get<bool>();
}

std::int64_t JsonReader::AsInteger(std::int64_t min, std::int64_t max) const {
    const double number = AsDouble();
    Expect(number == std::trunc(number), "a whole number");
    // Whole numbers written as floats are limited to what a double holds exactly. Those stored as
    // unsigned may exceed the signed range, and signed ones always fit.
    const bool fits = _value->is_number_float()      ? std::abs(number) <= LargestExactWhole
                      : _value->is_number_unsigned() ? std::in_range<std::int64_t>(_value->get<std::uint64_t>())
                                                     : true;
    // `fits` is tested first, since converting a double outside the range of int64 is undefined.
    if (!fits || _value->get<std::int64_t>() < min || _value->get<std::int64_t>() > max)
        Fail(fmt::format("expected a number from {} to {}", min, max));
    // Taken from the stored value and not from `number`, which would round 9007199254740993 to
    // 9007199254740992.
    return _value->get<std::int64_t>();
}

std::uint64_t JsonReader::AsUnsigned(std::uint64_t max) const {
    // Takes values above the signed maximum, which AsInteger would refuse. The rest, such as 25.0,
    // negative or too large numbers, goes to AsInteger to be converted or reported.
    if (_value->is_number_unsigned() && _value->get<std::uint64_t>() <= max)
        return _value->get<std::uint64_t>();
    constexpr std::uint64_t LargestSigned = std::numeric_limits<std::int64_t>::max();
    // The limit is capped before the cast, or a `max` above the signed range would turn negative.
    return static_cast<std::uint64_t>(AsInteger(0, static_cast<std::int64_t>(std::min(max, LargestSigned))));
}

double JsonReader::AsDouble() const {
    Expect(IsNumber() && std::isfinite(_value->get<double>()), "a number");
    return _value->get<double>();
}

float JsonReader::AsFloat() const {
    constexpr double Largest = std::numeric_limits<float>::max();
    // Clamped because a double beyond float's range cannot be converted reliably: 1e300 becomes
    // the largest float.
    return static_cast<float>(std::clamp(AsDouble(), -Largest, Largest));
}

const std::string& JsonReader::AsString() const {
    Expect(IsString(), "a text");
    return _value->get_ref<const std::string&>();
}

void JsonReader::AsFloats(std::span<float> values) const {
    // IsArray comes first so that a value of another kind gets this message, with the count, and
    // not the one from Size.
    if (!IsArray() || Size() != values.size())
        Fail(fmt::format("expected a list of {} numbers", values.size()));
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = Element(i).AsFloat();
}

std::size_t JsonReader::Size() const {
    Expect(IsArray(), "a list");
    return _value->size();
}

JsonReader JsonReader::Element(std::size_t index) const {
    Expect(index < Size(), "a longer list");
    return Child((*_value)[index], fmt::format("{}[{}]", _path, index));
}

std::vector<JsonReader> JsonReader::Elements() const {
    std::vector<JsonReader> elements;
    // Size also rejects anything but an array; the library's own size() would count an object's
    // members too.
    elements.reserve(Size());
    for (std::size_t i = 0; i < _value->size(); ++i)
        elements.push_back(Element(i));
    return elements;
}

JsonReader JsonReader::Member(std::string_view name) const {
    std::optional<JsonReader> member = FindMember(name);
    // There is no value to point at, so a reader on the parent takes the member's path just to
    // name it, as in "purses[2].colour: is missing".
    if (!member)
        MemberReader(*_value, name).Fail("is missing");
    return *std::move(member);
}

std::optional<JsonReader> JsonReader::FindMember(std::string_view name) const {
    // Without this check a value of another kind would look like an object that lacks the member.
    // A member that is present but null still yields a reader.
    Expect(IsObject(), "an object");
    const auto found = _value->find(name);
    return found == _value->end() ? std::nullopt : std::optional(MemberReader(*found, name));
}

std::vector<std::pair<std::string_view, JsonReader>> JsonReader::Members() const {
    Expect(IsObject(), "an object");
    std::vector<std::pair<std::string_view, JsonReader>> members;
    // The names are views of the document's own keys and last as long as it does.
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>())
        members.emplace_back(name, MemberReader(value, name));
    return members;
}

void JsonReader::Fail(std::string_view problem) const {
    throw DataError(_path.empty() ? std::string(problem) : fmt::format("{}: {}", _path, problem));
}

void JsonReader::Blame(const std::function<void()>& action) const {
    try {
        action();
    } catch (const Error& error) {
        // Whatever kind of Error came in, a DataError with this value's path goes out. Other
        // exceptions pass through.
        Fail(error.what());
    }
}

JsonReader JsonReader::WithContext(const ReadContext& context) const {
    JsonReader reader = *this;
    reader._context = &context;
    return reader;
}

JsonReader JsonReader::Child(const Json& value, std::string path) const {
    // The context is handed down here, so a whole subtree reads under the same rules.
    JsonReader child(value, _context);
    child._path = std::move(path);
    return child;
}

JsonReader JsonReader::MemberReader(const Json& value, std::string_view name) const {
    return Child(value, _path.empty() ? std::string(name) : fmt::format("{}.{}", _path, name));
}

// Arguments are evaluated before the call, so a condition must guard itself, as AsDouble does by
// testing IsNumber before it converts.
void JsonReader::Expect(bool matches, std::string_view kind) const {
    if (!matches)
        Fail(fmt::format("expected {}", kind));
}

} // namespace Quorvane
