// How a privacy flow gets a fresh adapter for every dialog it shows and lets it go again, and a backend object that
// lives until disposed.
#pragma once

#include <memory>
#include <utility>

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

/// Frees a dialog's adapter at the start of the next frame.
void ReleaseNextFrame(std::shared_ptr<const void> adapter);

/// Holds the adapter of the dialog that a flow shows, and lets it go at the start of the next frame rather than
/// when the flow leaves its scope: a dialog ends its flow from inside its own callback, which freeing it at once
/// would pull from under it.
template <class Adapter>
class HeldDialog {
public:
    explicit HeldDialog(std::shared_ptr<Adapter> adapter) : _adapter(std::move(adapter)) {}
    HeldDialog(const HeldDialog&) = delete;
    HeldDialog& operator=(const HeldDialog&) = delete;
    ~HeldDialog() { ReleaseNextFrame(std::move(_adapter)); }

    Adapter* operator->() const { return _adapter.get(); }

private:
    std::shared_ptr<Adapter> _adapter;
};

template <class Provided>
class IProvider {
public:
    virtual ~IProvider() = default;
    virtual std::shared_ptr<Provided> Get() = 0;
};

} // namespace Quorvane::Framework
