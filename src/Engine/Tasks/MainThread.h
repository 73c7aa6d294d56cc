// The way from another thread to the engine's. Jobs run in order, at the start of a frame.
//
// Copies lead to the same thread and stay safe to use after the engine has gone. A job may run after whoever made
// it has gone, so it captures values and handles only.
#pragma once

#include <functional>
#include <memory>
#include <stop_token>

namespace Quorvane {

class MainThread {
public:
    MainThread();

    bool IsCurrent() const;

    /// Returns at once. The job is dropped if the engine shuts down first.
    void Post(std::function<void()> job) const;

    /// Returns true once the job has run; on the main thread it runs right away. Gives up with false when the
    /// engine shuts down or `stop` is requested, and a job that has not begun by then never runs.
    bool Send(std::function<void()> job, const std::stop_token& stop = {}) const;

private:
    friend class Runtime;
    struct Mailbox;

    void RunPosted() const;
    void Close() const;

    std::shared_ptr<Mailbox> _mailbox;
};

} // namespace Quorvane
