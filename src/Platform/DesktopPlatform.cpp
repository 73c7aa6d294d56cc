#include "Platform/DesktopPlatform.h"

#include "Engine/Application/Application.h"
#include "Engine/Application/Screen.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Preferences/Preferences.h"
#include "Platform/Ads/DesktopAdMediationSdk.h"
#include "Platform/Analytics/DesktopAnalyticsSdks.h"
#include "Platform/Bridge/PlatformClasses.h"
#include "Platform/Browser/DesktopBrowser.h"
#include "Platform/Consent/DesktopConsentClasses.h"
#include "Platform/Dialogs/DesktopDialogs.h"
#include "Platform/Haptics/RumbleHaptics.h"
#include "Platform/Rating/DesktopRatePrompt.h"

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

    // Ads and the rate prompt.
    runtime.Add<Platform::DesktopAdMediationSdk, Platform::IAdMediationSdk, Platform::DesktopAdMediationSdk>(
        runtime.Scenes(), runtime.Assets(), runtime.Get<Screen>(), runtime.GetTime());
    auto& review = runtime.Add<Platform::DesktopStoreReview, Platform::IStoreReview>();
    runtime.Add<Platform::DesktopRatePrompt, Platform::IRatePrompt, Platform::DesktopRatePrompt>(
        runtime.Scenes(), runtime.Assets(), runtime.Get<Preferences>(), runtime.GetTime(), runtime.Get<Application>(),
        review);
}

} // namespace Quorvane
