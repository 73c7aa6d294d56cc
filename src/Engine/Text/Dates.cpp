/*
 * Writes and reads dates through ICU patterns and converts between DateTime and Unix seconds.
 * Short format names are expanded into a pattern for the culture, and DateFormat applies it in the
 * chosen zone. Exact parsing tries one pattern and checks it by writing the date back; free
 * parsing tries a list of usual ones, where the first that fits wins. ICU counts in milliseconds,
 * so anything finer is lost on the way through it.
 */
#include "Engine/Text/Dates.h"

#include "Engine/Text/Private/Icu.h"
#include "Engine/Text/Strings.h"

#include <fmt/format.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>

#include <algorithm>
#include <cmath>
#include <ctime>
#include <vector>

namespace Quorvane {
namespace {

using std::chrono::milliseconds;

// In milliseconds, as ICU counts. Two-digit years fall into the hundred years from here: "50" is
// 1950 and "49" is 2049.
constexpr UDate StartOf1950 = -631'152'000'000.0;
// In bytes of UTF-8. ParseDate may try 233 patterns on a text, so long ones are turned away before
// the first.
constexpr std::size_t LongestDate = 100;

/// The culture's way to write the fields of a skeleton such as "yMd".
std::string PatternFor(std::string_view skeleton, const Culture& culture) {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(Icu::LocaleOf(culture), status));
    if (U_FAILURE(status))
        return {};
    // Nobody types a narrow no-break space, and few fonts have one.
    return Strings::ReplaceAll(Icu::ToUtf8(generator->getBestPattern(Icu::From(skeleton), status)), "\u202F", " ");
}

// The names "o", "d", "g" and "G" are taken before ICU sees them, so a lone "d" is the short date
// and not the day of the month. An empty format means "G", and any other text is used as an ICU
// pattern as it stands.
std::string Expand(std::string_view format, const Culture& culture) {
    const bool invariant = culture.IsInvariant();
    // The same for all cultures. XXX writes the offset as "+02:00", or as "Z" when it is zero.
    if (format == "o")
        return "yyyy-MM-dd'T'HH:mm:ss.SSSXXX";
    if (format == "d")
        return invariant ? "MM/dd/yyyy" : PatternFor("yMd", culture);
    if (format == "g")
        return Expand("d", culture) + " " + (invariant ? "HH:mm" : PatternFor("jm", culture));
    if (format == "G" || format.empty())
        return Expand("d", culture) + " " + (invariant ? "HH:mm:ss" : PatternFor("jms", culture));
    return std::string(format);
}

class DateFormat {
public:
    DateFormat(const Culture& culture, TimeZone zone) : _format({}, Icu::LocaleOf(culture), _status), _zone(zone) {
        if (U_FAILURE(_status))
            return;
        // A strict calendar refuses 30 February instead of rolling it over into March.
        _format.setLenient(false);
        _format.set2DigitYearStart(StartOf1950, _status);
    }

    // Gives an empty text if ICU could not set up the format. Rounding down keeps times before
    // 1970 in order: one microsecond before it becomes -1 ms, not 0.
    std::string Write(DateTime time, std::string_view pattern) {
        icu::UnicodeString text;
        if (Use(pattern))
            _format.format(static_cast<UDate>(floor<milliseconds>(time.time_since_epoch()).count()), text);
        return Icu::ToUtf8(text);
    }

    std::optional<DateTime> Read(std::string_view text, std::string_view pattern) {
        // An empty text must be refused here: a failed parse leaves the position at 0, which would
        // equal its length and pass the test below.
        if (text.empty() || text.size() > LongestDate || !Use(pattern))
            return std::nullopt;
        const icu::UnicodeString wide = Icu::From(text);
        icu::ParsePosition position;
        const UDate date = _format.parse(wide, position);
        // The furthest date that DateTime can hold, in milliseconds. Anything beyond it is refused
        // before the conversion could overflow.
        constexpr auto Reach = static_cast<UDate>(floor<milliseconds>(DateTime::duration::max()).count());
        // The pattern must use up the whole text, so "2024-01-05 x" does not pass as a date. The
        // comparison is negated so that a NaN fails it too.
        if (position.getIndex() != wide.length() || !(std::abs(date) < Reach))
            return std::nullopt;
        return DateTime(milliseconds(static_cast<std::int64_t>(date)));
    }

private:
    // Has to run before each use of the format, as it sets both the pattern and the zone.
    bool Use(std::string_view pattern) {
        if (U_FAILURE(_status))
            return false;
        _format.applyPattern(Icu::From(pattern));
        // The format takes ownership of the zone. ICU's GMT object is shared and has to be cloned,
        // while the host zone comes as a new object.
        _format.adoptTimeZone(_zone == TimeZone::Utc ? icu::TimeZone::getGMT()->clone()
                                                     : icu::TimeZone::detectHostTimeZone());
        return true;
    }

