// What makes a function that returns a Task a coroutine, and the rules on its parameters.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/TaskState.h"

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace Quorvane::Detail {

template <class T>
struct TaskAwaiter;

template <class T>
struct ResultState : TaskState {
    T Take() {
        ThrowIfFailed();
        // A completion source may have several waiters.
        if constexpr (std::is_copy_constructible_v<T>) {
            // A coroutine's value is moved out and can be taken once. The value of a completion
            // source is copied for each waiter, unless T cannot be copied.
            if (!IsCoroutine())
                return *value;
        }
        return std::move(*value);
    }

    // Empty until there is a result, so T needs no default constructor.
    std::optional<T> value;
};

template <>
struct ResultState<void> : TaskState {
    void Take() const { ThrowIfFailed(); }
};

// A promise may not have both return_value and return_void, hence the separate base for void.
template <class T>
struct PromiseResult {
    template <class U = T>
    void return_value(U&& result) {
        state->value.emplace(std::forward<U>(result));
        state->SetSucceeded();
    }

    // Shared with the Task, so the result outlives the coroutine frame.
    std::shared_ptr<ResultState<T>> state = std::make_shared<ResultState<T>>();
};

template <>
struct PromiseResult<void> {
    void return_void() const { state->SetSucceeded(); }

    std::shared_ptr<ResultState<void>> state = std::make_shared<ResultState<void>>();
};

// Ties the coroutine frame to its TaskState: the state learns of the frame when the promise is
// built and of its end when the promise is destroyed.
template <class T, bool Owned>
struct Promise : PromiseResult<T> {
    Promise() { Begin(nullptr); }

    // The language offers the coroutine's arguments to the promise constructor first, so a member
    // function of an Object arrives here with `*this` as the owner. The others use the default
    // constructor and have no owner.
    template <class... Rest>
        requires Owned
    explicit Promise(const Object& owner, const Rest&...) {
        Begin(&owner);
    }

    ~Promise() { State().OnFrameGone(); }

    TaskState& State() { return *this->state; }

    Task<T> get_return_object() { return Task<T>(this->state); }
    // The body runs at once, within the call, up to its first real wait.
    std::suspend_never initial_suspend() { return {}; }
    // The frame destroys itself when the body ends, so nobody may touch its handle after that.
    std::suspend_never final_suspend() noexcept { return {}; }
    // The exception is kept in the state, and Take throws it to whoever asks for the result.
    void unhandled_exception() { State().SetError(std::current_exception()); }

private:
    void Begin(const Object* owner) { State().OnFrameMade(std::coroutine_handle<Promise>::from_promise(*this), owner); }
};

// Types that point at memory they do not own, which may be gone when the coroutine resumes.
template <class T>
inline constexpr bool Borrows = std::is_reference_v<T> || std::is_same_v<T, std::string_view>;
template <class T, std::size_t Extent>
inline constexpr bool Borrows<std::span<T, Extent>> = true;

// Comparing pointers admits Object and classes derived from it, but no type that merely converts
// to one.
template <class T>
concept OwnerParameter =
    std::is_lvalue_reference_v<T> && std::is_convertible_v<std::remove_reference_t<T>*, const Object*>;

} // namespace Quorvane::Detail

// A coroutine without parameters has no owner.
template <class T>
struct std::coroutine_traits<Quorvane::Task<T>> {
    using promise_type = Quorvane::Detail::Promise<T, false>;
};

// For a member function or a lambda, First is the reference to `*this`.
template <class T, class First, class... Rest>
struct std::coroutine_traits<Quorvane::Task<T>, First, Rest...> {
    // The first parameter may be a reference only to an Object: (Object&, int) compiles and is
    // owned, while a leading std::string_view is refused.
    static_assert(
        !Quorvane::Detail::Borrows<First> || Quorvane::Detail::OwnerParameter<First>,
        "A coroutine outlives its call: it takes values, is a member only of an Object, and is never a lambda.");
    static_assert((!Quorvane::Detail::Borrows<Rest> && ...),
                  "A coroutine outlives its call: it takes values and handles, not references or views.");

    using promise_type = Quorvane::Detail::Promise<T, Quorvane::Detail::OwnerParameter<First>>;
};
