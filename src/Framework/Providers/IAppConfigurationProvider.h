// The remote configuration: entries by name. A look-up that fails is logged, and never throws.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane::Framework {

enum class AppConfigStatus { None = 0, Built = 1, Cached = 2, Fetched = 3 };

class IAppConfigurationProvider {
public:
    virtual ~IAppConfigurationProvider() = default;

    virtual AppConfigStatus CurrentAppConfigStatus() const = 0;
    /// Always 0.
    virtual int ConfigHash() const = 0;
    /// True once a start-up run has ended, whatever came of it.
    virtual bool IsReady() const = 0;
    /// Changes whenever the configuration is replaced, even by an equal one. 0 while there is none.
    virtual int GetConfigsHashcode() const = 0;
    /// Raised at the end of every start-up run.
    virtual const Event<>& OnConfigSet() const = 0;

    /// Overwrites what the entry mentions and leaves the rest.
    template <class T>
    void GetConfig(std::string_view configName, T& target) const {
        ReadEntry(configName, Lookup::Populate, [&](const JsonReader& entry) { Codec<T>::Read(target, entry); });
    }

    /// What the entry does not mention has the defaults of T. Nothing when it is missing, null or unfit.
    template <class T>
    std::optional<T> GetConfig(std::string_view configName) const {
        return Read<T>(configName, Lookup::Deserialize);
    }

    /// False, and a default result, unless there is such an entry and it is a T.
    template <class T>
    bool TryGetValue(std::string_view key, T& result) const {
        const std::optional<T> value = Read<T>(key, Lookup::Cast);
        result = value.value_or(T());
        return value.has_value();
    }

protected:
    /// Each kind has its own words for a failure.
    enum class Lookup { Populate, Deserialize, Cast };

    /// Hands the entry to `read` if there is one, and logs the DataError that it may throw.
    virtual void ReadEntry(std::string_view name, Lookup lookup,
                           const std::function<void(const JsonReader&)>& read) const = 0;

private:
    template <class T>
    std::optional<T> Read(std::string_view name, Lookup lookup) const {
        std::optional<T> value;
        ReadEntry(name, lookup, [&](const JsonReader& entry) { value = ReadValue<std::optional<T>>(entry); });
        return value;
    }
};

} // namespace Quorvane::Framework
