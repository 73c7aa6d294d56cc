// The device's consent platform as a test scripts it. It registers its three classes by their full names, keeps what
// a real platform stores, and answers `initialize` and `showDialog` from a thread of its own, when the test says how.
#pragma once

#include "Platform/Bridge/PlatformClasses.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace Quorvane::Testing {

class FakeConsentPlatform {
public:
    /// What the platform's thread does with the listener of one request.
    using Script = std::function<void(Platform::PlatformProxy& listener)>;

    explicit FakeConsentPlatform(Platform::PlatformClasses& classes);
    /// Waits for the script that runs; those not begun are dropped.
    ~FakeConsentPlatform();

    /// A backup that importBackup refuses.
    static constexpr const char* RefusedBackup = "refused";

    static Script Succeed(int status);
    static Script Fail(int status, int error, std::string message);
    /// onDialogShowing, which waits for the main thread, and then the script.
    static Script ShowThen(Script then);

    // What the platform stores.
    void SetStatus(int status);
    void SetTcfString(std::string text);
    void SetAdditionalConsents(std::string text);
    void SetBackup(std::string json);
    std::vector<std::string> ImportedBackups() const;
    /// Each call as "method(arguments)", in order, such as "initialize(true)" or "getStatus()".
    std::vector<std::string> Calls() const;
    int CountOf(std::string_view method) const;

    /// Requests whose listener has no script yet.
    int Pending() const;
    /// Hands the oldest such listener to the platform's thread with the script.
    void Answer(Script script);
    /// Each step of the platform's thread, such as "onDialogShowing>" on its way in and "<onDialogShowing" on its way
    /// back, and "threw: ..." for what the listener threw.
    std::vector<std::string> Heard() const;
    bool HasHeard(std::string_view step) const;
    /// Blocks the calling thread, which must not be the one that the platform waits for. False after 30 s.
    [[nodiscard]] bool WaitUntilHeard(std::string_view step) const;
    /// The platform's thread has nothing left to do. To be asked while the main thread runs frames.
    bool IsIdle() const;
    [[nodiscard]] bool WaitUntilIdle() const;

private:
    class Class;
    class Recorder;

    Platform::PlatformValue Call(const std::string& method, Platform::PlatformArguments arguments);
    void Run();
    void Hear(std::string step);

    mutable std::mutex _mutex;
    mutable std::condition_variable _changed;
    int _status = 0;
    std::string _tcfString;
    std::string _additionalConsents;
    std::string _backup;
    std::vector<std::string> _imported;
    std::vector<std::string> _calls;
    std::deque<std::shared_ptr<Platform::PlatformProxy>> _listeners;
    std::deque<std::function<void()>> _jobs;
    std::vector<std::string> _heard;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace Quorvane::Testing
