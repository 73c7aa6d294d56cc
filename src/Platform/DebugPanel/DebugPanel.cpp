/*
 * Keeps the list of option containers and flattens it into the one sorted list that a view draws.
 */
#include "Platform/DebugPanel/DebugPanel.h"

#include <algorithm>

namespace Quorvane::Platform {

void DebugPanel::AddOptionContainer(std::shared_ptr<DebugOptionContainer> container) {
    if (container && std::ranges::find(_containers, container) == _containers.end())
        _containers.push_back(std::move(container));
}

void DebugPanel::RemoveOptionContainer(const DebugOptionContainer& container) {
    // Compared by address: a container with equal contents is another container.
    std::erase_if(_containers, [&](const auto& kept) { return kept.get() == &container; });
}

// The pointers lead into the containers and hold only until one of them changes or goes away.
std::vector<const DebugOption*> DebugPanel::ShownOptions() const {
    std::vector<const DebugOption*> shown;
    std::vector<std::string_view> categories;
    for (const auto& container : _containers) {
        for (const DebugOption& option : container->Options()) {
            shown.push_back(&option);
            if (std::ranges::find(categories, option.category) == categories.end())
                categories.push_back(option.category);
        }
    }
    // A category ranks by its first appearance: options in "Shop", "Ads", "Shop" rank 0, 1, 0, and
    // the sort brings both "Shop" options together.
    const auto rank = [&](const DebugOption* option) {
        return std::pair(std::ranges::find(categories, option->category) - categories.begin(), option->sortPriority);
    };
    // Stable, so that options of equal rank stay in the order in which they were added.
    std::ranges::stable_sort(shown, {}, rank);
    return shown;
}

} // namespace Quorvane::Platform
