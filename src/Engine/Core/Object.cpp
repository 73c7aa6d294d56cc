/*
 * Ends an object's life in one step that runs once, whether a container or the destructor asks
 * first. The alive flag and the lifetime source are made only on demand.
 */
#include "Engine/Core/Object.h"

#include "Engine/Core/Census.h"

#include <utility>

namespace Quorvane {

Object::Object() {
    ++ThreadCensus().objects;
}

Object::~Object() {
    Retire();
    --ThreadCensus().objects;
}

CancellationToken Object::Lifetime() const {
    if (!_lifetime) {
        _lifetime.emplace();
        // A token first asked for after retirement must already be cancelled, or its waiter would
        // never be told.
        if (!_alive)
            _lifetime->Cancel();
    }
    return _lifetime->Token();
}

void Object::Keep(Subscription subscription) {
    if (_alive)
        _subscriptions.push_back(std::move(subscription));
}

void Object::Retire() {
    if (!std::exchange(_alive, false))
        return;
    // Handles may share this flag beyond the object's life, so it is cleared, not freed.
    if (_aliveFlag)
        *_aliveFlag = false;
    _subscriptions.clear();
    _tasks.Cancel();
    if (_lifetime)
        _lifetime->Cancel();
}

const std::shared_ptr<bool>& Object::AliveFlag() const {
    if (!_aliveFlag)
        _aliveFlag = std::make_shared<bool>(_alive);
    return _aliveFlag;
}

} // namespace Quorvane
