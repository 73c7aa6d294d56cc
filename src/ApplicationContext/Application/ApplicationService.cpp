/*
 * Applies the device settings when the service is initialised, then waits for the application's
 * low-memory signal and answers it by unloading assets and trimming the heap, as far as the remote
 * configuration allows. The static methods work without an instance and reach the engine through
 * Runtime::Current().
 */
#include "ApplicationContext/Application/ApplicationService.h"

#include "Engine/Application/Application.h"
#include "Engine/Application/Screen.h"
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Heap.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Preferences/Preferences.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "Framework/Configs/OrbinStandardSetupConfigs.h"

namespace Quorvane {
namespace {

// This makes two dots in a row. Existing saves have them, so they stay.
std::string LogTypeKey() {
    // The prefix already ends in a dot, so the key is "Orbin.ApplicationService..ActiveLogType".
    return std::string(ApplicationService::SaveKeyPrefix) + ".ActiveLogType";
}

} // namespace

void ApplicationService::RunTimeInitialize() {
    Runtime::Current().Scenes().SetLoadingPriority(LoadingPriority::High);
    Runtime::Current().GetLog().SetFilter(LogType::Error);
}

bool ApplicationService::HasInternetReachability() {
    return Runtime::Current().Get<Application>().IsNetworkReachable();
}

int ApplicationService::ActiveLogType() {
    // Gives the number of LogType::Log as long as nothing has been saved.
    return Preferences::Current().GetInt(LogTypeKey(), static_cast<int>(LogType::Log));
}

void ApplicationService::SetActiveLogType(int logType) {
    Runtime::Current().GetLog().SetFilter(static_cast<LogType>(logType));
    Preferences::Current().SetInt(LogTypeKey(), logType);
}

void ApplicationService::Initialize() {
    SetFrameRate();
    Tweens::Reserve(250, 100);
    _application.SetKeepsScreenAwake(true);
    // The callback holds `this`, so the subscription is kept in a member, which Dispose empties.
    _lowMemory = _application.LowMemory().Subscribe([this] { OnLowMemory(); });
}

void ApplicationService::SetFrameRate() {
    // Both conditions must hold: one processor with a width of 600 gives 30 frames a second, one
    // processor with 601 gives 60.
    const bool isWeakDevice = _application.ProcessorCount() == 1 && _screen.Width() <= 600;
    _time.SetTargetFrameRate(isWeakDevice ? 30 : 60);
}

void ApplicationService::OnLowMemory() {
    LogInfo("Low memory!!!");
    // Both overrides are off, so the remote switches alone decide; with both switches off this
    // frees nothing. The task is detached because the signal's handler cannot wait for it.
    CollectGarbage(false, false, 1000).Detach();
}

Task<> ApplicationService::CollectGarbage(bool enableUnloadUnusedAssetOverride, bool enableGarbageCollectionOverride,
                                          int /*nanoSeconds*/) {
    // Both decisions are made before the wait below, so a configuration that changes during that
    // frame does not affect this pass.
    const bool unload = _configs.Data().enableUnloadUnusedAsset || enableUnloadUnusedAssetOverride;
    const bool collect = _configs.Data().enableGarbageCollection || enableGarbageCollectionOverride;
    if (unload) {
        co_await NextFrame(); // What this frame has destroyed holds on to its assets until the frame is over.
        _assets.UnloadUnused();
        LogInfo("Unused assets unloaded...");
    }
    // Follows the unloading, so that the trim can also return memory that the assets have just
    // released.
    if (collect) {
        TrimHeap();
        LogInfo("Garbage collection started...");
    }
}

} // namespace Quorvane
