// One showing of the age dialog, as the age check sees it.
#pragma once

#include "Engine/Tasks/Task.h"

namespace Quorvane::Framework {

class IAsyncFevDialogAdapter {
public:
    virtual ~IAsyncFevDialogAdapter() = default;

    /// Whether the player's age must be asked.
    virtual Task<bool> InitializeAsync() = 0;
    /// Waits for the player, and gives the age in years.
    virtual Task<int> ShowAsync() = 0;
};

} // namespace Quorvane::Framework