    // Must stay declared before _format, whose constructor already writes to it.
    UErrorCode _status = U_ZERO_ERROR;
    icu::SimpleDateFormat _format;
    TimeZone _zone;
};

// The order is the priority: year-first forms, then the culture's own, then day-first forms with
// month names. Eight dates stand alone, and five times with five offsets each follow every date
// and the "T" form, which makes 8 + 25 * 9 = 233 patterns.
std::vector<std::string> UsualPatterns(const Culture& culture) {
    std::vector<std::string> dates = {"y-M-d", "y/M/d"};
    for (const char* skeleton : {"yMd", "yMMMd", "yMMMMd"})
        dates.push_back(PatternFor(skeleton, culture));
    dates.insert(dates.end(), {"d MMM y", "d MMMM y", "EEE, d MMM y"});

    std::vector<std::string> times = {"H:mm", "H:mm:ss", "H:mm:ss.S", PatternFor("jm", culture),
                                      PatternFor("jms", culture)};
    std::vector<std::string> patterns = dates;
    for (const std::string& time : times) {
        for (const char* offset : {"", "XXX", "XX", " XXX", " 'GMT'"}) {
            patterns.push_back(fmt::format("y-M-d'T'{}{}", time, offset));
            for (const std::string& date : dates)
                patterns.push_back(fmt::format("{} {}{}", date, time, offset));
        }
    }
    return patterns;
}

} // namespace

std::string FormatDate(DateTime time, std::string_view format, const Culture& culture, TimeZone zone) {
    return DateFormat(culture, zone).Write(time, Expand(format, culture));
}

// For "yyyy-MM-dd" ICU would also read "2024-1-5", but writing that date gives "2024-01-05", so
// the text is refused. Letter case may differ.
std::optional<DateTime> ParseDateExact(std::string_view text, std::string_view format, const Culture& culture,
                                       TimeZone zone) {
    DateFormat dateFormat(culture, zone);
    const std::string pattern = Expand(format, culture);
    const std::optional<DateTime> time = dateFormat.Read(text, pattern);
    // Even a strict ICU takes any number of digits for a field, so the text must also be what the pattern writes.
    return time && Strings::EqualsIgnoringCase(dateFormat.Write(*time, pattern), text) ? time : std::nullopt;
}

std::optional<DateTime> ParseDate(std::string_view text, const Culture& culture, TimeZone zone) {
    text = Strings::Trim(text);
    DateFormat dateFormat(culture, zone);
    // A pattern that starts with the year needs four digits or more at the start of the text.
    // "1/2/03" has its first other character at index 1 and skips those patterns; "2024-1-5" has
    // it at 4 and tries them.
    for (const std::string& pattern : UsualPatterns(culture)) {
        // "1/2/03" is not meant year first.
        if (pattern.starts_with('y') && text.find_first_not_of("0123456789") < 4)
            continue;
        if (const std::optional<DateTime> time = dateFormat.Read(text, pattern))
            return time;
    }
    return std::nullopt;
}

// The offset in force at that time, so summer and winter can differ; it is positive east of
// Greenwich.
std::chrono::seconds LocalUtcOffset(DateTime time) {
    const std::time_t seconds = ToUnixSeconds(time);
    std::tm local{};
    // localtime_r need not look at the TZ setting by itself, so it is read here.
    tzset();
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

DateTime FromUnixSeconds(double seconds) {
    constexpr std::int64_t Reach = floor<std::chrono::seconds>(DateTime::duration::max()).count();
    const auto whole = SaturatingCast<std::int64_t>(seconds);
    // Values at or past the limit become the last or first DateTime, as the sum below would
    // overflow. Stopping at the limit itself leaves room for the fraction.
    if (whole >= Reach || whole <= -Reach)
        return whole > 0 ? DateTime::max() : DateTime::min();
    const auto micros = SaturatingCast<std::int64_t>(std::round((seconds - static_cast<double>(whole)) * 1e6));
    return DateTime(std::chrono::seconds(whole) + std::chrono::microseconds(micros));
}

// Drops the fraction towards zero, so half a second before 1970 gives 0, not -1.
std::int64_t ToUnixSeconds(DateTime time) {
    return duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

} // namespace Quorvane
