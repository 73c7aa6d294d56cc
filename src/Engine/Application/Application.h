// The running program as the operating system sees it, and the device that it runs on.
#pragma once

#include "Engine/Application/AdvertisingIdSource.h"
#include "Engine/Application/Host.h"
#include "Engine/Core/Event.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace Quorvane {

struct RuntimeOptions;

enum class RuntimePlatform { Android, IPhonePlayer, OSXPlayer, WindowsPlayer };

class Application {
public:
    explicit Application(const RuntimeOptions& options);

    /// The desktop build stands in for the phone build, and says so.
    static constexpr RuntimePlatform Platform() { return RuntimePlatform::Android; }
    const std::string& Version() const { return _version; }
    /// Empty when nothing is kept on disk.
    const std::filesystem::path& DataFolder() const { return _dataFolder; }
    /// The same for every run with this data folder on this machine, and of no use for finding out either.
    std::string DeviceId() const;
    /// Passes the request on to the platform's source; with none attached, the answer comes at once: there is none.
    void RequestAdvertisingIdentifier(AdvertisingIdSource::Answer answer);
    /// The platform attaches its own when it starts; a test may put another in its place.
    void SetAdvertisingIdSource(std::unique_ptr<AdvertisingIdSource> source) {
        _advertisingIdSource = std::move(source);
    }
    int ProcessorCount() const { return _processorCount; }
    void SetProcessorCount(int count) { _processorCount = count; }

    bool IsNetworkReachable() const { return _networkReachable; }
    void SetNetworkReachable(bool reachable) { _networkReachable = reachable; }

    /// In the background no game time passes and no game code runs, but for the listeners of PauseChanged.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    const Event<bool>& PauseChanged() const { return _pauseChanged; }

    bool HasFocus() const { return _focused; }
    void SetFocused(bool focused);
    const Event<bool>& FocusChanged() const { return _focusChanged; }

    void ReportLowMemory();
    const Event<>& LowMemory() const { return _lowMemory; }

    /// The link that started the application or was last handed to it; empty when there is none.
    const std::string& LaunchUrl() const { return _launchUrl; }
    void ActivateDeepLink(std::string url);
    const Event<const std::string&>& DeepLinkActivated() const { return _deepLinkActivated; }

    /// Ends the main loop after this frame.
    void Quit(int exitCode = 0) { _exitCode = exitCode; }
    std::optional<int> ExitCode() const { return _exitCode; }

    /// Hands an http, https or mailto link to the desktop. Anything else is refused with a logged error.
    bool OpenUrl(const std::string& url);
    /// Raised for every link that passes that check, also where there is no desktop to open it.
    const Event<const std::string&>& UrlOpened() const { return _urlOpened; }

    std::string Clipboard() const { return _host ? _host->Clipboard() : _clipboard; }
    void SetClipboard(const std::string& text);
    bool IsCursorVisible() const { return _cursorVisible; }
    void SetCursorVisible(bool visible);
    bool KeepsScreenAwake() const { return _keepsScreenAwake; }
    void SetKeepsScreenAwake(bool awake);

    /// The window attaches itself, and detaches itself with null.
    void SetHost(Host* host) { _host = host; }

private:
    Host* _host = nullptr;
    std::unique_ptr<AdvertisingIdSource> _advertisingIdSource;
    std::string _version;
    std::filesystem::path _dataFolder;
    std::string _launchUrl;
    std::string _clipboard;
    std::optional<int> _exitCode;
    int _processorCount;
    bool _networkReachable;
    bool _paused = false;
    bool _focused = true;
    bool _cursorVisible = true;
    bool _keepsScreenAwake = false;
    Event<bool> _pauseChanged;
    Event<bool> _focusChanged;
    Event<> _lowMemory;
    Event<const std::string&> _deepLinkActivated;
    Event<const std::string&> _urlOpened;
};

} // namespace Quorvane
