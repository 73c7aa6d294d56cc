// Currency symbols and amounts for the shop, and "time ago" texts for dated news.
#pragma once

#include "Engine/Time/Clock.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::Framework::CurrencyTools {

/// The code in capitals, as ISO writes it; nothing for a code that no region uses.
std::optional<std::string> TryGetCurrencySymbol(std::string_view isoCode);
/// As a region that pays in that currency writes it, the code in any case; "0.00" when no region does.
std::string FormatCurrency(double amount, std::string_view isoCode);
/// Cut off towards zero after `precision` decimals.
double TruncateDecimal(double value, int precision);
/// A local time written "dd.MM.yy HH:mm", "dd.MM.yy", "dd.MM.yyyy HH:mm" or "dd.MM.yyyy".
std::optional<DateTime> ParseNewsDate(std::string_view text);
/// "just now", "5 minutes ago" and so on up to years; empty for a text that is no date. By the engine's clock.
std::string GetRelativeTime(std::string_view text);
std::string GetRelativeTime(std::string_view text, DateTime now);
/// "1 hour ago", "3 weeks ago".
std::string FormatTimeSpan(int value, std::string_view unit);

} // namespace Quorvane::Framework::CurrencyTools
