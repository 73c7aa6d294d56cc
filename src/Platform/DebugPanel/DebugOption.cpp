/*
 * Builds the two kinds of option that need no template, actions and named choices, and looks
 * options up by name.
 */
#include "Platform/DebugPanel/DebugOption.h"

#include <algorithm>

namespace Quorvane::Platform {

DebugOption ActionOption(std::string name, std::function<void()> action, std::string category, int sortPriority) {
    return {.name = std::move(name),
            .category = std::move(category),
            .sortPriority = sortPriority,
            .action = std::move(action)};
}

DebugOption ChoiceOption(std::string name, std::function<int()> getter, std::function<void(int)> setter,
                         std::vector<std::string> choices, std::string category, int sortPriority) {
    // The int getter and setter are wrapped to carry DebugValue; the choices only add names for
    // the numbers.
    DebugOption option =
        ValueOption<int>(std::move(name), std::move(getter), std::move(setter), std::move(category), sortPriority);
    option.choices = std::move(choices);
    return option;
}

// Of several options with one name the first added is found. The pointer leads into the
// container's vector, so a later AddOption can invalidate it.
const DebugOption* DebugOptionContainer::Find(std::string_view name) const {
    const auto found = std::ranges::find(_options, name, &DebugOption::name);
    return found == _options.end() ? nullptr : &*found;
}

} // namespace Quorvane::Platform
