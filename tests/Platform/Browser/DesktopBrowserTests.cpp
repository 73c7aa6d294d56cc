/*
 * Opens links through the engine's browser and checks by the application's event which ones get
 * out: web pages do, other schemes are refused and logged.
 */
#include "Engine/Application/Application.h"
#include "Platform/Browser/IBrowser.h"
#include "Support/EngineTest.h"

namespace Quorvane::Platform {
namespace {

using BrowserTest = Testing::EngineTest;

TEST_F(BrowserTest, OnlyWebPagesReachTheDesktop) {
    std::vector<std::string> opened;
    const Subscription listening =
        Get<Application>().UrlOpened().Subscribe([&](const std::string& url) { opened.push_back(url); });
    IBrowser& browser = Get<IBrowser>();

    // The scheme is matched whatever its case, and the address is passed on unchanged.
    for (const char* url : {"https://example.com/privacy?token=secret", "HTTP://example.com"})
        EXPECT_TRUE(browser.Open(url, {.title = "Tuppence"})) << url;
    // A bare web scheme without a host is refused too, as is an empty string.
    for (const char* url : {"mailto:a@example.com", "file:///etc/passwd", "https://", "javascript:alert(1)", ""})
        EXPECT_FALSE(browser.Open(url, {})) << url;

    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/privacy?token=secret", "HTTP://example.com"}));
    EXPECT_TRUE(WasLogged("The browser refused a link: it opens only http and https pages."));
    // The word stands in the query of the first link, so this fails if that address is logged
    // whole.
    EXPECT_FALSE(WasLogged("secret"));
}

} // namespace
} // namespace Quorvane::Platform
