// What all remote-config objects have in common, whatever their data. See HalvexConfigWrapper.h.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Handle.h"
#include "Engine/Injection/Lifecycle.h"

namespace Quorvane::Framework {

class IAppConfigurationProvider;
class IDebugAdapter;

/// Called before the first loading step of every start-up.
class IOrbinInitializable {
public:
    virtual ~IOrbinInitializable() = default;
    virtual void Init() = 0;
};

/// Called when the framework restarts.
class IOrbinDisposable {
public:
    virtual ~IOrbinDisposable() = default;
    virtual void BeforeDispose() = 0;
    virtual void Dispose() = 0;
};

/// The base of every config's data.
class IConfigurable {
public:
    virtual ~IConfigurable() = default;
};

class IConfigContainer {
public:
    virtual ~IConfigContainer() = default;
    virtual const IConfigurable& Configurable() const = 0;
};

template <class TData>
class IHalvexConfigContainer {
public:
    virtual ~IHalvexConfigContainer() = default;
    /// Read it when the value is needed: every new remote configuration overwrites it.
    virtual const TData& Data() const = 0;
    virtual void SetData(TData data) = 0;
};

class DisposableAssetObject : public Asset, public IDisposable {
public:
    void Dispose() override { Retire(); }
};

class HalvexConfig : public DisposableAssetObject,
                     public IOrbinInitializable,
                     public IOrbinDisposable,
                     public IConfigContainer {
public:
    virtual std::string_view RuleName() const = 0;
    /// The name of its entry in the remote configuration.
    virtual std::string_view ConfigName() const = 0;

    const IConfigurable& ConfigData() const { return Configurable(); }
    /// Throws ArgumentError for data of another type.
    void SetConfigData(const IConfigurable& data);
    /// The same, but only logs.
    void CopyFrom(const IConfigurable& data);

    bool IsInit() const { return _isInit; }
    /// Follows the remote configuration from now on.
    void Init() override;
    void BeforeDispose() override {}
    /// Stops following it. The object and its values stay.
    void Dispose() override;

    /// Binds a copy, so that remote values never end up in the authored asset.
    virtual void BindCopy(Container& container) const = 0;
    void Inject(Injector& injector) override;

private:
    virtual bool TryAssign(const IConfigurable& data) = 0;
    /// Replaces the data by the remote entry and gives its JSON text, if there is a usable entry.
    virtual std::optional<std::string> TakeEntry(const IAppConfigurationProvider& configuration) = 0;

    void Load();

    Handle<IDebugAdapter> _debugAdapter;
    Handle<IAppConfigurationProvider> _appConfiguration;
    Subscription _following;
    bool _isInit = false;
};

class ConfigInstaller final : public Asset, public IInstaller {
public:
    const std::vector<AssetRef<HalvexConfig>>& Configs() const { return _configs; }

    void Describe(Fields& fields) override;
    void InstallBindings(Container& container) override;

private:
    std::vector<AssetRef<HalvexConfig>> _configs;
};

} // namespace Quorvane::Framework
