/*
 * Checks the mobile SDK's dependencies and, only when they are available, starts the crash
 * reporter and opens the analytics wrapper.
 */
#include "Framework/Analytics/MobileSdkBootstrap.h"

#include "Engine/Core/Names.h"
#include "Framework/Analytics/CrashReporterWrapper.h"
#include "Framework/Analytics/MobileAnalyticsWrapper.h"
#include "Framework/Logging/OrbinLog.h"
#include "Platform/Analytics/AnalyticsSdks.h"

namespace Quorvane::Framework {
namespace {

constexpr std::string_view Tag = "MobileSdkBootstrap";

} // namespace

Task<> MobileSdkBootstrap::LoadInitAsync() {
    if (_isReady || !_sdk)
        co_return;
    const Platform::DependencyStatus status = co_await _sdk->CheckDependencies();
    if (status != Platform::DependencyStatus::Available) {
        OrbinLog::LogError(Tag, "Could not resolve all mobile SDK dependencies: " + EnumName(status));
        co_return;
    }
    CrashReporterWrapper::Init();
    MobileAnalyticsWrapper::SetIsInitialized(true);
    // Readiness follows the SDK's own started flag. If that is still false, a later LoadInitAsync
    // goes through the check and these steps again.
    _isReady = _sdk->IsStarted();
    OrbinLog::Log(Tag, "The mobile SDK is ready to use");
}

} // namespace Quorvane::Framework
