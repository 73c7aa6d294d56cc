/*
 * Formats numbers as short text, and offers powers, range checks, angle wrapping and a few
 * conversions. The abbreviating functions divide by a power of a thousand and look up its suffix
 * in one shared table. Floats are floored and go to the integer version when they fit an int,
 * otherwise to the double version, which 64-bit integers use too. Angle functions share one
 * wrapping helper.
 */
#include "OrbinExtensions/NumberExtensions.h"

#include "Engine/Core/Random.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Quorvane::Extensions {

// Five single letters and 26 * 26 pairs make 681 entries, from "aa" at index 5 to "zz" at 680. The
// third character stays zero and ends the text, which Suffix relies on when it returns a plain
// pointer.
constexpr std::array<std::array<char, 3>, 681> ExtensionHelpers::CURRENCY_ABBREVATIONS = [] {
    std::array<std::array<char, 3>, 681> suffixes{{{'k'}, {'m'}, {'b'}, {'t'}, {'q'}}};
    std::size_t next = 5;
    for (char first = 'a'; first <= 'z'; ++first) {
        for (char second = 'a'; second <= 'z'; ++second)
            suffixes[next++] = {first, second};
    }
    return suffixes;
}();

namespace {

const char* Suffix(int thousands) {
    // One thousand is index 0, "k". A count of 0 wraps to a huge index, for which at() throws.
    return ExtensionHelpers::CURRENCY_ABBREVATIONS.at(static_cast<std::size_t>(thousands) - 1).data();
}

template <class Number>
std::string WholeNumberText(Number number) {
    const std::string digits = FormatNumber(number, "#", Culture::Current());
    // The "#" format writes no digit for zero, so the empty text is replaced.
    return digits.empty() ? "0" : digits;
}

template <class Number>
Number RepeatedProduct(Number value, int times) {
    // Starting from 1 makes the result 1 for a count of zero or below.
    Number product = 1;
    for (int i = 0; i < times; ++i)
        product *= value;
    return product;
}

bool IsBetween(auto x, auto min, auto max, bool inclusive) {
    return inclusive ? min <= x && x <= max : min < x && x < max;
}

/// Adds or takes as few whole turns as bring the angle into the turn that begins at `low`.
float IntoTurn(float angle, float low) {
    // Both ends count as inside, so with a low of 0 an angle of 360 is returned unchanged.
    const float high = low + 360;
    if (angle >= low && angle <= high)
        return angle;
    const float rest = std::fmod(angle, 360.0f);
    // With a low of -180, an angle of -190 becomes 170.
    if (angle < low)
        return rest < low ? rest + 360 : rest;
    // With a low of -180, 270 becomes -90. Whole turns from above stop at the high end: with a low
    // of 0, 720 gives 360, whereas -360 gives 0.
    return rest > high ? rest - 360 : rest <= low ? rest + 360 : rest;
}

} // namespace

std::string DoubleExtensions::AbbrivateNum(double num) {
    const Culture culture = Culture::Current();
    // Infinity and NaN have no usable logarithm for the suffix lookup, so they are formatted as
    // they are.
    if (!std::isfinite(num))
        return FormatNumber(num, "", culture);
    if (num < 1000)
        return FormatNumber(num, "N0", culture);

    constexpr double LogOfThousand = 6.907755278982137;
    // Counts the whole powers of a thousand: 1234567 gives 2, hence "1.23m".
    const int thousands = static_cast<int>(std::log(num) / LogOfThousand);
    const std::string full = FormatNumber(num / std::pow(1000.0, thousands), "0.00", culture);
    // Four characters are kept, sign included: 12500 gives "12.50" and then "12.5k". For 123456
    // the cut leaves "123.", so the trailing decimal sign is dropped to give "123k".
    std::string_view cut = Utf8::Prefix(full, 4);
    if (const std::string& point = culture.Symbols().decimal; cut.ends_with(point))
        cut.remove_suffix(point.size());
    return std::string(cut) + Suffix(thousands);
}

std::string DoubleExtensions::ToIntString(double num) {
    return WholeNumberText(num);
}

double DoubleExtensions::Pow(double val, int pow) {
    return RepeatedProduct(val, pow);
}

