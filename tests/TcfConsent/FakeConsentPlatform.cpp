/*
 * Stands in for a device-side SDK: it logs the calls made through three registered classes, serves
 * stored values, and runs scripts chosen by the test against the listeners it was given. A call
 * goes from Class::CallStatic to Call, which queues the listener of the two asynchronous methods;
 * Answer pairs the oldest one with a script as a job, and Run executes the job on the worker
 * thread. There a Recorder stands between script and listener and writes each step through Hear.
 * One mutex guards the shared state, and one condition variable announces new jobs, heard steps,
 * idleness and stopping.
 */
#include "TcfConsent/FakeConsentPlatform.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace Quorvane::Testing {
namespace {

using Platform::PlatformValue;

constexpr auto Patience = std::chrono::seconds(30);

// Gives the text used in the call log. A value that is no bool, int, string or empty value is
// written as "listener", so the arguments true, 3 and a proxy are logged as "true, 3, listener".
std::string Describe(const PlatformValue& value) {
    if (const bool* flag = std::get_if<bool>(&value))
        return *flag ? "true" : "false";
    if (const int* number = std::get_if<int>(&value))
        return std::to_string(*number);
    if (const std::string* text = std::get_if<std::string>(&value))
        return *text;
    return std::holds_alternative<std::monostate>(value) ? "null" : "listener";
}

template <class T>
T ArgumentOf(Platform::PlatformArguments arguments, std::size_t index) {
    // The index is tested first, so a missing argument fails just as one of the wrong type does,
    // with an error that the caller receives from its platform call.
    if (index >= arguments.size() || !std::holds_alternative<T>(arguments[index]))
        throw Platform::PlatformError("NoSuchMethodError", "wrong arguments");
    return std::get<T>(arguments[index]);
}

} // namespace

/// Hands the calls on, noting each step on its way in and out.
class FakeConsentPlatform::Recorder final : public Platform::PlatformProxy {
public:
    Recorder(FakeConsentPlatform& platform, Platform::PlatformProxy& listener)
        : PlatformProxy(listener.InterfaceName()), _platform(platform), _listener(listener) {}

    PlatformValue Invoke(const std::string& method, Platform::PlatformArguments arguments) override {
        // Noted before the call goes on, so a listener that blocks here can already be waited for.
        // If it throws, the "<" step is left out and the exception passes on to the job.
        _platform.Hear(method + ">");
        PlatformValue result = _listener.Invoke(method, arguments);
        _platform.Hear("<" + method);
        return result;
    }

private:
    FakeConsentPlatform& _platform;
    Platform::PlatformProxy& _listener;
};

class FakeConsentPlatform::Class final : public Platform::IPlatformClass {
public:
    Class(FakeConsentPlatform& platform, std::string prefix) : _platform(platform), _prefix(std::move(prefix)) {}

    PlatformValue CallStatic(const std::string& method, Platform::PlatformArguments arguments) override {
        // The prefix keeps the log class apart: its methods arrive as "Log." plus the name, so
        // none of them can match a name that Call tests for.
        return _platform.Call(_prefix + method, arguments);
    }

private:
    FakeConsentPlatform& _platform;
    std::string _prefix;
};

// The thread starts before this body runs. It is the last member declared, so the mutex, the
// queues and the flags that Run reads already exist. The registered classes keep a reference to
// this object, which must therefore outlive every call made through them.
FakeConsentPlatform::FakeConsentPlatform(Platform::PlatformClasses& classes) : _thread([this] { Run(); }) {
    classes.Register("com.veltra.halvex.tcfconsent.Consent", std::make_shared<Class>(*this, ""));
    classes.Register("com.veltra.halvex.tcfconsent.Log", std::make_shared<Class>(*this, "Log."));
    classes.Register("com.veltra.halvex.tcfconsent.Inspector", std::make_shared<Class>(*this, ""));
}

FakeConsentPlatform::~FakeConsentPlatform() {
    {
        const std::lock_guard lock(_mutex);
        _stopping = true;
        _jobs.clear();
        _changed.notify_all();
    }
    // Joined after the lock is released, because a script still running needs the mutex for Hear,
    // and Run needs it again before it can see the stop flag.
    _thread.join();
}

FakeConsentPlatform::Script FakeConsentPlatform::Succeed(int status) {
    return [status](Platform::PlatformProxy& listener) {
        const std::vector<PlatformValue> arguments{status};
        listener.Invoke("onSuccess", arguments);
    };
}

FakeConsentPlatform::Script FakeConsentPlatform::Fail(int status, int error, std::string message) {
    return [status, error, message](Platform::PlatformProxy& listener) {
        const std::vector<PlatformValue> arguments{status, error, message};
        listener.Invoke("onError", arguments);
    };
}

FakeConsentPlatform::Script FakeConsentPlatform::ShowThen(Script then) {
    return [then](Platform::PlatformProxy& listener) {
        listener.Invoke("onDialogShowing", {});
        then(listener);
    };
}

