#pragma once

#include "Engine/Core/Object.h"

namespace Quorvane {

class Fields;
class Injector;

/// An object that authored data can name and fill: the base of components and assets.
class Serializable : public Object {
public:
    /// Lists all that is authored. A copy gets these fields and nothing else. See Fields.h.
    virtual void Describe(Fields&) {}

    /// Takes collaborators from the container: `injector.Fill(_soundService, _signalBus)`.
    virtual void Inject(Injector&) {}
};

} // namespace Quorvane
