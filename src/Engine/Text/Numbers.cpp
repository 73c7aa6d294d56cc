/*
 * Writes numbers with a culture's symbols and reads them back. For output a value becomes a
 * Decimal, a string of digits with the position of its point; LayoutOf turns the format into a
 * Layout, and Write rounds the digits and sets them out by it, while reals without a layout go
 * through WriteShortest. For input TakeSign strips signs and currency, and ReadWhole must then use
 * up all that is left.
 */
#include "Engine/Text/Numbers.h"

#include "Engine/Text/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Quorvane {
namespace {

constexpr int MaxPrecision = 99;

// Succeeds only if every character is used. std::from_chars takes a leading minus but neither a
// plus nor white space, so those must be gone before.
template <class T>
std::optional<T> ReadWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

/// The value 0.`digits` times ten to the power `point`. Zero has no digits.
struct Decimal {
    bool negative = false;
    std::string digits;
    int point = 0;

    static Decimal FromInteger(std::string_view text) {
        const bool negative = text.starts_with('-');
        text.remove_prefix(negative);
        Decimal result{negative, std::string(text), static_cast<int>(text.size())};
        result.DropTrailingZeros();
        return result;
    }

    // 1234.5 is written as "1.2345e+03", which gives the digits 12345 and the point 3 + 1 = 4. A
    // float is converted in its own type, so 0.1f gives the single digit 1.
    static Decimal FromFinite(std::floating_point auto value) {
        char buffer[32];
        const char* end = std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
        const std::string_view text(buffer, end);
        const std::size_t e = text.find('e');
        Decimal result{value < 0, Strings::ReplaceAll(text.substr(0, e), ".", ""),
                       *ParseInteger(text.substr(e + 1)) + 1};
        result.DropTrailingZeros();
        return result;
    }

    int Count() const { return static_cast<int>(digits.size()); }
    // Positions outside the stored digits read as zeros, which lets Round and Write go past either
    // end.
    char At(int index) const { return index >= 0 && index < Count() ? digits[index] : '0'; }

    // A number left without digits is reset as a whole, so zero has no sign: -0.004 with two
    // decimals gives 0.00.
    void DropTrailingZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty())
            *this = {};
    }

    void Round(int decimals) {
        const int kept = point + decimals;
        // Must be read before the digits are cut. With two decimals 12.345 has its point at 2, so
        // four digits are kept and the fifth, a 5, rounds up.
        const bool up = At(kept) >= '5';
        digits.resize(std::clamp(kept, 0, Count()));
        if (up) {
            // Nines that carry turn into zeros and need not be stored. 9.99 with one decimal keeps
            // 99, loses both, and becomes the digit 1 with the point moved from 1 to 2, which is
            // 10.
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits = "0";
                ++point;
            }
            ++digits.back();
        }
        DropTrailingZeros();
    }
};

struct Layout {
    int leastWholeDigits = 1;
    int leastDecimals = 0;
    int mostDecimals = 0;
    bool grouped = false;
};

std::string Write(Decimal number, const Layout& layout, const Culture& culture) {
    number.Round(layout.mostDecimals);
    std::string text = number.negative ? "-" : "";
    // Counts down to the units at 1. Places above the number's own read as padding zeros, and a
    // group separator follows places 4, 7 and so on.
    for (int place = std::max(number.point, layout.leastWholeDigits); place > 0; --place) {
        text += number.At(number.point - place);
        if (layout.grouped && place > 1 && place % 3 == 1)
            text += culture.Symbols().group;
    }
    // The difference is negative for 1200, stored as 12 with the point at 4. For 0.05, the digit 5
    // with the point at -1, it is 2, and At supplies the zero.
    const int decimals = std::max(number.Count() - number.point, layout.leastDecimals);
    if (decimals > 0)
        text += culture.Symbols().decimal;
    for (int i = 0; i < decimals; ++i)
        text += number.At(number.point + i);
    return text;
}

// Plain for exponents from -4 to 14. Beyond them the point moves behind the first digit, so
// 0.00001 gives 1E-05.
std::string WriteShortest(Decimal number, const Culture& culture) {
    const Layout everyDigit{.mostDecimals = MaxPrecision};
    const int exponent = number.point - 1;
    if (exponent >= -4 && exponent < 15)
        return Write(std::move(number), everyDigit, culture);
    number.point = 1;
    return fmt::format("{}E{:+03}", Write(std::move(number), everyDigit, culture), exponent);
}

/// The number after the letter, if the format is one of `letters` and a sound number or none.
std::optional<int> PrecisionOf(std::string_view format, std::string_view letters, int usual) {
    if (format.empty() || letters.find(format[0]) == letters.npos)
        return std::nullopt;
    const std::optional<int> precision = format.size() == 1 ? usual : ReadWhole<int>(format.substr(1));
    // An empty optional compares below every number, so a failed read ends here too, as does
    // "F-1".
    return precision >= 0 && precision <= MaxPrecision ? precision : std::nullopt;
}

