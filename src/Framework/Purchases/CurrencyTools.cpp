/*
 * Turns currency codes, amounts and dated news into display text, keeping no state between calls.
 * Currency functions look up a culture by code and let it supply the symbol or the format.
 * Relative times run from ParseNewsDate through the elapsed seconds to FormatTimeSpan, with an
 * unreadable date ending as an empty text.
 */
#include "Framework/Purchases/CurrencyTools.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Text/Currencies.h"
#include "Engine/Text/Dates.h"
#include "Engine/Time/Time.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Quorvane::Framework::CurrencyTools {
namespace {

// Tried in this order; the first format that fits the text wins.
constexpr std::array NewsDateFormats = {"dd.MM.yy HH:mm", "dd.MM.yy", "dd.MM.yyyy HH:mm", "dd.MM.yyyy"};

std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

} // namespace

std::optional<std::string> TryGetCurrencySymbol(std::string_view isoCode) {
    // Lower-case letters are refused here, so "usd" gives nothing, while FormatCurrency raises the
    // code to capitals first.
    if (isoCode.empty() || Upper(isoCode) != isoCode)
        return std::nullopt;
    const std::optional<Culture> culture = Currencies::CultureOf(isoCode);
    if (!culture)
        return std::nullopt;
    return Currencies::SymbolOf(*culture);
}

std::string FormatCurrency(double amount, std::string_view isoCode) {
    if (const std::optional<Culture> culture = Currencies::CultureOf(Upper(isoCode)))
        return Currencies::Format(amount, *culture);
    return fmt::format("{:.2f}", amount);
}

// The cut is made on the shortest decimal text that reads back as the value, which is the amount that was meant:
// 0.29 is held as 0.28999... in binary, and a cut in binary would make it 0.28.
double TruncateDecimal(double value, int precision) {
    if (!std::isfinite(value))
        return value;
    std::array<char, 400> buffer{}; // The longest fixed text of a double has 309 digits before the point.
    char* end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed).ptr;
    std::string digits(buffer.data(), end);
    // A whole number has no point, so its end stands in for one.
    const std::size_t point = std::min(digits.find('.'), digits.size());
    if (precision >= 0) {
        // With precision 2, "12.349" has its point at 2 and keeps 5 characters, "12.34". The
        // minimum stops resize from padding a shorter text.
        digits.resize(std::min(digits.size(), point + 1 + static_cast<std::size_t>(precision)));
    } else {
        digits.resize(point);
        const std::size_t first = digits.starts_with('-') ? 1 : 0;
        // With precision -2, "-1234" has point 5 and first 1, so kept is 3 and the result "-1200".
        // The inner minimum spares the sign when more digits are asked for than exist.
        const std::size_t kept = point - std::min(point - first, static_cast<std::size_t>(-precision));
        std::fill(digits.begin() + static_cast<std::ptrdiff_t>(kept), digits.end(), '0');
    }
    double truncated = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), truncated);
    return truncated;
}

std::optional<DateTime> ParseNewsDate(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
        return std::nullopt;
    for (const char* format : NewsDateFormats)
        if (auto date = ParseDateExact(text, format, Culture::Invariant(), TimeZone::Local))
            return date;
    return std::nullopt;
}

std::string GetRelativeTime(std::string_view text) {
    return GetRelativeTime(text, Runtime::Current().GetTime().UtcNow());
}

std::string GetRelativeTime(std::string_view text, DateTime now) {
    const std::optional<DateTime> date = ParseNewsDate(text);
    if (!date)
        return {};
    const double seconds = std::chrono::duration<double>(now - *date).count();
    const auto whole = [](double value) { return static_cast<int>(std::trunc(value)); };
    const double days = seconds / 86400;
    // A date still to come gives negative seconds and also ends here.
    if (seconds < 60)
        return "just now";
    if (seconds < 3600)
        return FormatTimeSpan(whole(seconds / 60), "minute");
    if (seconds < 86400)
        return FormatTimeSpan(whole(seconds / 3600), "hour");
    if (days < 7)
        return FormatTimeSpan(whole(days), "day");
    // Whole days are divided as integers: 29 days make 4 weeks, 30 make 1 month, and 364 still
    // make 12 months.
    if (days < 30)
        return FormatTimeSpan(whole(days) / 7, "week");
    if (days < 365)
        return FormatTimeSpan(whole(days) / 30, "month");
    return FormatTimeSpan(whole(days) / 365, "year");
}

std::string FormatTimeSpan(int value, std::string_view unit) {
    return fmt::format("{0} {1}{2} ago", value, unit, value >= 2 ? "s" : "");
}

} // namespace Quorvane::Framework::CurrencyTools
