#pragma once

#include "Engine/Core/Observable.h"

namespace Quorvane::Framework::ObservableHelpers {

/// Follows the inner observable that `select` gives for the source's latest value, for as long as the result is kept.
template <class T, class Select>
auto SelectObservable(const Observable<T>& source, Select select) {
    using Inner = std::remove_cvref_t<std::invoke_result_t<Select, const T&>>;
    struct Follower {
        Inner result;
        Subscription toInner;
        Subscription toSource;
    };
    const auto follower = std::make_shared<Follower>();
    follower->toSource = source.Subscribe([self = follower.get(), select](const T& value) {
        self->toInner = select(value).Subscribe([self](const auto& inner) { self->result.SetValue(inner); });
    });
    return std::shared_ptr<const Inner>(follower, &follower->result);
}

} // namespace Quorvane::Framework::ObservableHelpers
