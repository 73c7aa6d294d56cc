// The installer asset of a system, with the field "settings". Most systems name theirs in a line:
//
//   class SlotServiceInstaller final : public SystemInstaller<SlotService, SlotServiceSettings> {};
//
// One that binds more overrides InstallBindings. Installers are only ever named by data, so they are defined in the
// file that registers them.
#pragma once

#include "ApplicationContext/Contracts/IServiceInstaller.h"
#include "Engine/Injection/Container.h"
#include "Engine/Serialization/Mapping.h"

namespace Quorvane {

/// Leaves the bindings to the derived class.
template <class Settings>
class SettingsInstaller : public Asset, public IServiceInstaller {
public:
    void Describe(Fields& fields) override { fields.Add("settings", _settings); }

protected:
    /// The defaults, unless the asset says otherwise.
    AssetRef<Settings> _settings = std::make_shared<Settings>();
};

/// Binds the settings for the service alone, and one service under `Contracts` or, with none, under its own type.
template <class Service, class Settings, class... Contracts>
class SystemInstaller : public SettingsInstaller<Settings> {
public:
    void InstallBindings(Container& container) override {
        container.BindInstance(this->_settings).template OnlyFor<Service>();
        container.Bind<Service, Contracts...>();
    }
};

} // namespace Quorvane
