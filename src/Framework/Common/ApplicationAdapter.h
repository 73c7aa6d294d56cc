// The engine's application and log behind an interface, for services that are tested without them.
#pragma once

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"

namespace Quorvane::Framework {

// Kept apart so that a class that only listens to the log need not be handed Quit and OpenURL.
class ILogMessageTracker {
public:
    virtual ~ILogMessageTracker() = default;
    virtual const Event<LogType, std::string_view>& LogMessageReceived() const = 0;
};

class IApplicationAdapter : public ILogMessageTracker {
public:
    // Not virtual: it forwards exit code 0, so implementers override the other form only.
    void Quit() { Quit(0); }
    virtual void Quit(int exitCode) = 0;
    virtual void OpenURL(const std::string& url) = 0;
};

// Owns neither the application nor the log; both must outlive it.
class ApplicationAdapter final : public IApplicationAdapter {
public:
    ApplicationAdapter(Application& application, const Log& log) : _application(application), _log(log) {}

    using IApplicationAdapter::Quit;
    // This override would hide the Quit without arguments, hence the using line above.
    void Quit(int exitCode) override { _application.Quit(exitCode); }
    void OpenURL(const std::string& url) override { _application.OpenUrl(url); }
    const Event<LogType, std::string_view>& LogMessageReceived() const override { return _log.MessageReceived(); }

private:
    Application& _application;
    const Log& _log;
};

} // namespace Quorvane::Framework
