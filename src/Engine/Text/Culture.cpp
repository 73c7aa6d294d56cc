/*
 * Turns a culture's name into ICU locales and answers questions of number signs and letter case
 * with them. Names are normalised once, in the constructor, and the empty name stands for the
 * invariant culture throughout. Number signs are loaded on first use and shared by the copies of a
 * culture.
 */
#include "Engine/Text/Culture.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Text/Private/Icu.h"
#include "Engine/Text/Strings.h"
#include "Engine/Text/Utf8.h"

#include <unicode/dcfmtsym.h>
#include <unicode/uchar.h>

#include <cstdlib>
#include <mutex>

namespace Quorvane {
namespace {

// Cuts off the encoding and modifier: "de_CH.UTF-8" becomes "de-CH", and "C.UTF-8" becomes the
// empty name.
std::string ToLanguageTag(std::string_view name) {
    name = name.substr(0, name.find_first_of(".@"));
    return name == "C" || name == "POSIX" ? "" : Strings::ReplaceAll(name, "_", "-");
}

// Falls back to the point and comma of NumberSymbols when ICU fails.
NumberSymbols LoadSymbols(const Culture& culture) {
    using Symbols = icu::DecimalFormatSymbols;
    UErrorCode status = U_ZERO_ERROR;
    const Symbols symbols(Icu::LocaleOf(culture), status);
    if (U_FAILURE(status))
        return {};
    return {Icu::ToUtf8(symbols.getSymbol(Symbols::kDecimalSeparatorSymbol)),
            Icu::ToUtf8(symbols.getSymbol(Symbols::kGroupingSeparatorSymbol))};
}

} // namespace

// Forces Western digits and the Gregorian calendar, whatever the region's habit. ICU calls do
// nothing once the status holds a failure, so one test at the end covers all three.
icu::Locale Icu::LocaleOf(const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale locale = icu::Locale::forLanguageTag(culture.Name(), status);
    locale.setKeywordValue("numbers", "latn", status);
    locale.setKeywordValue("calendar", "gregorian", status);
    return U_FAILURE(status) || culture.IsInvariant() ? icu::Locale("en") : locale;
}

// A once_flag can be neither copied nor moved, so it sits behind the pointer that copies share,
// and one load serves them all.
struct Culture::LazySymbols {
    std::once_flag loaded;
    NumberSymbols value;
};

Culture::Culture(std::string_view name)
    : _name(ToLanguageTag(name)), _symbols(_name.empty() ? nullptr : std::make_shared<LazySymbols>()) {}

Culture Culture::Current() {
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? runtime->Get<Culture>() : Invariant();
}

// The first variable that is set and not empty decides alone. With LC_ALL=C and LANG=de_DE the
// result is "en-US", not German.
Culture Culture::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value)
            continue;
        if (Culture named(value); !named.IsInvariant())
            return named;
        break;
    }
    return Culture("en-US");
}

// The invariant culture and "en-US" use the defaults of NumberSymbols and never touch ICU.
const NumberSymbols& Culture::Symbols() const {
    static const NumberSymbols english;
    if (!_symbols || _name == "en-US")
        return english;
    std::call_once(_symbols->loaded, [this] { _symbols->value = LoadSymbols(*this); });
    return _symbols->value;
}

// Converts the text as a whole by the language's rules, so its length can change: the upper case
// of "ß" is "SS".
std::string Culture::ToLower(std::string_view text) const {
    return Icu::ToUtf8(Icu::From(text).toLower(Icu::LocaleOf(*this)));
}

std::string Culture::ToUpper(std::string_view text) const {
    return Icu::ToUtf8(Icu::From(text).toUpper(Icu::LocaleOf(*this)));
}

// Folds one code point to one code point, so "ß" does not match "ss". In Turkish and Azeri "I"
// folds to "ı" and "İ" to "i"; elsewhere "I" folds to "i".
std::string Culture::FoldCase(std::string_view text) const {
    const std::uint32_t options = HasDotlessI() ? U_FOLD_CASE_EXCLUDE_SPECIAL_I : U_FOLD_CASE_DEFAULT;
    std::string folded;
    for (std::size_t position = 0; position < text.size();)
        Utf8::Append(folded, u_foldCase(static_cast<UChar32>(Utf8::Next(text, position)), options));
    return folded;
}

bool Culture::EqualsIgnoringCase(std::string_view a, std::string_view b) const {
    return HasDotlessI() ? FoldCase(a) == FoldCase(b) : Strings::EqualsIgnoringCase(a, b);
}

// Looks at the language alone: "tr-TR" and "tr" both count.
bool Culture::HasDotlessI() const {
    const std::string_view language = std::string_view(_name).substr(0, _name.find('-'));
    return language == "tr" || language == "az";
}

} // namespace Quorvane
