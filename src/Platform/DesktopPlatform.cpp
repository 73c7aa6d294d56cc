#include "Platform/DesktopPlatform.h"

#include "Engine/Application/Application.h"
#include "Engine/Core/Runtime.h"
#include "Platform/Analytics/DesktopAnalyticsSdks.h"
#include "Platform/Bridge/PlatformClasses.h"
#include "Platform/Browser/DesktopBrowser.h"
#include "Platform/Consent/DesktopConsentClasses.h"
#include "Platform/Dialogs/DesktopDialogs.h"
#include "Platform/Haptics/RumbleHaptics.h"

namespace Quorvane {

void AddDesktopPlatform(Runtime& runtime) {
    runtime.Add<Platform::RumbleHaptics, Platform::IHaptics, Platform::RumbleHaptics>();
    runtime.Add<Platform::DesktopDialogs, Platform::INativeDialogs>(runtime.Scenes(), runtime.Assets());
    const std::filesystem::path& data = runtime.Options().dataFolder;
    runtime.Add<Platform::DesktopGameAnalyticsSdk, Platform::IGameAnalyticsSdk>(data);
    runtime.Add<Platform::DesktopMobileAnalyticsSdk, Platform::IMobileAnalyticsSdk>(data);
    runtime.Add<Platform::DesktopCrashReporterSdk, Platform::ICrashReporterSdk>(data);
    runtime.Add<Platform::DesktopBrowser, Platform::IBrowser>(runtime.Get<Application>());
    Platform::AddDesktopConsent(runtime, runtime.Add<Platform::PlatformClasses>());
}

} // namespace Quorvane
