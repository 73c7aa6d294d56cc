// A step of the player's progress, as analytics reports it: two names, the kind of step, and numbers that go into its
// "progression value", a JSON array of {"key", "value"} items.
#pragma once

#include "Framework/Analytics/AnalyticsParameters.h"

#include <optional>

namespace Quorvane::Framework {

class ProgressionEvent {
public:
    virtual ~ProgressionEvent() = default;

    std::string progression01;
    /// Parts joined by '|' are the levels of the game-analytics progression.
    std::string progression02;
    /// The names of StartType and EndType choose the game-analytics status. When set, it prefixes every key of the
    /// progression value.
    std::optional<std::string> progressionType;
    /// In seconds.
    float duration = 0;
    int attempt = 1;
    AnalyticsParameters eventParams;

    /// Duration and attempt rounded to hundredths, then the numeric parameters; items of value 0 are left out.
    std::string ProgressionValue() const;
    /// In their order; the numeric ones as doubles.
    AnalyticsParameters NumericEventParams() const;
    AnalyticsParameters NonNumericEventParams() const;

    bool HasParam(std::string_view name) const;
    /// A null value is ignored, and an existing name kept unless `overrideExisting`.
    void AddParam(const std::string& name, AnalyticsValue value, bool overrideExisting);
    void AddParams(const AnalyticsParameters& parameters, bool overrideExisting);
    /// Nothing when the name is missing or its value is no T.
    template <class T>
    std::optional<T> TryGetParam(std::string_view name) const {
        for (const auto& [key, value] : eventParams) {
            if (key == name)
                return std::holds_alternative<T>(value) ? std::optional(std::get<T>(value)) : std::nullopt;
        }
        return std::nullopt;
    }

    /// For the log; the values in lower case.
    std::string ToString() const;
};

/// The progress of one level.
class GameEvent : public ProgressionEvent {
public:
    GameEvent(int levelIndex, std::string levelId) : levelIndex(levelIndex), levelId(std::move(levelId)) {}

    int levelIndex;
    std::string levelId;
};

/// The play time of a level that has started and not yet ended. It counts game time.
struct CustomDuration {
    int levelIndex = 0;
    std::string levelId;
    float duration = 0;

    bool IsEqual(const CustomDuration& other) const {
        return levelIndex == other.levelIndex && levelId == other.levelId;
    }
    void Tick(float delta) { duration += delta; }
};

} // namespace Quorvane::Framework
