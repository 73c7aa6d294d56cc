// The desktop has no browser inside the game: the page opens in the system's browser, which has its own title bar,
// so the display options have nothing to change.
#pragma once

#include "Platform/Browser/IBrowser.h"

namespace Quorvane {
class Application;
}

namespace Quorvane::Platform {

class DesktopBrowser final : public IBrowser {
public:
    explicit DesktopBrowser(Application& application) : _application(application) {}

    bool Open(const std::string& url, const BrowserOptions& options) override;

private:
    Application& _application;
};

} // namespace Quorvane::Platform
