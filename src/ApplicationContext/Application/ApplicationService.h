// Sets the device up for the game scene, and gives memory back when it runs low.
#pragma once

#include "Engine/Core/Object.h"
#include "Engine/Injection/Lifecycle.h"
#include "Engine/Tasks/Task.h"

#include <string_view>

namespace Quorvane {

class Application;
class AssetLibrary;
class Screen;
class Time;

namespace Framework {
class OrbinStandardSetupConfigs;
}

class ApplicationService final : public Object, public IInitializable, public IDisposable {
public:
    static constexpr std::string_view SaveKeyPrefix = "Orbin.ApplicationService.";

    ApplicationService(const Framework::OrbinStandardSetupConfigs& configs, Application& application,
                       const Screen& screen, Time& time, AssetLibrary& assets)
        : _configs(configs), _application(application), _screen(screen), _time(time), _assets(assets) {}

    /// Once, before the first scene. From then on the log shows errors only, whatever ActiveLogType was saved.
    static void RunTimeInitialize();
    static bool Android() { return true; }
    static bool iOS() { return false; }
    static bool HasInternetReachability();
    /// The saved number of a LogType. Setting it also makes it the log's filter.
    static int ActiveLogType();
    static void SetActiveLogType(int logType);

    void Initialize() override;
    void Dispose() override { _lowMemory = {}; }

    void SetFrameRate();
    void OnLowMemory();
    /// Each step runs when its remote switch or its override is on. Trimming the heap cannot be given a budget, so
    /// `nanoSeconds` has no effect.
    Task<> CollectGarbage(bool enableUnloadUnusedAssetOverride, bool enableGarbageCollectionOverride, int nanoSeconds);

private:
    const Framework::OrbinStandardSetupConfigs& _configs;
    Application& _application;
    const Screen& _screen;
    Time& _time;
    AssetLibrary& _assets;
    Subscription _lowMemory;
};

} // namespace Quorvane
