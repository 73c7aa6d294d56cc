/*
 * Finds a region for a currency code and writes amounts and symbols by a culture's region. The
 * search tries the country that the code itself suggests, then goes through ICU's locales.
 */
#include "Engine/Text/Currencies.h"

#include "Engine/Text/Numbers.h"
#include "Engine/Text/Private/Icu.h"

#include <unicode/dcfmtsym.h>
#include <unicode/numfmt.h>
#include <unicode/ucurr.h>

#include <algorithm>
#include <span>

namespace Quorvane::Currencies {
namespace {

// A locale without a country never counts, because ToCulture needs one for the name. The buffer
// holds the three letters and a terminating zero.
bool Uses(const icu::Locale& locale, std::string_view code) {
    UErrorCode status = U_ZERO_ERROR;
    char16_t used[4] = {};
    ucurr_forLocale(locale.getName(), used, std::size(used), &status);
    return U_SUCCESS(status) && *locale.getCountry() && std::ranges::equal(std::u16string_view(used, 3), code);
}

// Leaves out the script that addLikelySubtags fills in, so "en-Latn-US" becomes "en-US".
Culture ToCulture(const icu::Locale& locale) {
    return Culture(fmt::format("{}-{}", locale.getLanguage(), locale.getCountry()));
}

} // namespace

std::optional<Culture> CultureOf(std::string_view code) {
    constexpr std::string_view NoCurrency = "XXX";
    if (code.size() != 3 || code == NoCurrency)
        return std::nullopt;

    UErrorCode status = U_ZERO_ERROR;
    // A code usually starts with its country: "USD" gives "US", to which ICU adds English. "EU" is
    // no country, so the euro is sent to Germany.
    icu::Locale home("und", code == "EUR" ? "DE" : std::string(code.substr(0, 2)).c_str());
    home.addLikelySubtags(status);
    if (U_SUCCESS(status) && Uses(home, code))
        return ToCulture(home);

    // Codes such as "XOF" get here, since "XO" is no country. The first match in ICU's order wins.
    std::int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    for (const icu::Locale& locale : std::span(locales, count)) {
        if (Uses(locale, code))
            return ToCulture(locale);
    }
    return std::nullopt;
}

std::string SymbolOf(const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::DecimalFormatSymbols symbols(Icu::LocaleOf(culture), status);
    return Icu::ToUtf8(symbols.getSymbol(icu::DecimalFormatSymbols::kCurrencySymbol));
}

std::string Format(double amount, const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::NumberFormat> format(
        icu::NumberFormat::createCurrencyInstance(Icu::LocaleOf(culture), status));
    // Without a currency format the amount is still written, as a plain number.
    if (U_FAILURE(status))
        return FormatNumber(amount, "N2", culture);
    // ICU rounds half to even by default, which would turn 2.5 yen into 2. This mode gives 3, and
    // -3 for -2.5.
    format->setRoundingMode(icu::NumberFormat::kRoundHalfUp);
    icu::UnicodeString text;
    return Icu::ToUtf8(format->format(amount, text));
}

} // namespace Quorvane::Currencies
