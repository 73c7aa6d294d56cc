#include "Framework/Startup/StepInitializer.h"

#include "Engine/Tasks/Combinators.h"
#include "Engine/Time/Time.h"
#include "Framework/Startup/FrameworkInitializationLogger.h"

namespace Quorvane::Framework {
namespace {

/// Calls the participant's method for the phase; it may throw at once.
Task<> StartPhase(IOrbinFrameworkInitializable& participant, InitializationPhase phase) {
    switch (phase) {
    case InitializationPhase::PreLoad: return participant.PreLoadInitAsync();
    case InitializationPhase::Load: return participant.LoadInitAsync();
    case InitializationPhase::PostLoad: return participant.PostLoadInitAsync();
    }
    throw ArgumentError("There is no such phase.", "phase");
}

template <class Action>
std::exception_ptr Capture(const Action& action) {
    try {
        action();
        return nullptr;
    } catch (...) {
        return std::current_exception();
    }
}

} // namespace

struct StepInitializer::Run {
    DateTime start;
    std::unique_ptr<ExponentialBackoffHandler> retry; ///< Once the run has failed.
    ExponentialBackoffHandler::Attempt attempt;       ///< The retry's latest.
};

StepInitializer::StepInitializer(FrameworkInitializationLogger& logger, const Time& time)
    : _logger(logger), _time(time) {}

StepInitializer::~StepInitializer() {
    Retire(); // Its runs use its members.
}

Task<> StepInitializer::InitializeSteps(std::vector<LoadingStep> steps, InitializationPhase phase,
                                        CancellationToken token, bool parallel) {
    if (_totalSteps == 0)
        _totalSteps = static_cast<int>(steps.size());
    if (!parallel) {
        for (LoadingStep& step : steps)
            co_await ExecuteStep(std::move(step), phase, token);
        co_return;
    }
    std::vector<Task<>> executions;
    executions.reserve(steps.size());
    for (LoadingStep& step : steps)
        executions.push_back(ExecuteStep(std::move(step), phase, token));
    co_await WhenAll(std::move(executions));
}

float StepInitializer::Progress() const {
    return _totalSteps <= 0 ? 1.0f : static_cast<float>(_completedSteps) / static_cast<float>(_totalSteps);
}

// Each run of a failing step nests in the retry of the run before, so that the runs end from the innermost
// outwards once one succeeds. The same runs are kept here as data, the outermost first, and walked by one loop: a
// step that fails every second for hours costs a little memory for each run, and no stack. `outcome` is what the
// latest run, or attempt of a retry, came to: null for a normal end.
Task<> StepInitializer::ExecuteStep(LoadingStep step, InitializationPhase phase, CancellationToken token) {
    token.ThrowIfCancelled(); // The next step of a cancelled serial phase, which must not reach its participant.
    std::vector<Run> runs;
    std::exception_ptr outcome;
    for (Next next = Next::BeginRun;;) {
        switch (next) {
        case Next::BeginRun:
            // Of a nested run, a failure this early is a failed attempt of its parent's retry.
            if (runs.empty())
                _logger.StartStep(step.name, phase);
            else if ((outcome = Capture([&] { _logger.StartStep(step.name, phase); }))) {
                next = Next::EndAttempt;
                break;
            }
            runs.push_back({.start = _time.UtcNow()});
            outcome = nullptr;
            try {
                // The token ends the wait even for a participant that does not listen to it.
                co_await WithCancellation(StartPhase(*step.initializable, phase), token);
                next = Next::EndRun;
            } catch (const CancelledError&) { // These two end a run without a retry.
                outcome = std::current_exception();
                next = Next::EndRun;
            } catch (const DisposedError&) {
                outcome = std::current_exception();
                next = Next::EndRun;
            } catch (const std::exception& error) {
                outcome = std::current_exception();
                next = BeginRetry(runs, step, outcome, &error);
            } catch (...) {
                outcome = std::current_exception();
                next = BeginRetry(runs, step, outcome, nullptr);
            }
            break;
        case Next::BeginAttempt:
            // The token ends the retry's wait as well, so that a restart leaves no run of this start-up to come
            // after it, calling the participant again or counting towards the next start-up.
            if ((outcome = Capture([&] { runs.back().attempt = runs.back().retry->BeginAttempt(step.name, token); }))) {
                next = Next::EndRetry;
                break;
            }
            try {
                co_await runs.back().retry->AwaitTurn(step.name, runs.back().attempt, token);
                next = Next::BeginRun;
            } catch (...) {
                outcome = std::current_exception();
                next = Next::EndAttempt;
            }
            break;
        case Next::EndAttempt:
            try {
                const bool succeeded =
                    runs.back().retry->EndAttempt(step.name, runs.back().attempt, std::exchange(outcome, nullptr));
                next = succeeded ? Next::EndRetry : Next::BeginAttempt;
            } catch (...) {
                outcome = std::current_exception();
                next = Next::EndRetry;
            }
            break;
        case Next::EndRetry:
            // A cancellation that reaches the retry ends it quietly; the failed run then ends normally.
            if (IsCancellation(outcome))
                outcome = nullptr;
            next = Next::EndRun;
            break;
        case Next::EndRun:
            next = EndRun(runs, step, phase, outcome);
            if (runs.empty()) {
                if (outcome)
                    std::rethrow_exception(outcome);
                co_return;
            }
            break;
        }
    }
}

// Step 3 of a run whose phase failed: the error is reported, and a retry nested in the run begins. The error is read
// while it is being handled, since throwing it again only to read it costs much under the address sanitizer.
StepInitializer::Next StepInitializer::BeginRetry(std::vector<Run>& runs, const LoadingStep& step,
                                                  std::exception_ptr& outcome, const std::exception* error) {
    const std::exception_ptr failure = std::exchange(outcome, nullptr);
    if ((outcome =
             Capture([&] { error ? _logger.StepError(step.name, *error) : _logger.StepError(step.name, failure); })))
        return Next::EndRun;
    runs.back().retry = std::make_unique<ExponentialBackoffHandler>(RetryConfiguration());
    return Next::BeginAttempt;
}

// The end of the innermost run, however it ended. What its end throws takes the place of its outcome, which then goes
// to the retry of the run around it, if there is one.
StepInitializer::Next StepInitializer::EndRun(std::vector<Run>& runs, const LoadingStep& step,
                                              InitializationPhase phase, std::exception_ptr& outcome) {
    const DateTime start = runs.back().start;
    runs.pop_back();
    const auto index = static_cast<std::size_t>(phase);
    if (runs.empty() && index < _finishedSteps.size())
        ++_finishedSteps[index];
    if (std::exception_ptr thrown = Capture([&] {
            _logger.EndStep(step.name, phase, start);
            ++_completedSteps;
            _stepCompleted.Raise();
        }))
        outcome = std::move(thrown);
    return Next::EndAttempt;
}

} // namespace Quorvane::Framework