PlatformValue FakeConsentPlatform::Call(const std::string& method, Platform::PlatformArguments arguments) {
    const std::lock_guard lock(_mutex);
    std::vector<std::string> described;
    std::ranges::transform(arguments, std::back_inserter(described), Describe);
    // Logged before the arguments are checked, so a refused backup or a call with wrong arguments
    // still shows up in Calls.
    _calls.push_back(fmt::format("{}({})", method, fmt::join(described, ", ")));
    if (method == "initialize" || method == "showDialog") {
        // Shared ownership keeps the listener alive while it waits for Answer, even if the caller
        // lets go of its own reference.
        _listeners.push_back(ArgumentOf<std::shared_ptr<Platform::PlatformProxy>>(arguments, 1));
        return {};
    }
    if (method == "getStatus")
        return _status;
    // Derived from the stored status: 3 gives true, while the initial 0 gives false.
    if (method == "isOptionsDialogRequired")
        return _status == 3;
    if (method == "getTcfString")
        return _tcfString;
    if (method == "getAdditionalConsentsString")
        return _additionalConsents;
    if (method == "exportBackup")
        return _backup;
    if (method == "importBackup") {
        std::string backup = ArgumentOf<std::string>(arguments, 0);
        if (backup == RefusedBackup)
            throw Platform::PlatformError("IllegalArgumentException", "not a backup");
        _imported.push_back(std::move(backup));
    }
    // An accepted backup and the methods not named above end here, logged and with a default value
    // as the result.
    return {};
}

void FakeConsentPlatform::SetStatus(int status) {
    const std::lock_guard lock(_mutex);
    _status = status;
}

void FakeConsentPlatform::SetTcfString(std::string text) {
    const std::lock_guard lock(_mutex);
    _tcfString = std::move(text);
}

void FakeConsentPlatform::SetAdditionalConsents(std::string text) {
    const std::lock_guard lock(_mutex);
    _additionalConsents = std::move(text);
}

void FakeConsentPlatform::SetBackup(std::string json) {
    const std::lock_guard lock(_mutex);
    _backup = std::move(json);
}

std::vector<std::string> FakeConsentPlatform::ImportedBackups() const {
    const std::lock_guard lock(_mutex);
    return _imported;
}

std::vector<std::string> FakeConsentPlatform::Calls() const {
    const std::lock_guard lock(_mutex);
    return _calls;
}

int FakeConsentPlatform::CountOf(std::string_view method) const {
    const std::lock_guard lock(_mutex);
    // The added parenthesis makes the whole name match: "get" does not count "getStatus()".
    // Methods of the log class need their prefix.
    return static_cast<int>(std::ranges::count_if(
        _calls, [&](const std::string& call) { return call.starts_with(std::string(method) + "("); }));
}

int FakeConsentPlatform::Pending() const {
    const std::lock_guard lock(_mutex);
    return static_cast<int>(_listeners.size());
}

void FakeConsentPlatform::Answer(Script script) {
    const std::lock_guard lock(_mutex);
    // Requests reach the queue when the code under test makes them, so a test has to see Pending
    // above zero first.
    if (_listeners.empty())
        throw InvalidOperationError("Nothing asked the platform for an answer.");
    auto listener = std::move(_listeners.front());
    _listeners.pop_front();
    // The job owns the listener and the script, since it runs after this method has returned.
    // Exceptions are caught inside it because one that left the thread function would end the
    // process.
    _jobs.emplace_back([this, listener = std::move(listener), script = std::move(script)] {
        try {
            Recorder recorder(*this, *listener);
            script(recorder);
        } catch (const std::exception& error) {
            Hear(std::string("threw: ") + error.what());
        }
    });
    _changed.notify_all();
}

std::vector<std::string> FakeConsentPlatform::Heard() const {
    const std::lock_guard lock(_mutex);
    return _heard;
}

bool FakeConsentPlatform::HasHeard(std::string_view step) const {
    const std::lock_guard lock(_mutex);
    return std::ranges::find(_heard, step) != _heard.end();
}

bool FakeConsentPlatform::WaitUntilHeard(std::string_view step) const {
    std::unique_lock lock(_mutex);
    // The list of steps is not cleared between requests, so a step heard earlier satisfies the
    // wait at once.
    return _changed.wait_for(lock, Patience, [&] { return std::ranges::find(_heard, step) != _heard.end(); });
}

bool FakeConsentPlatform::IsIdle() const {
    const std::lock_guard lock(_mutex);
    // Run takes a job off the queue before running it, so an empty queue alone would look idle in
    // the middle of a script. Listeners still without a script do not count as work.
    return _jobs.empty() && !_busy;
}

bool FakeConsentPlatform::WaitUntilIdle() const {
    std::unique_lock lock(_mutex);
    return _changed.wait_for(lock, Patience, [&] { return _jobs.empty() && !_busy; });
}

void FakeConsentPlatform::Run() {
    std::unique_lock lock(_mutex);
    while (true) {
        _changed.wait(lock, [&] { return _stopping || !_jobs.empty(); });
        if (_stopping)
            return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        // Set under the same lock as the removal, so no other thread can see an empty queue and a
        // cleared flag in between.
        _busy = true;
        // The job takes this mutex itself in Hear, and a listener may call the platform again.
        // Holding the lock here would deadlock.
        lock.unlock();
        job();
        job = nullptr; // The listener may go here, on the platform's thread, as it would on a phone.
        lock.lock();
        _busy = false;
        _changed.notify_all();
    }
}

void FakeConsentPlatform::Hear(std::string step) {
    const std::lock_guard lock(_mutex);
    _heard.push_back(std::move(step));
    _changed.notify_all();
}

} // namespace Quorvane::Testing
