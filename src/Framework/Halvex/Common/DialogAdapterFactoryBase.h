// How a privacy flow gets a fresh adapter for every dialog it shows, and a backend object that lives until disposed.
#pragma once

#include <memory>

namespace Quorvane {
class Container;
}

namespace Quorvane::Framework {

class IConsentsService;

/// Each Create makes a new adapter; one over a backend dialog builds that dialog from the session of the moment.
template <class Adapter>
class DialogAdapterFactoryBase {
public:
    virtual ~DialogAdapterFactoryBase() = default;
    virtual std::shared_ptr<Adapter> Create() = 0;
};

/// For a dialog of the game's own: each Create makes a new `Made` from the consents and the container that binds its
/// presenter.
template <class Adapter, class Made>
class CustomDialogAdapterFactory final : public DialogAdapterFactoryBase<Adapter> {
public:
    CustomDialogAdapterFactory(IConsentsService& consents, Container& container)
        : _consents(consents), _container(container) {}

    std::shared_ptr<Adapter> Create() override { return std::make_shared<Made>(_consents, _container); }

private:
    IConsentsService& _consents;
    Container& _container;
};

template <class Provided>
class IProvider {
public:
    virtual ~IProvider() = default;
    virtual std::shared_ptr<Provided> Get() = 0;
};

} // namespace Quorvane::Framework
