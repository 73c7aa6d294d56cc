/*
 * Reports the framework's start to analytics and to the log. StartStep and EndStep send an event
 * each around a step, failures go through ReportError to both outputs, and the two completion
 * methods send the totals. No state is kept between calls, so the caller has to hold the start
 * time and hand it to EndStep. The free functions at the end compute durations and render
 * exceptions.
 */
#include "Framework/Startup/FrameworkInitializationLogger.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Names.h"
#include "Engine/Time/Time.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IOrbinAnalyticsProvider.h"

#include <fmt/format.h>

namespace Quorvane::Framework {

FrameworkInitializationLogger::FrameworkInitializationLogger(IDebugAdapter& debugAdapter,
                                                             IOrbinAnalyticsProvider& analytics, const Time& time)
    : _debugAdapter(debugAdapter), _analytics(analytics), _time(time) {}

void FrameworkInitializationLogger::StartStep(const std::string& stepName, InitializationPhase phase) {
    Track("start_loading_step", {{"step", stepName}, {"phase", std::string(PhaseName(phase))}});
}

void FrameworkInitializationLogger::EndStep(const std::string& stepName, InitializationPhase phase,
                                            DateTime startTime) {
    Track("end_loading_step", {{"step", stepName}, {"phase", std::string(PhaseName(phase))}});
    // startTime has to be in UTC like the clock read here, or the offset would count as duration.
    const double milliseconds = MillisecondsBetween(startTime, _time.UtcNow());
    // The event above is sent in any case, but a step of 0.4 ms leaves no duration in the log.
    if (milliseconds > 1.0) {
        OrbinLog::Log(Tag,
                      fmt::format("{}-{} Initialization Duration: {} ms", stepName, PhaseName(phase), milliseconds));
    }
}

void FrameworkInitializationLogger::StepError(const std::string& stepName, const std::exception& error) {
    ReportError(stepName, FullText(error));
}

void FrameworkInitializationLogger::StepError(const std::string& stepName, const std::exception_ptr& error) {
    ReportError(stepName, FullText(error));
}

void FrameworkInitializationLogger::LogInitializationComplete(double milliseconds, int totalSteps,
                                                              const std::string& eventName) {
    // The caller names this event, whereas LogPostLoadComplete has a fixed name.
    Track(eventName, {{"duration", milliseconds}, {"steps", totalSteps}});
    Log(fmt::format("Orbin Framework has initialized! Total Loading Duration: {} ms", milliseconds));
}

void FrameworkInitializationLogger::LogPostLoadComplete(double milliseconds, int totalSteps) {
    Track("sdk_post_loading_event", {{"duration", milliseconds}, {"steps", totalSteps}});
    Log(fmt::format("Orbin Framework post-load has completed! Total Post-Loading Duration: {} ms", milliseconds));
}

void FrameworkInitializationLogger::Log(std::string_view message) {
    _debugAdapter.Log(Tag, message);
}

void FrameworkInitializationLogger::ReportError(const std::string& stepName, const std::string& text) {
    _debugAdapter.LogError(Tag, fmt::format("Error in loading step: {}\n{}", stepName, text));
    // The step name is part of what is tracked: a step "Ads" is reported as "Ads-Error".
    _analytics.TrackLogProgress(stepName + "-Error", 2);
}

void FrameworkInitializationLogger::Track(const std::string& eventName, AnalyticsParameters parameters) {
    _analytics.TrackEvent(eventName, std::move(parameters));
}

double MillisecondsBetween(DateTime start, DateTime end) {
    // Keeps fractions, so 1500 microseconds give 1.5. The result is negative when end lies before
    // start.
    return std::chrono::duration<double, std::milli>(end - start).count();
}

std::string FullText(const std::exception& error) {
    // typeid on a reference to a polymorphic type gives the thrown class, not std::exception.
    std::string text = fmt::format("{}: {}", TypeName(typeid(error)), error.what());
    // Follows the chain of causes, giving "A: ... ---> B: ... ---> C: ...". It ends at an
    // exception that has no cause or is not an Error.
    if (const auto* failure = dynamic_cast<const Error*>(&error); failure && failure->Cause())
        text += " ---> " + FullText(failure->Cause());
    return text;
}

// The pointer must not be null, as std::rethrow_exception requires. Rethrowing is the standard way
// to reach the exception behind it.
std::string FullText(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return FullText(exception);
    } catch (...) {
        // A thrown value that is not a std::exception, such as an int, has no what() to quote.
        return "Unknown error.";
    }
}

} // namespace Quorvane::Framework
