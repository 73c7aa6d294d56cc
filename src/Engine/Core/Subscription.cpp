/*
 * Keeps listeners in order of subscription and lets them be removed in the middle of a walk.
 * Removal only marks a slot; Sweep frees marked slots once no Pass is open. A Subscription refers
 * to the list weakly, so it may outlive the event.
 */
#include "Engine/Core/Subscription.h"

#include "Engine/Core/Census.h"

#include <algorithm>
#include <utility>

namespace Quorvane {
namespace Detail {

// The count is fixed here, so listeners added during the walk are not visited by it. Sharing
// ownership keeps the list alive even if a listener destroys the event.
ListenerList::Pass::Pass(std::shared_ptr<ListenerList> list) : _list(std::move(list)), _count(_list->_slots.size()) {
    ++_list->_passes;
}

ListenerList::Pass::~Pass() {
    --_list->_passes;
    _list->Sweep();
}

ListenerSlot* ListenerList::Pass::At(std::size_t index) const {
    ListenerSlot* slot = _list->_slots[index].get();
    return slot->removed ? nullptr : slot;
}

ListenerList::~ListenerList() {
    ThreadCensus().listeners -= static_cast<std::int64_t>(_slots.size());
}

std::uint64_t ListenerList::Add(std::unique_ptr<ListenerSlot> slot) {
    ++ThreadCensus().listeners;
    slot->id = ++_lastId;
    _slots.push_back(std::move(slot));
    return _lastId;
}

void ListenerList::Remove(std::uint64_t id) {
    // Binary search works because Add appends rising ids and erasing keeps the order.
    const auto found = std::ranges::lower_bound(_slots, id, {}, [](const auto& slot) { return slot->id; });
    if (found == _slots.end() || (*found)->id != id || (*found)->removed)
        return;
    (*found)->removed = true;
    ++_removed;
    Sweep();
}

void ListenerList::RemoveAll() {
    for (const auto& slot : _slots)
        slot->removed = true;
    // Assigned, not added to: with 5 slots of which 2 were already marked, the count must be 5,
    // not 7.
    _removed = _slots.size();
    Sweep();
}

void ListenerList::Sweep() {
    // One at a time, and the list whole before each goes: a listener's captures may own other subscriptions.
    while (_passes == 0 && _removed > 0) {
        const auto last = std::find_if(_slots.rbegin(), _slots.rend(), [](const auto& slot) { return slot->removed; });
        // Freed at the end of the turn, after the counts are right, since its captures may
        // re-enter Remove and Sweep.
        const std::unique_ptr<ListenerSlot> leaving = std::move(*last);
        // A reverse iterator's base lies one past its element: for index 1 it is 2, and stepping
        // on first gives 1.
        _slots.erase(std::next(last).base());
        --_removed;
        --ThreadCensus().listeners;
    }
}

} // namespace Detail

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    // The old listener leaves when `incoming` dies, after this object holds its new place.
    // Self-assignment swaps the same place back.
    Subscription incoming(std::move(other));
    std::swap(_list, incoming._list);
    std::swap(_id, incoming._id);
    return *this;
}

void Subscription::Reset() {
    if (const auto list = std::exchange(_list, {}).lock())
        list->Remove(_id);
}

} // namespace Quorvane
