#include "Platform/Browser/DesktopBrowser.h"

#include "Engine/Application/Application.h"
#include "Engine/Core/Log.h"
#include "Engine/Text/Strings.h"

namespace Quorvane::Platform {
namespace {

bool IsWebPage(std::string_view url) {
    const auto starts = [&](std::string_view scheme) {
        return url.size() > scheme.size() && Strings::EqualsIgnoringCase(url.substr(0, scheme.size()), scheme);
    };
    return starts("http://") || starts("https://");
}

} // namespace

bool DesktopBrowser::Open(const std::string& url, const BrowserOptions&) {
    // The link itself stays out of the log: its query may carry a token.
    if (!IsWebPage(url)) {
        LogError("The browser refused a link: it opens only http and https pages.");
        return false;
    }
    return _application.OpenUrl(url);
}

} // namespace Quorvane::Platform
