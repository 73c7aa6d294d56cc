// Values of any type that has a JSON form, each kept as its text in one preference string. Nothing is cached and
// nothing is thrown. The game's store and the framework's are both this one, and differ in where they log.
#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {
class Preferences;
} // namespace Quorvane

namespace Quorvane::Framework {

class JsonStore {
public:
    explicit JsonStore(Preferences& preferences) : _preferences(preferences) {}
    virtual ~JsonStore() = default;

    template <class T>
    void Set(std::string_view key, const T& value) {
        Write(key, [&] { return ToJsonText(value); });
    }

    /// A missing entry is given the default. An unreadable one reads as the default, and is left as it is.
    template <class T>
    T Get(std::string_view key, T defaultValue = {}) {
        if (key.empty())
            return defaultValue;
        const std::string text = TextOf(key);
        if (text.empty()) {
            Set(key, defaultValue);
            return defaultValue;
        }
        try {
            return FromJsonText<T>(text);
        } catch (const Error&) {
            return defaultValue;
        }
    }

    bool Has(std::string_view key) const;
    void Delete(std::string_view key);
    /// Deletes every preference, whoever wrote it, and waits for the disk.
    void DeleteSave();

private:
    virtual void Log(std::string_view message) const = 0;

    std::string TextOf(std::string_view key) const;
    void Write(std::string_view key, const std::function<std::string()>& serialize);

    Preferences& _preferences;
};

} // namespace Quorvane::Framework