double DoubleExtensions::Clamp(double val, double min, double max) {
    return val < min ? min : val > max ? max : val;
}

std::string FloatExtensions::AbbrivateNum(float num) {
    const double whole = std::floor(num);
    const int fitted = SaturatingCast<int>(whole);
    // The comparison fails when the cast had to saturate, so 3e9 takes the double version and
    // gives "3.00b".
    return fitted == whole ? IntegerExtensions::AbbrivateNum(fitted) : DoubleExtensions::AbbrivateNum(whole);
}

std::string FloatExtensions::ToIntString(float num) {
    return WholeNumberText(num);
}

float FloatExtensions::Pow(float val, int pow) {
    return RepeatedProduct(val, pow);
}

double FloatExtensions::Lerp(float t, double start, double end) {
    return Quorvane::Lerp(start, end, Clamp01(t));
}

bool FloatExtensions::Between(float x, float min, float max, bool inclusive) {
    // Sorting the bounds lets callers give them in either order; the integer version takes them as
    // given.
    return IsBetween(x, std::min(min, max), std::max(min, max), inclusive);
}

bool FloatExtensions::RandomChance(float numerator, float denominator) {
    return numerator >= Random::Shared().Range(0.0f, denominator);
}

bool FloatExtensions::IsClockwise(float angle1, float angle2) {
    // True when the short way from angle1 to angle2 is an increase: from 350 to 10 the difference
    // of -340 wraps to 20.
    return ToAngle180(angle2 - angle1) > 0;
}

float FloatExtensions::ToAngle180(float angle) {
    return IntoTurn(angle, -180);
}

float FloatExtensions::ToAngle360(float angle) {
    return IntoTurn(angle, 0);
}

Vector2 FloatExtensions::DegreeToDirection(float deg) {
    // A unit vector: 0 degrees points along x and 90 along y.
    return {std::cos(glm::radians(deg)), std::sin(glm::radians(deg))};
}

std::string IntegerExtensions::AbbrivateNum(int num) {
    if (num < 1000)
        return std::to_string(num);
    constexpr float LogOfThousand = 6.9077554f;
    const auto value = static_cast<float>(num);
    const int thousands = static_cast<int>(std::log(value) / LogOfThousand);
    // Nothing is cut to four characters here, so 12500 gives "12.50k" where the double version
    // gives "12.5k".
    return FormatNumber(value / RepeatedProduct(1000.0f, thousands), "0.00", Culture::Current()) + Suffix(thousands);
}

std::string IntegerExtensions::AbbrivateNum(std::uint64_t num) {
    return DoubleExtensions::AbbrivateNum(static_cast<double>(num));
}

int IntegerExtensions::Pow(int val, int pow) {
    // Multiplying as unsigned makes an overflow wrap, where signed overflow would be undefined.
    // Negative bases still work: -3 to the power 3 gives -27.
    return static_cast<int>(RepeatedProduct(static_cast<unsigned>(val), pow));
}

bool IntegerExtensions::Between(int x, int min, int max, bool inclusive) {
    return IsBetween(x, min, max, inclusive);
}

std::vector<int> IntegerExtensions::AddRange(std::span<const int> a, std::span<const int> b) {
    std::vector<int> both(a.begin(), a.end());
    both.insert(both.end(), b.begin(), b.end());
    return both;
}

Color IntegerExtensions::ToColor(std::uint32_t colorCode) {
    return Color32::FromRgba(colorCode).ToColor();
}

Color IntegerExtensions::ToColor(std::int32_t colorCode) {
    // The cast keeps the bits, so -1 is read as 0xFFFFFFFF.
    return ToColor(static_cast<std::uint32_t>(colorCode));
}

std::string IntegerExtensions::GetOrderText(int index) {
    const int lastTwo = index % 100;
    // The teens take "th" whatever their last digit, so 111 gives "111th" but 121 gives "121st".
    const int last = lastTwo > 10 && lastTwo < 20 ? 0 : lastTwo % 10;
    return std::to_string(index) + (last == 1 ? "st" : last == 2 ? "nd" : last == 3 ? "rd" : "th");
}

} // namespace Quorvane::Extensions
