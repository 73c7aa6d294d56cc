#include "HalvexClient/Privacy/TrackingAuthorization.h"

#include "HalvexClient/Core/Application.h"

namespace Quorvane::Veltra::Halvex {

void TrackingAuthorization::RequestAuthorization(CompleteCallback onComplete) {
    Application::Post(*this, [onComplete = std::move(onComplete)] {
        if (onComplete)
            onComplete(Status::Authorized);
    });
}

} // namespace Quorvane::Veltra::Halvex
