// The operating system's own dialogs. They cover the game, take every touch, and wait for the player without a
// time-out. Texts show as they are, tags and all. A later dialog covers an earlier one.
#pragma once

#include "Engine/Tasks/Task.h"

#include <string>

namespace Quorvane::Platform {

class INativeDialogs {
public:
    virtual ~INativeDialogs() = default;

    /// Ends when the one button is pressed.
    virtual Task<> Alert(std::string title, std::string message, std::string button) = 0;
    /// True for the confirm button and false for the cancel button.
    virtual Task<bool> Confirm(std::string title, std::string message, std::string confirmButton,
                               std::string cancelButton) = 0;
};

} // namespace Quorvane::Platform
