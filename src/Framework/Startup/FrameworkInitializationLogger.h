// What start-up tells analytics and the log: a step's start and end, its failures, and the end of each phase that
// the loading screen waits for. Built by the start-up driver; it catches nothing.
#pragma once

#include "Engine/Time/Clock.h"
#include "Framework/Analytics/AnalyticsParameters.h"
#include "Framework/Startup/IOrbinFrameworkInitializer.h"

#include <exception>
#include <string>

namespace Quorvane {
class Time;
}

namespace Quorvane::Framework {

class IDebugAdapter;
class IOrbinAnalyticsProvider;

class FrameworkInitializationLogger {
public:
    static constexpr std::string_view Tag = "OrbinFrameworkInitialization";

    /// `time` gives "now" for the durations.
    FrameworkInitializationLogger(IDebugAdapter& debugAdapter, IOrbinAnalyticsProvider& analytics, const Time& time);

    /// "start_loading_step".
    void StartStep(const std::string& stepName, InitializationPhase phase);
    /// "end_loading_step", and a line with the duration when it was over 1 ms.
    void EndStep(const std::string& stepName, InitializationPhase phase, DateTime startTime);
    /// An error line, and the log-progress entry "<step>-Error" with status 2.
    void StepError(const std::string& stepName, const std::exception& error);
    void StepError(const std::string& stepName, const std::exception_ptr& error);
    /// The start-up driver passes "sdk_loading_event".
    void LogInitializationComplete(double milliseconds, int totalSteps, const std::string& eventName);
    /// "sdk_post_loading_event".
    void LogPostLoadComplete(double milliseconds, int totalSteps);
    void Log(std::string_view message);

private:
    void ReportError(const std::string& stepName, const std::string& text);
    void Track(const std::string& eventName, AnalyticsParameters parameters);

    IDebugAdapter& _debugAdapter;
    IOrbinAnalyticsProvider& _analytics;
    const Time& _time;
};

/// The milliseconds from `start` to `end`, with their fraction.
double MillisecondsBetween(DateTime start, DateTime end);

/// The exception's type, message and causes, as an error line shows them.
std::string FullText(const std::exception& error);
std::string FullText(const std::exception_ptr& error);

} // namespace Quorvane::Framework
