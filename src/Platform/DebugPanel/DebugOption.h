// What the debug panel shows: options grouped by category, each an action to run or a value to read and change.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Quorvane::Platform {

/// An enumeration travels as its number; the option's choices name the numbers from 0 on.
using DebugValue = std::variant<bool, int, float, std::string>;

struct DebugOption {
    std::string name;
    std::string category;
    /// Lower first within a category; equal ones keep the order in which they were added.
    int sortPriority = 0;
    /// Set for an action.
    std::function<void()> action;
    /// Set for a value.
    std::function<DebugValue()> getter;
    /// Empty for a value that can only be read.
    std::function<void(const DebugValue&)> setter;
    std::vector<std::string> choices;

    bool IsAction() const { return static_cast<bool>(action); }
    bool IsReadOnly() const { return !setter; }
};

DebugOption ActionOption(std::string name, std::function<void()> action, std::string category, int sortPriority = 0);

/// T is one of DebugValue's types. A setter that is handed another type throws std::bad_variant_access.
template <class T>
DebugOption ValueOption(std::string name, std::function<T()> getter, std::function<void(T)> setter,
                        std::string category, int sortPriority = 0) {
    DebugOption option{.name = std::move(name), .category = std::move(category), .sortPriority = sortPriority};
    option.getter = [getter = std::move(getter)] { return DebugValue(getter()); };
    if (setter)
        option.setter = [setter = std::move(setter)](const DebugValue& value) { setter(std::get<T>(value)); };
    return option;
}

/// An integer value shown by the names of its numbers.
DebugOption ChoiceOption(std::string name, std::function<int()> getter, std::function<void(int)> setter,
                         std::vector<std::string> choices, std::string category, int sortPriority = 0);

class DebugOptionContainer {
public:
    void AddOption(DebugOption option) { _options.push_back(std::move(option)); }
    const std::vector<DebugOption>& Options() const { return _options; }
    /// Null when none has that name.
    const DebugOption* Find(std::string_view name) const;

private:
    std::vector<DebugOption> _options;
};

} // namespace Quorvane::Platform
