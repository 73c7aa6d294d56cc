// The habits of a language and region: number signs, letter case and, through Dates.h, dates.
//
// A culture is a cheap value. Making one reads no locale data; that happens on the first use that needs it, and never
// for the numbers of the invariant culture.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Quorvane {

struct NumberSymbols {
    std::string decimal = ".";
    std::string group = ",";
};

class Culture {
public:
    /// `name` is a language tag ("de-CH") or a POSIX locale name ("de_CH.UTF-8"). "", "C" and "POSIX" name the
    /// invariant culture.
    explicit Culture(std::string_view name);

    /// The player's: that of the running engine, which also injects it. The invariant one where no engine runs.
    static Culture Current();
    /// The same everywhere: for text that programs read.
    static Culture Invariant() { return {}; }
    /// From LC_ALL, LC_MESSAGES or LANG, and "en-US" where they name no language.
    static Culture FromEnvironment();

    /// The language tag; empty for the invariant culture.
    const std::string& Name() const { return _name; }
    bool IsInvariant() const { return _name.empty(); }

    const NumberSymbols& Symbols() const;

    std::string ToLower(std::string_view text) const;
    std::string ToUpper(std::string_view text) const;
    /// A key that is the same for all texts that differ only in case.
    std::string FoldCase(std::string_view text) const;
    bool EqualsIgnoringCase(std::string_view a, std::string_view b) const;

private:
    struct LazySymbols;

    Culture() = default;
    bool HasDotlessI() const;

    std::string _name;
    std::shared_ptr<LazySymbols> _symbols; // Shared by copies; null for the invariant culture.
};

} // namespace Quorvane
