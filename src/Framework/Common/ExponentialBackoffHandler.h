// Tries an action again and again, with ever longer waits of game time. There is a wait before the first attempt too.
// The count of failures lasts from one call to the next, until a success, a Reset or the last allowed attempt.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Tasks/Task.h"

#include <functional>
#include <string>
#include <vector>

namespace Quorvane::Framework {

class ExponentialBackoffHandler final : public Object {
public:
    struct BackoffConfiguration {
        /// Seconds before each attempt. The last one repeats.
        std::vector<float> delays{1, 2, 5, 10, 25, 45, 60};
        /// 0 for no limit.
        int maxAttempts = 0;
    };

    class BackoffStrategy {
    public:
        /// Throws ArgumentError when there are no delays.
        explicit BackoffStrategy(BackoffConfiguration configuration);

        bool HasExceededMaxAttempts() const;
        int GetCurrentAttempt() const { return _attempt; }
        /// Throws ArgumentError for a negative one.
        float GetCurrentDelay() const;
        void IncrementAttempt() { ++_attempt; }
        void Reset() { _attempt = 0; }

    private:
        BackoffConfiguration _configuration;
        int _attempt = 0;
    };

    ExponentialBackoffHandler();
    explicit ExponentialBackoffHandler(BackoffConfiguration configuration);

    /// When the attempts run out, throws an Error whose cause is the last failure. A cancellation is no failure.
    Task<> ExecuteWithBackoff(std::function<Task<>()> asyncAction, std::string operationName = {},
                              CancellationToken token = {});

    template <class Action>
        requires std::is_void_v<std::invoke_result_t<Action>>
    Task<> ExecuteWithBackoff(Action action, std::string operationName = {}, CancellationToken token = {}) {
        return ExecuteWithBackoff(AsAsync(std::move(action)), std::move(operationName), std::move(token));
    }

    void Reset() { _strategy.Reset(); }

    // ExecuteWithBackoff taken apart, for a caller that keeps its own loop and so need not nest one call in another:
    // BeginAttempt, AwaitTurn, the action, then EndAttempt with what came of it, until EndAttempt gives true.
    // The log lines, waits, counts and errors are those of ExecuteWithBackoff, which is built on these.

    struct Attempt {
        int number = 0;  ///< From 1.
        float delay = 0; ///< Seconds of game time before it.
    };

    /// Throws CancelledError, before logging anything, when the token is cancelled.
    Attempt BeginAttempt(const std::string& name, const CancellationToken& token);
    /// The wait before the attempt.
    Task<> AwaitTurn(std::string name, Attempt attempt, CancellationToken token);
    /// `outcome` is what the wait or the action threw, or null. True when the operation has succeeded, false when it
    /// is to be tried again. A cancellation passes on, and so does the Error of the last allowed attempt.
    bool EndAttempt(const std::string& name, const Attempt& attempt, std::exception_ptr outcome);

private:
    static std::function<Task<>()> AsAsync(std::function<void()> action);

    void CountFailure(const std::string& name, const std::exception_ptr& failure);

    BackoffStrategy _strategy;
};

} // namespace Quorvane::Framework
