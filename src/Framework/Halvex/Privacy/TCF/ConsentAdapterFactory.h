// Makes a consent object of the consent package on the session of the moment, behind an adapter.
#pragma once

#include "Framework/Halvex/Privacy/TCF/IConsentAdapter.h"

namespace Quorvane::Framework {

class ISessionProvider;

class ConsentAdapterFactory {
public:
    explicit ConsentAdapterFactory(ISessionProvider& session) : _session(session) {}
    virtual ~ConsentAdapterFactory() = default;

    /// A new consent object at every call, on the main thread. Throws InvalidOperationError while there is no session.
    virtual std::shared_ptr<IConsentAdapter> Create();

private:
    ISessionProvider& _session;
};

} // namespace Quorvane::Framework
