/*
 * Runs an action until it succeeds, waiting before each attempt for a time picked by the number of
 * failures so far. ExecuteWithBackoff loops over BeginAttempt, AwaitTurn, the action and
 * EndAttempt, which turns the outcome into a return, another round or an exception. The failure
 * count lives in _strategy, so calls that overlap on one handler share it.
 */
#include "Framework/Common/ExponentialBackoffHandler.h"

#include "Engine/Tasks/Waits.h"
#include "Framework/Logging/OrbinLog.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane::Framework {
namespace {

void Report(std::string_view operation, std::string_view message) {
    OrbinLog::Log("ExponentialBackoffHandler", fmt::format("[{}] {}", operation, message));
}

} // namespace

ExponentialBackoffHandler::BackoffStrategy::BackoffStrategy(BackoffConfiguration configuration)
    : _configuration(std::move(configuration)) {
    // GetCurrentDelay relies on this: with an empty list, size() - 1 would wrap round to a huge
    // index.
    if (_configuration.delays.empty())
        throw ArgumentError("Delays array cannot be null or empty.", "Delays");
}

bool ExponentialBackoffHandler::BackoffStrategy::HasExceededMaxAttempts() const {
    // Zero or less means no limit. With a limit of 3, this turns true at the third failure.
    return _configuration.maxAttempts > 0 && _attempt >= _configuration.maxAttempts;
}

float ExponentialBackoffHandler::BackoffStrategy::GetCurrentDelay() const {
    const std::vector<float>& delays = _configuration.delays;
    // The index stops at the last delay: of the seven defaults, no failures give 1 second, six
    // give 60, and nine still give 60.
    const float delay = delays[std::min<std::size_t>(_attempt, delays.size() - 1)];
    // Checked on use, so a negative delay goes unnoticed until its turn comes. It is read outside
    // the try of ExecuteWithBackoff, so the error ends the call and is not retried.
    if (delay < 0)
        throw ArgumentError(fmt::format("Delay cannot be negative. Received delay: {}", delay), "delay");
    return delay;
}

ExponentialBackoffHandler::ExponentialBackoffHandler() : _strategy(BackoffConfiguration()) {}

ExponentialBackoffHandler::ExponentialBackoffHandler(BackoffConfiguration configuration)
    : _strategy(std::move(configuration)) {}

Task<> ExponentialBackoffHandler::ExecuteWithBackoff(std::function<Task<>()> asyncAction, std::string operationName,
                                                     CancellationToken token) {
    if (!asyncAction)
        throw ArgumentError("There is no action to execute.", "asyncAction");
    const std::string name = operationName.empty() ? "Action" : operationName;

    while (true) {
        // Outside the try, so a token cancelled between attempts leaves at once and does not pass
        // through EndAttempt.
        const Attempt attempt = BeginAttempt(name, token);
        std::exception_ptr outcome;
        try {
            // The wait is inside the try so that a cancellation during it reaches EndAttempt and
            // is logged.
            co_await AwaitTurn(name, attempt, token);
            co_await asyncAction();
        } catch (...) {
            outcome = std::current_exception();
        }
        if (EndAttempt(name, attempt, std::move(outcome)))
            co_return;
    }
}

ExponentialBackoffHandler::Attempt ExponentialBackoffHandler::BeginAttempt(const std::string& name,
                                                                           const CancellationToken& token) {
    token.ThrowIfCancelled();
    // The strategy counts failures from 0, the attempt number runs from 1. The delay is copied, so
    // later changes to the count do not alter this wait.
    const Attempt attempt{.number = _strategy.GetCurrentAttempt() + 1, .delay = _strategy.GetCurrentDelay()};
    Report(name, fmt::format("Attempt #{}. Waiting {}s before execution.", attempt.number, attempt.delay));
    return attempt;
}

Task<> ExponentialBackoffHandler::AwaitTurn(std::string name, Attempt attempt, CancellationToken token) {
    co_await Delay(attempt.delay, token);
    Report(name, "Executing action.");
}

bool ExponentialBackoffHandler::EndAttempt(const std::string& name, const Attempt& attempt,
                                           std::exception_ptr outcome) {
    // If the success line throws, Reset is not reached, and the outcome is handled below as a
    // failure; the action may then run again.
    if (!outcome) {
        try {
            Report(name, fmt::format("Attempt #{} succeeded.", attempt.number));
            Reset();
            return true;
        } catch (...) {
            outcome = std::current_exception(); // What the log's hook throws counts as a failure, as it always did.
        }
    }
    // Rethrowing sorts the outcome by type. The cancellation branch comes first and skips
    // CountFailure, so the next call resumes with the same delay.
    try {
        std::rethrow_exception(outcome);
    } catch (const CancelledError&) {
        Report(name, fmt::format("Attempt #{} canceled.", attempt.number));
        throw;
    } catch (const std::exception& error) {
        Report(name, fmt::format("Attempt #{} failed: {}", attempt.number, error.what()));
        CountFailure(name, outcome);
    }
    return false; // Anything that is no std::exception has passed on, unlogged.
}

std::function<Task<>()> ExponentialBackoffHandler::AsAsync(std::function<void()> action) {
    if (!action)
        throw ArgumentError("There is no action to execute.", "action");
    // The action runs as soon as the lambda is called, before there is a task. What it throws
    // still lands in the try of ExecuteWithBackoff, which makes that call.
    return [action = std::move(action)] {
        action();
        return CompletedTask();
    };
}

void ExponentialBackoffHandler::CountFailure(const std::string& name, const std::exception_ptr& failure) {
    // Counted first, so that the limit test includes this failure and the delay logged below is
    // the next attempt's.
    _strategy.IncrementAttempt();
    if (_strategy.HasExceededMaxAttempts()) {
        Report(name, fmt::format("Exceeded maximum retry attempts ({}).", _strategy.GetCurrentAttempt()));
        // Reset after the count is logged and before the throw, so that a later call starts again
        // from the first delay.
        Reset();
        throw Error(fmt::format("Exceeded maximum retry attempts for {}.", name), failure);
    }
    Report(name, fmt::format("Will retry after {}s.", _strategy.GetCurrentDelay()));
}

} // namespace Quorvane::Framework
