// The prompt that asks the player to rate the game in the store.
#pragma once

#include "Engine/Injection/Lifecycle.h"

namespace Quorvane::Framework {

class IRatingProvider : public virtual IDisposable {
public:
    virtual bool IsReady() const = 0;
    /// Whether the prompt is enabled, has never been tried, and enough occasions have been counted for the first try.
    virtual bool WillShowFirstRating() const = 0;
    /// Counts one occasion and tries the prompt if the rules allow. Whether it was shown.
    virtual bool OnReadyToShowRating(bool isPlayerHappy) = 0;
    /// Shows the prompt at once, whatever the rules and the counters say.
    virtual void ForceShow() = 0;
};

} // namespace Quorvane::Framework
