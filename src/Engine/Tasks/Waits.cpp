/*
 * Suspends a coroutine until a frame, a time and an optional condition have all been reached.
 * Suspend puts the wait on the scheduler's list for its moment, ResumeIfOver tests it there, and a
 * cancelled token cuts it short. The wait lies in the coroutine's frame, so resuming or ending the
 * task can free it.
 */
#include "Engine/Tasks/Waits.h"

#include "Engine/Core/Runtime.h"
#include "Engine/Tasks/Scheduler.h"
#include "Engine/Time/Time.h"

namespace Quorvane {
namespace {

// Sixty sixtieths must make a second, also when the second was a float.
constexpr double Rounding = 1e-5;

double NowOn(const Time& time, bool unscaled) {
    return unscaled ? time.UnscaledNow() : time.Now();
}

// The wait is taken by value so that it lives in this coroutine's frame for as long as it is
// linked.
Task<> Await(FrameWait wait) {
    co_await wait;
}

} // namespace

// Both limits count from here, not from the co_await. A Delay of 0.5 made in frame 100 at 10.0 is
// due from frame 101 and 10.49999 on.
FrameWait::FrameWait(Terms terms)
    : _terms(std::move(terms)),
      _time(&Runtime::Current().GetTime()),
      _dueFrame(_time->FrameCount() + _terms.frames),
      _dueTime(NowOn(*_time, _terms.unscaled) + _terms.seconds - Rounding) {}

FrameWait::operator Task<>() && {
    return Await(std::move(*this));
}

// With a cancelled token the task goes straight on to await_resume, which throws.
bool FrameWait::Suspend(Detail::TaskState& waiter) {
    if (_terms.token.IsCancelled())
        return false;
    _waiter = &waiter;
    _cancellation = _terms.token.OnCancelled([this] { Resume(); });
    Runtime::Current().GetScheduler().Add(_terms.moment, *this);
    waiter.Park();
    return true;
}

void FrameWait::await_resume() const {
    if (_error)
        std::rethrow_exception(_error);
    _terms.token.ThrowIfCancelled();
}

void FrameWait::ResumeIfOver() {
    if (_time->FrameCount() < _dueFrame || NowOn(*_time, _terms.unscaled) < _dueTime)
        return;
    if (!_terms.condition)
        return Resume();

    // The condition may end the waiting task or cancel the token, and either frees this wait.
    const auto waiter = _waiter->shared_from_this();
    const CancellationToken token = _terms.token;
    // Moved to the stack, or the function could be destroyed while it runs.
    std::function<bool()> condition = std::move(_terms.condition);
    std::exception_ptr error;
    // Stays true when the condition throws, so that the wait ends and await_resume rethrows the
    // error.
    bool over = true;
    try {
        over = condition();
    } catch (...) {
        error = std::current_exception();
    }
    // This wait may be gone by now, so the test uses locals and comes before any member is
    // touched.
    if (waiter->IsDone() || token.IsCancelled())
        return;

    _terms.condition = std::move(condition);
    _error = std::move(error);
    if (over)
        Resume();
}

// Leaves the list and the token before the task runs. Nothing may follow the last call, since it
// can free this wait.
void FrameWait::Resume() {
    Unlink();
    _cancellation.Reset();
    _waiter->Resume();
}

// The one frame makes even a delay of zero last until a later frame.
FrameWait Delay(double seconds, CancellationToken token) {
    return FrameWait({.frames = 1, .seconds = seconds, .token = std::move(token)});
}

FrameWait UnscaledDelay(double seconds, CancellationToken token) {
    return FrameWait({.frames = 1, .seconds = seconds, .unscaled = true, .token = std::move(token)});
}

FrameWait NextFrame(CancellationToken token) {
    return DelayFrames(1, std::move(token));
}

FrameWait DelayFrames(int frames, CancellationToken token) {
    return FrameWait({.frames = frames, .token = std::move(token)});
}

// With no frames or seconds to wait for, it is due at the first look, so the choice of list alone
// sets when it resumes.
FrameWait NextPhysicsStep(CancellationToken token) {
    return FrameWait({.moment = Moment::PhysicsStep, .token = std::move(token)});
}

FrameWait EndOfFrame(CancellationToken token) {
    return FrameWait({.moment = Moment::EndOfFrame, .token = std::move(token)});
}

FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token) {
    return FrameWait({.condition = std::move(condition), .token = std::move(token)});
}

} // namespace Quorvane
