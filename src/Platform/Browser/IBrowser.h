// A browser that opens a page over the game and comes back to it when closed. Every option but the title has a
// plain default, which leaves the look to the browser.
#pragma once

#include <cstdint>
#include <string>

namespace Quorvane::Platform {

struct BrowserOptions {
    /// Shown above the page.
    std::string title;
    /// 0xRRGGBBAA of the bar above the page; 0 for the browser's own.
    std::uint32_t barColour = 0;
    bool hidesAddress = false;
    bool hidesNavigation = false;
    /// Opens the page in the system browser instead.
    bool external = false;
};

class IBrowser {
public:
    virtual ~IBrowser() = default;

    /// Only http and https pages; anything else is refused with a logged error and false.
    virtual bool Open(const std::string& url, const BrowserOptions& options) = 0;
};

} // namespace Quorvane::Platform
