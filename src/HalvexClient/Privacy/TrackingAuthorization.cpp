#include "HalvexClient/Privacy/TrackingAuthorization.h"

#include "Engine/Core/Handle.h"
#include "HalvexClient/Core/Application.h"

namespace Quorvane::Veltra::Halvex {

void TrackingAuthorization::RequestAuthorization(CompleteCallback onComplete) {
    Application::Post([self = Handle(this), onComplete = std::move(onComplete)] {
        if (self && onComplete)
            onComplete(Status::Authorized);
    });
}

} // namespace Quorvane::Veltra::Halvex