std::optional<Layout> LayoutOf(std::string_view format) {
    if (const std::optional<int> decimals = PrecisionOf(format, "Ff", 2))
        return Layout{1, *decimals, *decimals, false};
    if (const std::optional<int> decimals = PrecisionOf(format, "Nn", 2))
        return Layout{1, *decimals, *decimals, true};
    if (format.empty() || format.size() > MaxPrecision || format.find_first_not_of("0#,.") != format.npos)
        return std::nullopt;

    // "#,##0.00" splits into "#,##0" and ".00": at least one whole digit, exactly two decimals, in
    // groups. Without a 0 before the point, 0.5 loses its leading zero, and "#" turns zero into an
    // empty text.
    const std::string_view whole = format.substr(0, format.find('.'));
    const std::string_view fraction = format.substr(whole.size());
    const auto count = [](std::string_view part, char c) { return static_cast<int>(std::ranges::count(part, c)); };
    return Layout{count(whole, '0'), count(fraction, '0'), count(fraction, '0') + count(fraction, '#'),
                  count(whole, ',') > 0};
}

std::string FormatReal(std::floating_point auto value, std::string_view format, const Culture& culture) {
    // NaN and the infinities must leave first: FromFinite relies on an exponent, which their text
    // lacks.
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value < 0 ? "-Infinity" : "Infinity";
    const std::optional<Layout> layout = LayoutOf(format);
    return layout ? Write(Decimal::FromFinite(value), *layout, culture)
                  : WriteShortest(Decimal::FromFinite(value), culture);
}

/// Takes what surrounds the digits off `text`, and tells whether it made the number negative.
bool TakeSign(std::string_view& text, NumberStyle style) {
    const auto takeFront = [&](std::string_view part) {
        return text.starts_with(part) && (text = text.substr(part.size()), true);
    };
    // Trims what is left, so "5 -" gives "5". takeFront does not, so "- 5" keeps a space that the
    // callers refuse.
    const auto takeBack = [&](std::string_view part) {
        return text.ends_with(part) && (text = Strings::Trim(text.substr(0, text.size() - part.size())), true);
    };
    text = Strings::Trim(text);
    if (style == NumberStyle::Plain)
        return !takeFront("+") && takeFront("-");

    const auto takeEither = [&](std::string_view part) { return takeFront(part) || takeBack(part); };
    const bool hadCurrency = takeEither("¤");
    // The currency sign may stand outside the sign or parentheses or inside them, but is taken
    // only once. A parenthesis without its partner stays in the text, which then fails to parse.
    const bool negative = text.ends_with(')') ? takeFront("(") && takeBack(")") : !takeEither("+") && takeEither("-");
    if (!hadCurrency)
        takeEither("¤");
    return negative;
}

// Keeps a second minus, "inf" and "nan" away from std::from_chars, which accepts them for a
// double.
bool StartsWithDigit(std::string_view text) {
    return !text.empty() && text[0] >= '0' && text[0] <= '9';
}

} // namespace

std::string FormatNumber(double value, std::string_view format, const Culture& culture) {
    return FormatReal(value, format, culture);
}

std::string FormatNumber(float value, std::string_view format, const Culture& culture) {
    return FormatReal(value, format, culture);
}

std::string Detail::FormatInteger(std::string_view decimal, std::uint64_t bits, std::string_view format,
                                  const Culture& culture) {
    // Hexadecimal shows the bits and no sign, so a 32-bit -1 gives FFFFFFFF.
    if (const std::optional<int> width = PrecisionOf(format, "X", 1))
        return fmt::format("{:0{}X}", bits, *width);
    if (const std::optional<int> width = PrecisionOf(format, "x", 1))
        return fmt::format("{:0{}x}", bits, *width);
    const std::optional<int> width = PrecisionOf(format, "Dd", 1);
    // "D0" still asks for one digit, so zero is not left empty. The sign is not counted: -12 as
    // "D4" gives -0012.
    const Layout layout = width ? Layout{std::max(*width, 1)} : LayoutOf(format).value_or(Layout{});
    return Write(Decimal::FromInteger(decimal), layout, culture);
}

std::optional<double> ParseDouble(std::string_view text, const Culture& culture, NumberStyle style) {
    const bool negative = TakeSign(text, style);
    const NumberSymbols& symbols = culture.Symbols();
    if (!StartsWithDigit(text) && !text.starts_with(symbols.decimal))
        return std::nullopt;

    // Group separators are removed only before the decimal symbol; one after it makes the text
    // malformed. With "." for groups and "," for decimals, "1.234,5" becomes "1234.5".
    const std::size_t point = std::min(text.find(symbols.decimal), text.size());
    std::string plain = Strings::ReplaceAll(text.substr(0, point), symbols.group, "");
    if (point < text.size())
        plain.append(".").append(text.substr(point + symbols.decimal.size()));
    const std::optional<double> value = ReadWhole<double>(plain);
    return value && negative ? -*value : value;
}

std::optional<std::int64_t> Detail::ParseInt64(std::string_view text, NumberStyle style) {
    std::string_view digits = text;
    const bool negative = TakeSign(digits, style);
    if (StartsWithDigit(digits)) {
        // The minus is put back before reading, because the magnitude of the least 64-bit value
        // does not fit without it.
        if (const auto value = ReadWhole<std::int64_t>(fmt::format("{}{}", negative ? "-" : "", digits)))
            return value;
    }
    if (style == NumberStyle::Plain)
        return std::nullopt;

    // Above 2^53 doubles skip whole numbers, so the result might not be the one in the text. Up to
    // there a form such as "1e3" is taken as 1000.
    constexpr double LargestExact = 0x1p53;
    const std::optional<double> value = ParseDouble(text, Culture::Invariant(), style);
    if (!value || std::abs(*value) > LargestExact || std::trunc(*value) != *value)
        return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

} // namespace Quorvane
