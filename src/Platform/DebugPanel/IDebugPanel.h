// The in-game panel of debug options. It shows the option containers that are added to it, in that order.
#pragma once

#include "Platform/DebugPanel/DebugOption.h"

namespace Quorvane::Platform {

class IDebugPanel {
public:
    virtual ~IDebugPanel() = default;

    /// A container that is there already is not added again.
    virtual void AddOptionContainer(std::shared_ptr<DebugOptionContainer> container) = 0;
    /// One that is not there is passed over.
    virtual void RemoveOptionContainer(const DebugOptionContainer& container) = 0;
    virtual bool Exists() const = 0;
};

} // namespace Quorvane::Platform
