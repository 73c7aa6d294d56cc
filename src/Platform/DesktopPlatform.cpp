/*
 * Registers the desktop services with the runtime, one after another, handing each the parts it is
 * built from. The order matters where a later service takes an earlier one: the consent classes
 * and the device status plugin register with PlatformClasses, the rate prompt takes the store
 * review, and the store takes the dialogs. Application, MainThread, Screen and Preferences are
 * fetched here but not added, so they have to be available before this runs.
 */
#include "Platform/DesktopPlatform.h"

#include "Engine/Application/Application.h"
#include "Engine/Application/Screen.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Tasks/MainThread.h"
#include "Platform/Ads/DesktopAdMediationSdk.h"
#include "Platform/AdvertisingId/DesktopAdvertisingId.h"
#include "Platform/Analytics/DesktopAnalyticsSdks.h"
#include "Platform/Bridge/PlatformClasses.h"
#include "Platform/Browser/DesktopBrowser.h"
#include "Platform/Consent/DesktopConsentClasses.h"
#include "Platform/DebugPanel/DebugPanel.h"
#include "Platform/DeviceStatus/DeviceStatusPlugin.h"
#include "Platform/Dialogs/DesktopDialogs.h"
#include "Platform/Haptics/RumbleHaptics.h"
#include "Platform/Rating/DesktopRatePrompt.h"
#include "Platform/Store/DesktopStore.h"

namespace Quorvane {

void AddDesktopPlatform(Runtime& runtime) {
    runtime.Add<Platform::RumbleHaptics, Platform::IHaptics, Platform::RumbleHaptics>();
    // This goes to Application directly instead of being bound as a service; Application takes
    // ownership of the source.
    runtime.Get<Application>().SetAdvertisingIdSource(
        std::make_unique<Platform::DesktopAdvertisingId>(runtime.Get<MainThread>()));
    // Has to come before the store, which asks for INativeDialogs below.
    runtime.Add<Platform::DesktopDialogs, Platform::INativeDialogs>(runtime.Scenes(), runtime.Assets());
    // May be empty; the analytics and crash reporter services receive it as it is.
    const std::filesystem::path& data = runtime.Options().dataFolder;
    runtime.Add<Platform::DesktopGameAnalyticsSdk, Platform::IGameAnalyticsSdk>(data);
    runtime.Add<Platform::DesktopMobileAnalyticsSdk, Platform::IMobileAnalyticsSdk>(data);
    runtime.Add<Platform::DesktopCrashReporterSdk, Platform::ICrashReporterSdk>(data);
    runtime.Add<Platform::DesktopBrowser, Platform::IBrowser>(runtime.Get<Application>());
    // The reference is kept because the next two calls add their classes to this same registry.
    auto& classes = runtime.Add<Platform::PlatformClasses>();
    Platform::AddDesktopConsent(runtime, classes);
    Platform::AddDeviceStatusPlugin(runtime, classes);
    runtime.Add<Platform::DebugPanel, Platform::IDebugPanel, Platform::DebugPanel>();

    // Ads and the rate prompt.
    runtime.Add<Platform::DesktopAdMediationSdk, Platform::IAdMediationSdk, Platform::DesktopAdMediationSdk>(
        runtime.Scenes(), runtime.Assets(), runtime.Get<Screen>(), runtime.GetTime());
    // Kept by reference for the rate prompt, which is given this very object.
    auto& review = runtime.Add<Platform::DesktopStoreReview, Platform::IStoreReview>();
    runtime.Add<Platform::DesktopRatePrompt, Platform::IRatePrompt, Platform::DesktopRatePrompt>(
        runtime.Scenes(), runtime.Assets(), runtime.Get<Preferences>(), runtime.GetTime(), runtime.Get<Application>(),
        review);

    // The store, simulated. It sells nothing where the assets have no products for it.
    const std::string storeProducts = "platform/Store.json";
    // The product file is read only if it exists. An empty data folder is passed on as an empty
    // path, since appending the file name to it would give a relative path and so a file in the
    // working directory.
    runtime.Add<Platform::DesktopStore, Platform::IStore, Platform::DesktopStore>(
        runtime.Get<Platform::INativeDialogs>(), runtime.GetTime(),
        runtime.Assets().Exists(storeProducts) ? Platform::ReadStoreProducts(runtime.Assets().FileOf(storeProducts))
                                               : std::vector<Platform::StoreProduct>{},
        data.empty() ? data : data / "store-purchases.json");
}

} // namespace Quorvane
