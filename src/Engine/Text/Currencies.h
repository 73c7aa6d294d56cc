// Money as the people who pay with it write it. Currencies are named by their ISO 4217 codes, in capitals.
#pragma once

#include "Engine/Text/Culture.h"

#include <optional>
#include <string>
#include <string_view>

namespace Quorvane::Currencies {

/// A culture whose region uses the currency: that of its home region where the code names one ("USD" gives "en-US"),
/// else the first by name. Nothing when no region uses it.
std::optional<Culture> CultureOf(std::string_view code);

/// The symbol of the currency of the culture's region.
std::string SymbolOf(const Culture& culture);
/// An amount of the currency of the culture's region, rounded half away from zero to its usual decimals.
std::string Format(double amount, const Culture& culture);

} // namespace Quorvane::Currencies
