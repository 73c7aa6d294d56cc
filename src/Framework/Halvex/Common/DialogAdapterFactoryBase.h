// How a privacy flow gets a fresh adapter for every dialog it shows, and a backend object that lives until disposed.
#pragma once

#include <memory>

namespace Quorvane::Framework {

/// Each Create makes a new adapter; one over a backend dialog builds that dialog from the session of the moment.
template <class Adapter>
class DialogAdapterFactoryBase {
public:
    virtual ~DialogAdapterFactoryBase() = default;
    virtual std::shared_ptr<Adapter> Create() = 0;
};

template <class Provided>
class IProvider {
public:
    virtual ~IProvider() = default;
    virtual std::shared_ptr<Provided> Get() = 0;
};

} // namespace Quorvane::Framework
