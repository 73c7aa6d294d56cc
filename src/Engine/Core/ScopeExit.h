#pragma once

#include <utility>

namespace Quorvane {

/// Runs an action however the scope is left, also when a waiting task is cancelled by its owner.
template <class Action>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

} // namespace Quorvane
