// Plays the real game without a display, on the stepped clock, by the commands of docs/driver.md.
#pragma once

#include "Drive/Board.h"
#include "Drive/Hand.h"
#include "Engine/Serialization/JsonWriter.h"
#include "Launcher/App.h"

namespace Quorvane {

struct DriverOptions {
    LaunchOptions launch;
    std::optional<std::uint64_t> seed;
    /// Played in place of the head of the queue.
    std::filesystem::path levelFile;
};

class Driver {
public:
    /// Throws ArgumentError for a bad level file.
    explicit Driver(const DriverOptions& options);
    ~Driver();

    /// Runs one command, and gives its answer: a line of JSON.
    std::string Execute(std::string_view line);

    /// Whether every command was ok and no error went unhandled.
    bool Succeeded();

    const Board& GetBoard() const { return _board; }
    Runtime& Engine() { return _app.Engine(); }

private:
    struct Photographer;

    // Each command is given the rest of its line, and may add members to the answer.
    void Start(std::string_view, JsonWriter& answer);
    void Drag(std::string_view cells, JsonWriter& answer);
    void Settle(std::string_view, JsonWriter& answer);
    void Tap(std::string_view name, JsonWriter& answer);
    void Wait(std::string_view seconds, JsonWriter& answer);
    void Pause(std::string_view, JsonWriter& answer);
    void Resume(std::string_view, JsonWriter& answer);
    void Shot(std::string_view file, JsonWriter& answer);
    void State(std::string_view, JsonWriter& answer);
    void Ad(std::string_view action, JsonWriter& answer);
    void Inset(std::string_view pixels, JsonWriter& answer);

    void Dispatch(std::string_view line, JsonWriter& answer);
    void RequireForeground();
    void CloseTestAd();
    void LetThePurseCatchUp();
    void StandIn(const std::filesystem::path& levelFile);
    /// Runs frames until `isOver`, and throws when that takes too long.
    void RunUntil(std::string_view what, const std::function<bool()>& isOver);

    App _app;
    Hand _hand;
    Board _board;
    std::unique_ptr<Photographer> _photographer;
    bool _allOk = true;
};

} // namespace Quorvane
