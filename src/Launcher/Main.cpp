#include "Engine/Application/Application.h"
#include "Engine/Application/Window.h"
#include "Engine/Audio/Audio.h"
#include "Engine/Audio/SdlAudioDevice.h"
#include "Engine/Core/Files.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Time/Clock.h"
#include "Framework/Logging/OrbinLog.h"
#include "Launcher/App.h"
#include "Platform/DebugPanel/DebugPanelOverlay.h"
#include "Platform/Haptics/SdlRumbleMotors.h"

#include <fmt/format.h>

namespace Quorvane {
namespace {

int Play(const LaunchOptions& options) {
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
    engine.Get<Audio>().SetDevice(std::make_unique<SdlAudioDevice>());
    engine.Get<Platform::RumbleHaptics>().SetMotors(Platform::OpenSdlRumbleMotors());
    app.Start();

    const Application& application = engine.Get<Application>();
    while (!application.ExitCode())
        engine.RunFrame();
    return *application.ExitCode();
}

} // namespace
} // namespace Quorvane

int main(int argc, char** argv) try {
    Quorvane::LaunchOptions options;
    if (const std::optional<int> status = Quorvane::ParseCommandLine(argc, argv, options))
        return *status;
    return Quorvane::Play(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "tuppence: {}\n", error.what());
    return 1;
}
