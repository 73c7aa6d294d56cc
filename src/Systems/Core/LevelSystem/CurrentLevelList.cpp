/*
 * Works on the saved queue without a copy in memory: each operation reads the whole list from the
 * store, and a removal writes it back.
 */
#include "Systems/Core/LevelSystem/CurrentLevelList.h"

#include <algorithm>

namespace Quorvane::LevelSystem {

std::optional<std::string> CurrentLevelList::Peek() const {
    const Ids ids = List();
    return ids.empty() ? std::nullopt : std::optional(ids.front());
}

std::optional<std::string> CurrentLevelList::Pop() {
    std::optional<std::string> head = Peek();
    // The head is the first occurrence of its own id, so removing by id takes exactly that entry:
    // from a, b, a it leaves b, a. An empty list is not written.
    if (head)
        Remove(*head);
    return head;
}

void CurrentLevelList::Remove(std::string_view id) {
    Ids ids = List();
    if (const auto found = std::ranges::find(ids, id); found != ids.end())
        ids.erase(found);
    Set(ids);
}

} // namespace Quorvane::LevelSystem
