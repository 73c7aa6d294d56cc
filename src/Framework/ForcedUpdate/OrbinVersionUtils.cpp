/*
 * Turns each version text into a list of integers and compares the lists from the left. Pieces
 * removes the internal mark and cuts the text at the dots; ParsePiece strips blanks, parentheses,
 * currency sign and number sign from a piece, and ParseMagnitude reads the digits and exponent
 * that remain. A piece that fails to parse becomes 0 instead of failing the comparison.
 * IsEqualVersion uses none of this and compares the plain texts.
 */
#include "Framework/ForcedUpdate/OrbinVersionUtils.h"

#include <cctype>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace Quorvane::Framework::OrbinVersionUtils {
namespace {

constexpr std::string_view InternalSuffix = "_internal";
constexpr std::string_view CurrencySign = "\xC2\xA4"; // The invariant culture's.

bool IsBlank(char c) {
    // The cast is needed because isspace is undefined for negative values, which a plain char
    // above 127 may have.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Changes the text only on a match, and then also drops the blanks that the prefix leaves behind.
// TakeSuffix does the same at the other end.
bool TakePrefix(std::string_view& text, std::string_view prefix) {
    if (!text.starts_with(prefix))
        return false;
    text = Trimmed(text.substr(prefix.size()));
    return true;
}

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
    if (!text.ends_with(suffix))
        return false;
    text = Trimmed(text.substr(0, text.size() - suffix.size()));
    return true;
}

/// Digits with group separators between them, then an optional exponent. Bounded, so that no text can overflow.
std::optional<std::int64_t> ParseMagnitude(std::string_view text) {
    // 2147483648, one more than the largest 32-bit integer. Capping at it keeps the next
    // multiplication by ten well within 64 bits, however long the text is.
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t mantissa = 0;
    std::size_t at = 0;
    bool digits = false;
    // A comma counts only after the first digit and is passed over without a check of group sizes:
    // "1,234" gives 1234, and so does "12,34", while ",1" has no leading digit and fails.
    for (; at < text.size() && (IsDigit(text[at]) || (digits && text[at] == ',')); ++at) {
        if (text[at] == ',')
            continue;
        digits = true;
        mantissa = std::min(mantissa * 10 + (text[at] - '0'), Limit);
    }
    if (!digits)
        return std::nullopt;
    if (at == text.size())
        return mantissa;
    if (text[at] != 'e' && text[at] != 'E')
        return std::nullopt;
    std::string_view exponentText = text.substr(at + 1);
    const bool negative = exponentText.starts_with('-');
    if (negative || exponentText.starts_with('+'))
        exponentText.remove_prefix(1);
    if (exponentText.empty())
        return std::nullopt;
    int exponent = 0;
    for (const char c : exponentText) {
        if (!IsDigit(c))
            return std::nullopt;
        // Capped at 100, which keeps both this integer and the loop below small.
        exponent = std::min(exponent * 10 + (c - '0'), 100);
    }
    // Applies the exponent one decimal place at a time. "15e1" gives 150 and "150e-1" gives 15,
    // but "15e-1" would leave a fraction and is refused. A zero mantissa needs no steps.
    for (int step = 0; step < exponent && mantissa != 0; ++step) {
        if (negative && mantissa % 10 != 0)
            return std::nullopt;
        mantissa = negative ? mantissa / 10 : std::min(mantissa * 10, Limit);
    }
    return mantissa;
}

/// '+' or '-' taken from the front or the back, with the blanks beside it; 0 when there is none.
char TakeSign(std::string_view& text, bool front) {
    for (const char sign : {'+', '-'}) {
        const std::string_view mark(&sign, 1);
        if (front ? TakePrefix(text, mark) : TakeSuffix(text, mark))
            return sign;
    }
    return 0;
}

/// A 32-bit integer as the most permissive number style reads it: blanks around it, a sign before or after it or
/// parentheses, the currency sign, group separators and an exponent. Nothing when it does not parse.
std::optional<std::int32_t> ParsePiece(std::string_view text) {
    text = Trimmed(text);
    // The length test keeps a single parenthesis from counting as both. A pair means a negative
    // number, so "(5)" gives -5.
    const bool parenthesized = text.size() >= 2 && text.starts_with('(') && text.ends_with(')');
    if (parenthesized)
        text = Trimmed(text.substr(1, text.size() - 2));
    // The currency sign may stand outside the number sign or inside it, so it is looked for before
    // and after the sign is taken. The suffix is tried only when the prefix does not match.
    TakePrefix(text, CurrencySign) || TakeSuffix(text, CurrencySign);
    char sign = TakeSign(text, true);
    // The back is tried only when the front has no sign. In "+5-" the last character therefore
    // remains, and ParseMagnitude refuses it.
    if (sign == 0)
        sign = TakeSign(text, false);
    TakePrefix(text, CurrencySign) || TakeSuffix(text, CurrencySign);
    // Parentheses already make the number negative, so "(-5)" is refused.
    if (parenthesized && sign != 0)
        return std::nullopt;
    const std::optional<std::int64_t> magnitude = ParseMagnitude(text);
    if (!magnitude)
        return std::nullopt;
    // Negated in 64 bits, where the magnitude 2147483648 fits with either sign. As a positive
    // value it then fails the range test.
    const std::int64_t value = parenthesized || sign == '-' ? -*magnitude : *magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::vector<std::int32_t> Pieces(std::string_view version) {
    std::string text(version);
    // Each search starts from the beginning, so the mark goes wherever it stands and however
    // often. "2.0_internal" becomes "2.0" and gives the pieces 2 and 0.
    for (std::size_t at = text.find(InternalSuffix); at != std::string::npos; at = text.find(InternalSuffix))
        text.erase(at, InternalSuffix.size());
    std::vector<std::int32_t> pieces;
    // A view into the local text, which must not change from here on.
    std::string_view rest = text;
    while (true) {
        const std::size_t dot = rest.find('.');
        // Without a further dot the count is npos, and the rest of the text is the last piece.
        // "1." therefore ends in an empty piece, which counts 0.
        pieces.push_back(ParsePiece(rest.substr(0, dot)).value_or(0));
        if (dot == std::string_view::npos)
            return pieces;
        rest.remove_prefix(dot + 1);
    }
}

} // namespace

int CompareVersions(std::string_view a, std::string_view b) {
    if (a.empty() || b.empty())
        return 0;
    const std::vector<std::int32_t> left = Pieces(a);
    const std::vector<std::int32_t> right = Pieces(b);
    // The first difference decides, by number and not by text: "1.10.2" against "1.9" is equal at
    // 1, then 10 is greater than 9, so the result is 1.
    for (std::size_t at = 0; at < std::max(left.size(), right.size()); ++at) {
        const std::int32_t l = at < left.size() ? left[at] : 0;
        const std::int32_t r = at < right.size() ? right[at] : 0;
        if (l != r)
            return l < r ? -1 : 1;
    }
    return 0;
}

bool IsEqualVersion(std::optional<std::string_view> a, std::optional<std::string_view> b) {
    // No piece is parsed, so "1.2" and "1.2.0" differ here although CompareVersions gives 0. An
    // absent text also differs from an empty one.
    return a == b;
}

} // namespace Quorvane::Framework::OrbinVersionUtils
