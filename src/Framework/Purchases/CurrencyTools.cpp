#include "Framework/Purchases/CurrencyTools.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Text/Currencies.h"
#include "Engine/Text/Dates.h"
#include "Engine/Time/Time.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace Quorvane::Framework::CurrencyTools {
namespace {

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

double TruncateDecimal(double value, int precision) {
    const double factor = std::pow(10.0, precision);
    const double scaled = value * factor;
    // 0.29 is 28.999... hundredths in binary: a product that is a whole number but for rounding counts as one.
    const double nearest = std::round(scaled);
    const bool whole = std::abs(scaled - nearest) <= 1e-9 * std::max(1.0, std::abs(scaled));
    return (whole ? nearest : std::trunc(scaled)) / factor;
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
    if (seconds < 60)
        return "just now";
    if (seconds < 3600)
        return FormatTimeSpan(whole(seconds / 60), "minute");
    if (seconds < 86400)
        return FormatTimeSpan(whole(seconds / 3600), "hour");
    if (days < 7)
        return FormatTimeSpan(whole(days), "day");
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
