// Runs the participants of one start-up phase, frames each run with its analytics, retries a failing step every
// second until it succeeds or start-up is cancelled, and counts the runs for the loading screen.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Core/Object.h"
#include "Framework/Common/ExponentialBackoffHandler.h"
#include "Framework/Startup/IOrbinFrameworkInitializer.h"

#include <array>

namespace Quorvane {
class Time;
}

namespace Quorvane::Framework {

class FrameworkInitializationLogger;

class StepInitializer final : public Object {
public:
    /// The retry of a failed run: each run of the step that it makes is nested in the failed one.
    static ExponentialBackoffHandler::BackoffConfiguration RetryConfiguration() { return {{1, 3, 5}, 5}; }

    /// Both must outlive it.
    StepInitializer(FrameworkInitializationLogger& logger, const Time& time);
    ~StepInitializer() override;

    /// Serial: one after another; parallel: all at once, ending with the last.
    /// The first call takes its number of entries as the total. A cancellation of the token ends the phase at once,
    /// waits for retries included, so that no participant is called after it.
    Task<> InitializeSteps(std::vector<LoadingStep> steps, InitializationPhase phase, CancellationToken token,
                           bool parallel);

    /// Raised at the end of every run of a step, retries included. What a listener throws ends the phase.
    const Event<>& StepCompleted() const { return _stepCompleted; }

    /// Completed runs ÷ total steps, or 1 without steps. Neither count is ever reset, so it passes 1 once retries or
    /// a second phase add runs: the start-up driver shows its own figure.
    float Progress() const;
    int CompletedSteps() const { return _completedSteps; }
    int TotalSteps() const { return _totalSteps; }
    /// The steps of that phase whose execution has ended, however, each counted once whatever its retries.
    int FinishedSteps(InitializationPhase phase) const { return _finishedSteps.at(static_cast<std::size_t>(phase)); }

private:
    struct Run;
    enum class Next { BeginRun, BeginAttempt, EndAttempt, EndRetry, EndRun };

    Task<> ExecuteStep(LoadingStep step, InitializationPhase phase, CancellationToken token);
    Next BeginRetry(std::vector<Run>& runs, const LoadingStep& step, std::exception_ptr& outcome,
                    const std::exception* error);
    Next EndRun(std::vector<Run>& runs, const LoadingStep& step, InitializationPhase phase,
                std::exception_ptr& outcome);

    Event<> _stepCompleted;
    FrameworkInitializationLogger& _logger;
    const Time& _time;
    int _completedSteps = 0;
    int _totalSteps = 0;
    std::array<int, 3> _finishedSteps{};
};

} // namespace Quorvane::Framework
