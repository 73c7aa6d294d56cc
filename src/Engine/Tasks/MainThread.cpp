/*
 * Carries jobs from any thread to the one that created the mailbox. Copies share that mailbox, and
 * its mutex guards the job list, the closed flag and the done flag of each Send.
 */
#include "Engine/Tasks/MainThread.h"

#include "Engine/Core/Log.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace Quorvane {

struct MainThread::Mailbox {
    std::vector<std::function<void()>> TakeJobs() {
        const std::lock_guard lock(mutex);
        // Taking the whole list lets jobs run without the lock, so a job may post another; that
        // one waits for the next round.
        return std::exchange(jobs, {});
    }

    void Set(bool& flag) {
        const std::lock_guard lock(mutex);
        flag = true;
        changed.notify_all();
    }

    // Recorded at construction, so the first MainThread must be made on the engine's own thread.
    const std::thread::id thread = std::this_thread::get_id();
    std::mutex mutex;
    // The plain condition_variable has no wait that takes a stop token.
    std::condition_variable_any changed;
    std::vector<std::function<void()>> jobs;
    bool closed = false;
};

MainThread::MainThread() : _mailbox(std::make_shared<Mailbox>()) {}

bool MainThread::IsCurrent() const {
    return std::this_thread::get_id() == _mailbox->thread;
}

void MainThread::Post(std::function<void()> job) const {
    const std::lock_guard lock(_mailbox->mutex);
    if (!_mailbox->closed)
        _mailbox->jobs.push_back(std::move(job));
}

bool MainThread::Send(std::function<void()> job, const std::stop_token& stop) const {
    // Waiting here for the own queue would never end, as this thread is the one that empties it.
    if (IsCurrent()) {
        CallGuarded(job);
        return true;
    }

    // Shared because Send may give up and return while the job is still queued.
    const auto done = std::make_shared<bool>(false);
    Post([mailbox = _mailbox.get(), call = std::move(job), done, stop] {
        if (stop.stop_requested())
            return;
        CallGuarded(call);
        mailbox->Set(*done);
    });
    std::unique_lock lock(_mailbox->mutex);
    _mailbox->changed.wait(lock, stop, [&] { return *done || _mailbox->closed; });
    return *done;
}

void MainThread::RunPosted() const {
    for (const auto& job : _mailbox->TakeJobs())
        CallGuarded(job);
}

void MainThread::Close() const {
    // Closing comes before the list is emptied, so no job can slip in between. It also wakes every
    // waiting Send.
    _mailbox->Set(_mailbox->closed);
    _mailbox->TakeJobs();
}

} // namespace Quorvane
