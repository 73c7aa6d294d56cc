#include "Platform/DesktopPlatform.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Runtime.h"
#include "Platform/Analytics/DesktopAnalyticsSdks.h"
#include "Platform/Dialogs/DesktopDialogs.h"
#include "Platform/Haptics/RumbleHaptics.h"
#include "Platform/Store/DesktopStore.h"

namespace Quorvane {

void AddDesktopPlatform(Runtime& runtime) {
    runtime.Add<Platform::RumbleHaptics, Platform::IHaptics, Platform::RumbleHaptics>();
    runtime.Add<Platform::DesktopDialogs, Platform::INativeDialogs>(runtime.Scenes(), runtime.Assets());
    const std::filesystem::path& data = runtime.Options().dataFolder;
    runtime.Add<Platform::DesktopGameAnalyticsSdk, Platform::IGameAnalyticsSdk>(data);
    runtime.Add<Platform::DesktopMobileAnalyticsSdk, Platform::IMobileAnalyticsSdk>(data);
    runtime.Add<Platform::DesktopCrashReporterSdk, Platform::ICrashReporterSdk>(data);

    // The store, simulated. It sells nothing where the assets have no products for it.
    const std::string storeProducts = "platform/Store.json";
    runtime.Add<Platform::DesktopStore, Platform::IStore, Platform::DesktopStore>(
        runtime.Get<Platform::INativeDialogs>(), runtime.GetTime(),
        runtime.Assets().Exists(storeProducts) ? Platform::ReadStoreProducts(runtime.Assets().FileOf(storeProducts))
                                               : std::vector<Platform::StoreProduct>{},
        data.empty() ? data : data / "store-purchases.json");
}

} // namespace Quorvane
