#include "Engine/Application/Application.h"
#include "Engine/Application/Window.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/SdlAudioDevice.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Time/Clock.h"
#include "Framework/Logging/OrbinLog.h"
#include "Launcher/App.h"
#include "Platform/DebugPanel/DebugPanelOverlay.h"
#include "Platform/Haptics/SdlRumbleMotors.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace Quorvane {
namespace {

/// With --timings: the first frame on the screen, and the project's first scene, the loading screen, unloaded after it
/// had been loaded, which is when the first level takes touches. Times count from the start of main.
class LaunchTimings {
public:
    using Moment = std::chrono::steady_clock::time_point;

    LaunchTimings(Moment launched, Runtime& engine, const Window& window)
        : _launched(launched), _scenes(engine.Scenes()), _window(window) {}

    void AfterFrame() {
        if (!_shown && _window.FramesShown() > 0)
            _shown = Say("first frame shown");
        const bool loading = !_scenes.SceneList().empty() && _scenes.FindLoaded(_scenes.SceneList().front());
        _wasLoading = _wasLoading || loading;
        if (!_playable && _wasLoading && !loading)
            _playable = Say("level is playable");
    }

private:
    bool Say(std::string_view milestone) const {
        const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - _launched;
        fmt::print(stderr, "tuppence: {} after {:.3f} s\n", milestone, elapsed.count());
        return true;
    }

    Moment _launched;
    const SceneManager& _scenes;
    const Window& _window;
    bool _shown = false;
    bool _wasLoading = false;
    bool _playable = false;
};

/// `launched` is the start of main, which --timings counts from; without it, none.
int Play(const LaunchOptions& options, std::optional<LaunchTimings::Moment> launched) {
    App app(options, std::make_shared<RealClock>());
    Runtime& engine = app.Engine();
    Window& window = engine.Add<Window>(engine, "Tuppence");
    window.SetIcon(Bitmap::DecodePng(ReadFile(engine.Options().assetFolder / "ui/icons/AppIcon.png")));
#ifdef TUPPENCE_DEBUG_PAGES
    engine.Add<Platform::DebugPanelOverlay>(engine, engine.Get<Platform::DebugPanel>(), window);
    // The framework writes to its own hook alone; a tester reads its lines, the debug options' answers among them, in
    // the game's log.
    Framework::OrbinLog::SetOnLog(
        [](std::string_view tag, std::string_view message) { LogInfo(Framework::OrbinLog::Format(tag, message)); });
#endif
    engine.Get<Platform::RumbleHaptics>().SetMotors(Platform::OpenSdlRumbleMotors());
    app.Start();

    const Application& application = engine.Get<Application>();
    std::optional<LaunchTimings> timings;
    if (launched)
        timings.emplace(*launched, engine, window);
    bool hasSoundOutput = false;
    while (!application.ExitCode()) {
        engine.RunFrame();
        if (timings)
            timings->AfterFrame();
        // The loading screen makes no sound, so its first picture need not wait the tenth of a second that opening the
        // sound output can take.
        if (!hasSoundOutput && window.FramesShown() > 0) {
            engine.Get<Audio>().SetDevice(std::make_unique<SdlAudioDevice>());
            hasSoundOutput = true;
        }
    }
    return *application.ExitCode();
}

} // namespace
} // namespace Quorvane

int main(int argc, char** argv) try {
    const auto launched = std::chrono::steady_clock::now();
    Quorvane::LaunchOptions options;
    bool timings = false;
    const auto addTimings = [&timings](CLI::App& parser) {
        parser.add_flag("--timings", timings,
                        "Say on standard error when the first frame is shown and when the first level can be played");
    };
    if (const std::optional<int> status = Quorvane::ParseCommandLine(argc, argv, options, addTimings))
        return *status;
    return Quorvane::Play(options, timings ? std::optional(launched) : std::nullopt);
} catch (const std::exception& error) {
    fmt::print(stderr, "tuppence: {}\n", error.what());
    return 1;
}
