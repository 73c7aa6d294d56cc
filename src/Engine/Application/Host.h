// What the application asks of the desktop around it.
#pragma once

#include <string>

namespace Quorvane {

class Host {
public:
    virtual ~Host() = default;

    /// The URL has already been checked.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void SetCursorVisible(bool visible) = 0;
    virtual void SetKeepsScreenAwake(bool awake) = 0;
};

} // namespace Quorvane
