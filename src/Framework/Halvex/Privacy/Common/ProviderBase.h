// A backend object that is built on the session when it is first asked for, and kept until it is disposed: a new
// session in between does not replace it.
#pragma once

#include "Engine/Injection/Lifecycle.h"
#include "Framework/Halvex/Common/DialogAdapterFactoryBase.h"
#include "Framework/Halvex/Session/ISessionAdapter.h"
#include "Framework/Providers/ISessionProvider.h"

namespace Quorvane::Framework {

/// `Adapter` has a Dispose.
template <class Adapter>
class ProviderBase : public virtual IProvider<Adapter>, public virtual IDisposable {
public:
    explicit ProviderBase(ISessionProvider& sessionProvider) : _sessionProvider(sessionProvider) {}

    /// Throws while there is no session.
    std::shared_ptr<Adapter> Get() override {
        if (!_adapter)
            _adapter = CreateAdapter(_sessionProvider.Get()->GetAdapter());
        return _adapter;
    }

    /// The next Get builds anew.
    void Dispose() override {
        if (_adapter)
            _adapter->Dispose();
        _adapter.reset();
    }

protected:
    virtual std::shared_ptr<Adapter> CreateAdapter(std::shared_ptr<Halvex::Session> session) = 0;

private:
    ISessionProvider& _sessionProvider;
    std::shared_ptr<Adapter> _adapter;
};

} // namespace Quorvane::Framework
