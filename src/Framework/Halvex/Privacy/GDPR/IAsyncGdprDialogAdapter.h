// One showing of the GDPR dialog, as the GDPR flow sees it.
#pragma once

#include "Engine/Tasks/Task.h"

namespace Quorvane::Framework {

class IAsyncGdprDialogAdapter {
public:
    virtual ~IAsyncGdprDialogAdapter() = default;

    /// Whether the consent to personalised ads still waits for an answer.
    virtual Task<bool> InitializeAsync() = 0;
    /// Waits for the player: true when accepted, false when the consents were fetched again and need a new look.
    virtual Task<bool> ShowAsync() = 0;
};

} // namespace Quorvane::Framework
