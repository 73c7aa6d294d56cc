// Waiting for frames and time. A wait lives in the awaiting coroutine, so a loop that waits allocates nothing.
// Each takes a token whose cancellation ends it at once with a CancelledError.
#pragma once

#include "Engine/Tasks/Task.h"

#include <cstdint>
#include <functional>

namespace Quorvane {

class Time;

/// The points of a frame at which tasks resume.
enum class Moment { PhysicsStep, Update, EndOfFrame };

class [[nodiscard]] FrameWait : public Detail::Awaiter<FrameWait>, public ListNode {
public:
    struct Terms {
        Moment moment = Moment::Update;
        int frames = 0;
        double seconds = 0;
        bool unscaled = false;
        std::function<bool()> condition;
        CancellationToken token;
    };

    explicit FrameWait(Terms terms);

    /// For where a task is asked for, as in WhenAny.
    operator Task<>() &&;

    bool Suspend(Detail::TaskState& waiter);
    void await_resume() const;

private:
    friend class Scheduler;

    void ResumeIfOver();
    void Resume();

    Terms _terms;
    const Time* _time;
    std::int64_t _dueFrame;
    double _dueTime;
    Detail::TaskState* _waiter = nullptr;
    Subscription _cancellation;
    std::exception_ptr _error;
};

/// Game time. Resumes in an update, the next frame's at the earliest.
FrameWait Delay(double seconds, CancellationToken token = {});
FrameWait UnscaledDelay(double seconds, CancellationToken token = {});
FrameWait NextFrame(CancellationToken token = {});
FrameWait DelayFrames(int frames, CancellationToken token = {});
/// Resumes just before the step is simulated, so a force that is added then acts in it.
FrameWait NextPhysicsStep(CancellationToken token = {});
FrameWait EndOfFrame(CancellationToken token = {});
/// The condition is tested at every update from the coming one on. What it throws arrives at the wait.
FrameWait WaitUntil(std::function<bool()> condition, CancellationToken token = {});

} // namespace Quorvane
