/*
 * Installs one shared bus in a container and looks up the event for a signal's type name.
 */
#include "Engine/Injection/SignalBus.h"

#include "Engine/Core/Errors.h"
#include "Engine/Injection/Container.h"

#include <fmt/format.h>

namespace Quorvane {

SignalBus& SignalBus::Install(Container& container) {
    if (!container.HasBinding<SignalBus>())
        container.Bind<SignalBus>();
    return container.Resolve<SignalBus>();
}

void* SignalBus::Declared(std::string_view signal) const {
    const auto found = _events.find(signal);
    // Throwing here keeps EventOf from casting and dereferencing a null pointer.
    if (found == _events.end())
        throw InvalidOperationError(fmt::format("The signal {} has not been declared.", signal));
    return found->second.get();
}

} // namespace Quorvane
