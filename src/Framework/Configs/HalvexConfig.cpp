/*
 * Ties a config object to the remote configuration. Init loads what has been fetched already and
 * subscribes to later changes, and each of these ends in Load, where the derived class's TakeEntry
 * swaps the data. Injection has to come before Init, which uses the provider at once. Dispose ends
 * the subscription.
 */
#include "Framework/Configs/HalvexConfig.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Injection/Injector.h"
#include "Framework/Logging/DebugAdapter.h"
#include "Framework/Providers/IAppConfigurationProvider.h"

namespace Quorvane::Framework {

void HalvexConfig::SetConfigData(const IConfigurable& data) {
    // TryAssign leaves the data untouched when the type does not fit.
    if (!TryAssign(data))
        throw ArgumentError("The data is no " + std::string(ConfigName()) + ".", "data");
}

void HalvexConfig::CopyFrom(const IConfigurable& data) {
    if (!TryAssign(data))
        LogError("Failed to copy config data: incompatible data type.");
}

void HalvexConfig::Init() {
    // A repeated Init returns here and does not load again.
    if (std::exchange(_isInit, true))
        return;
    if (_appConfiguration->CurrentAppConfigStatus() == AppConfigStatus::Fetched)
        Load();
    _following = _appConfiguration->OnConfigSet().Subscribe([this] { Load(); });
}

void HalvexConfig::Dispose() {
    _following = {};
    // Lets a later Init load and subscribe anew.
    _isInit = false;
}

void HalvexConfig::Inject(Injector& injector) {
    injector.Fill(_debugAdapter, _appConfiguration);
}

void HalvexConfig::Load() {
    constexpr std::string_view Tag = "HalvexConfigWrapper";
    // Without a usable entry the present values stay in force, and only a warning is logged.
    if (const std::optional<std::string> text = TakeEntry(*_appConfiguration))
        _debugAdapter->Log(Tag, "GameParameterData from Halvex: " + *text);
    else
        _debugAdapter->LogWarning(Tag, "Halvex data doesn't contain GameParameterData.");
}

void ConfigInstaller::Describe(Fields& fields) {
    fields.Add("configs", _configs);
}

void ConfigInstaller::InstallBindings(Container& container) {
    for (const AssetRef<HalvexConfig>& config : _configs) {
        // Empty slots in the authored list are skipped.
        if (config)
            config->BindCopy(container);
    }
}

} // namespace Quorvane::Framework
