/*
 * Carries out a call named in data, looking up the action on the target's components each time it
 * is made.
 */
#include "Engine/Scene/AuthoredEvent.h"

#include "Engine/Core/Errors.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"

#include <fmt/format.h>

namespace Quorvane {

void AuthoredCall::Describe(Fields& fields) {
    fields.Add("target", target).Add("action", action);
}

void AuthoredCall::Make() const {
    if (!target)
        return;
    for (const auto& component : target->Components()) {
        // The first component that offers the action gets the call. Returning at once also means
        // the loop does not go on after an action that may have changed the object.
        if (const std::function<void()> call = Fields::Of(*component).FindAction(action))
            return call();
    }
    throw InvalidOperationError(fmt::format("\"{}\" has no action \"{}\".", target->Name(), action));
}

} // namespace Quorvane
