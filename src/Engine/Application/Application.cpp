/*
 * Holds the program's state as the operating system reports it, and turns changes into events. A
 * new value is stored before it is raised or passed to the host, so a listener that asks back sees
 * the new state. Clipboard text, cursor and wake settings are remembered here even when no host is
 * attached.
 */
#include "Engine/Application/Application.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Names.h"
#include "Engine/Core/RuntimeOptions.h"
#include "Engine/Crypto/Crypto.h"
#include "Engine/Crypto/Encoding.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <thread>

namespace Quorvane {
namespace {

bool MayOpen(std::string_view url) {
    constexpr std::array<std::string_view, 3> Schemes{"http://", "https://", "mailto:"};
    // Takes the byte as unsigned: as a signed char, UTF-8 bytes from 0x80 up would be negative and
    // count as control characters.
    const auto isControl = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
    // substr clips at the end of the URL, so a link shorter than the scheme is compared as it is
    // and does not throw.
    const auto leads = [&](std::string_view scheme) { return SameIdentifier(url.substr(0, scheme.size()), scheme); };
    return std::ranges::any_of(Schemes, leads) && std::ranges::none_of(url, isControl);
}

} // namespace

// hardware_concurrency may answer 0 when the count is unknown, hence the floor of one.
Application::Application(const RuntimeOptions& options)
    : _version(options.version),
      _dataFolder(options.dataFolder),
      _launchUrl(options.launchUrl),
      _processorCount(static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))),
      _networkReachable(!options.offline) {}

std::string Application::DeviceId() const {
    // Stays empty when the file cannot be read; the identifier then depends on the data folder
    // alone.
    std::string machine;
    std::ifstream("/etc/machine-id") >> machine;
    return ToHex(HmacSha256(machine, _dataFolder.string()).substr(0, 16));
}

// Without a source the answer runs before this returns, so a caller must have its own state ready
// first.
void Application::RequestAdvertisingIdentifier(AdvertisingIdSource::Answer answer) {
    if (_advertisingIdSource)
        _advertisingIdSource->Request(std::move(answer));
    else
        answer(std::nullopt);
}

void Application::SetPaused(bool paused) {
    // The exchange stores and compares in one step, so a repeated report raises nothing.
    if (std::exchange(_paused, paused) != paused)
        CallGuarded([&] { _pauseChanged.Raise(paused); });
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused)
        CallGuarded([&] { _focusChanged.Raise(focused); });
}

void Application::ReportLowMemory() {
    CallGuarded([&] { _lowMemory.Raise(); });
}

void Application::ActivateDeepLink(std::string url) {
    _launchUrl = url;
    // Listeners get the parameter and not _launchUrl, so one that activates another link does not
    // change the text under the rest.
    CallGuarded([&] { _deepLinkActivated.Raise(url); });
}

bool Application::OpenUrl(const std::string& url) {
    // The link itself stays out of the log: its query may carry a token.
    if (!MayOpen(url)) {
        LogError("Refused to open a link: only http, https and mailto are allowed.");
        return false;
    }
    // Raised before the host is asked, so listeners hear of the link even if the desktop then
    // fails to open it.
    _urlOpened.Raise(url);
    return !_host || _host->OpenUrl(url);
}

void Application::SetClipboard(const std::string& text) {
    _clipboard = text;
    if (_host)
        _host->SetClipboard(text);
}

void Application::SetCursorVisible(bool visible) {
    _cursorVisible = visible;
    if (_host)
        _host->SetCursorVisible(visible);
}

void Application::SetKeepsScreenAwake(bool awake) {
    _keepsScreenAwake = awake;
    if (_host)
        _host->SetKeepsScreenAwake(awake);
}

} // namespace Quorvane
