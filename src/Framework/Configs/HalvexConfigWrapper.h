// Tuning that can change without a release. The asset's field "data" holds the local values. An entry of the remote
// configuration replaces them whole: what it leaves out takes the default of the data class, not the local value.
#pragma once

#include "Engine/Injection/Container.h"
#include "Framework/Configs/HalvexConfig.h"
#include "Framework/Providers/IAppConfigurationProvider.h"

namespace Quorvane::Framework {

/// `Self` is the derived class, under which the object is bound.
template <class Self, std::derived_from<IConfigurable> TData>
class HalvexConfigWrapper : public HalvexConfig, public IHalvexConfigContainer<TData> {
public:
    const TData& Data() const override { return _data; }
    void SetData(TData data) override { _data = std::move(data); }
    const IConfigurable& Configurable() const override { return _data; }

    void Describe(Fields& fields) override { fields.Add("data", _data); }

    void BindCopy(Container& container) const override {
        container.BindFrom<Self, Self, IOrbinInitializable, IOrbinDisposable, HalvexConfig>(
            [name = Name(), data = _data](Injector&) {
                auto copy = std::make_shared<Self>();
                copy->SetName(name);
                copy->SetData(data);
                return copy;
            });
    }

private:
    bool TryAssign(const IConfigurable& data) override {
        const auto* fitting = dynamic_cast<const TData*>(&data);
        if (fitting)
            _data = *fitting;
        return fitting != nullptr;
    }

    std::optional<std::string> TakeEntry(const IAppConfigurationProvider& configuration) override {
        std::optional<TData> entry = configuration.GetConfig<TData>(ConfigName());
        if (!entry)
            return std::nullopt;
        _data = std::move(*entry);
        return ToJsonText(_data);
    }

    TData _data;
};

} // namespace Quorvane::Framework
