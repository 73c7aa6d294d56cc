/*
 * Turns a line of text into play and gives back a line of JSON. Execute trims the line and opens a
 * JSON object, Dispatch picks the command by the first word, and the command works through the
 * hand, the board or the engine's own services. The hand's touches and the waiting loops run the
 * engine's frames, so the game moves on while a command is at work. Commands report failure by
 * throwing; Execute makes that the answer, and the driver can take the next line.
 */
#include "Drive/Driver.h"

#include "Engine/Application/Application.h"
#include "Engine/Application/Screen.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Gl/GlRenderer.h"
#include "Engine/Rendering/Gl/OffscreenContext.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Text/Numbers.h"
#include "Engine/Text/Strings.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"
#include "Game/Game.h"
#include "GameDesign/GameLevel.h"
#include "Platform/Ads/DesktopAdMediationSdk.h"
#include "Systems/Core/LevelSystem/LevelService.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Quorvane {
namespace {

// The whole text must be the number, so "5s" is refused. Empty or overflowing text such as "1e999"
// leaves the -1 in place, which the range refuses. The range is tested as a negated "inside",
// because a NaN, which from_chars can read, fails every comparison.
double ParseSeconds(std::string_view text) {
    constexpr double Longest = 7 * 24 * 3600;
    double seconds = -1;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data(), end, seconds).ptr != end || !(seconds >= 0 && seconds <= Longest))
        throw ArgumentError(fmt::format("\"{}\" is no number of seconds", text));
    return seconds;
}

// The count of parts is what refuses "1,2,3", where front and back alone would read as 1 and 3,
// and "7", where both are the same part.
GameDesign::Cell ParseCell(std::string_view text) {
    const std::vector<std::string_view> parts = Strings::Split(text, ',');
    const auto x = ParseInteger<std::int16_t>(parts.front());
    const auto z = ParseInteger<std::int16_t>(parts.back());
    if (parts.size() != 2 || !x || !z)
        throw ArgumentError(fmt::format("\"{}\" is no cell; expected X,Z", text));
    return {*x, *z};
}

/// A full-screen test ad of the desktop ad SDK, as the screen shows it.
struct ShownTestAd {
    std::string kind;
    /// Seconds until it has been watched to the end.
    double countdown = 0;
};

// Reads the ad from the scene's objects by name. A missing part or an inactive view counts as no
// ad at all, so callers need only test the optional.
std::optional<ShownTestAd> FindTestAd(Runtime& engine) {
    const auto roots = engine.Scenes().Persistent().Objects();
    const auto found = std::ranges::find(roots, "TestAd", [](const auto& root) { return root->Name(); });
    const SceneObject* view = found == roots.end() ? nullptr : found->get();
    const SceneObject* kind = view ? view->FindChild("TestAdCreative/Kind") : nullptr;
    const SceneObject* progress = view ? view->FindChild("Track/Progress") : nullptr;
    if (!kind || !progress || !view->IsActiveInHierarchy())
        return std::nullopt;
    const std::string title = kind->Require<Text>().PlainText();
    // A title that the SDK does not know is reported as it stands.
    ShownTestAd shown{std::string(Platform::DesktopAdMediationSdk::FormatOfTitle(title).value_or(title))};
    const double watched = progress->Require<Image>().FillAmount();
    // The bar fills as the ad is watched, so the rest of it is the time left: were
    // CountdownSeconds 5, a fill of 0.25 would give 3.75. Rounding to hundredths also lets the
    // last sliver count as 0, which is what Ad waits for.
    shown.countdown = std::round((1 - watched) * Platform::DesktopAdMediationSdk::CountdownSeconds * 100) / 100;
    return shown;
}

/// Spaced as a person would write it, so that a search for `"ok": true` finds it.
std::string Answer(bool ok, const JsonWriter& members) {
    // The members come as an object that is opened and not closed, so only its first brace is cut
    // off, and the format puts on the last. From {"a":1 comes {"ok": true, "a":1}, and from a bare
    // { comes {"ok": true}. A command must therefore leave the object open.
    const std::string_view inside = std::string_view(members.Text()).substr(1);
    return fmt::format("{{\"ok\": {}{}{}}}", ok, inside.empty() ? "" : ", ", inside);
}

} // namespace

/// Made at the first screenshot, so that every other command works without a graphics driver.
struct Driver::Photographer {
    explicit Photographer(const std::filesystem::path& assetFolder) : renderer(assetFolder) {}

    // Declared before the renderer, so that it is made first and destroyed last: OpenGL calls need
    // a context.
    OffscreenContext context;
    GlRenderer renderer;
};

Driver::Driver(const DriverOptions& options)
    : _app(options.launch, std::make_shared<SteppedClock>(), options.seed),
      _hand(_app.Engine()),
      _board(_app.Engine()) {
    // Has to come before Start, so that the level is already in the engine when the game begins to
    // run.
    if (!options.levelFile.empty())
        StandIn(options.levelFile);
    _app.Start();
}

// Defined here, where Photographer is a complete type, as the unique_ptr needs for deleting it.
Driver::~Driver() = default;

std::string Driver::Execute(std::string_view line) {
    try {
        JsonWriter answer;
        answer.BeginObject();
        Dispatch(Strings::Trim(line), answer);
        return Answer(true, answer);
    } catch (const std::exception& error) {
        // Never set back, so one failed command decides the result of the whole session. Members
        // already written to the answer are dropped, but whatever the command did to the game
        // stays done.
        _allOk = false;
        return fmt::format(R"({{"ok": false, "error": {}}})", ToJsonText(std::string(error.what())));
    }
}

bool Driver::Succeeded() {
    // The log's count takes in errors that the game met during a frame and that reached no
    // command's answer.
    return _allOk && Engine().GetLog().UnhandledErrorCount() == 0;
}

void Driver::Dispatch(std::string_view line, JsonWriter& answer) {
    using Command = void (Driver::*)(std::string_view, JsonWriter&);
    // A new command needs an entry here and a member function of this signature. Names are matched
    // exactly, in lower case.
    static constexpr std::pair<std::string_view, Command> Commands[] = {
        {"start", &Driver::Start}, {"drag", &Driver::Drag},   {"settle", &Driver::Settle}, {"tap", &Driver::Tap},
        {"wait", &Driver::Wait},   {"pause", &Driver::Pause}, {"resume", &Driver::Resume}, {"shot", &Driver::Shot},
        {"state", &Driver::State}, {"ad", &Driver::Ad},       {"inset", &Driver::Inset},
    };
    // The line is trimmed already, so it starts with the word. In "drag 1,2 3,2" the word is
    // "drag" and the command gets "1,2 3,2"; without a blank the word is the whole line and the
    // command gets an empty rest.
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    for (const auto& [name, command] : Commands) {
        if (name == word)
            return (this->*command)(Strings::Trim(line.substr(word.size())), answer);
    }
    throw ArgumentError(fmt::format("there is no command \"{}\"", word));
}

// Called first by whatever touches the screen: start, drag, tap, and watching or closing an ad.
// The other commands also work while the app is paused.
void Driver::RequireForeground() {
    if (Engine().Get<Application>().IsPaused())
        throw InvalidOperationError("the app is in the background");
}

void Driver::StandIn(const std::filesystem::path& levelFile) {
    RegisterGame(Engine());
    try {
        Engine().Add<LevelSystem::StandInLevel>().level = GameDesign::GameLevel::FromFile(levelFile, Engine().Assets());
    } catch (const DataError& error) {
        // As an ArgumentError, bad level data ends the program with the status for bad usage. The
        // file's name is put in front of the message.
        throw ArgumentError(fmt::format("{}: {}", levelFile.string(), error.what()), "--level");
    }
}

// The condition is tested before each frame, so nothing runs if it holds already. It may also act
// on the game, as the one in Start does. Patience is measured on the engine's clock.
void Driver::RunUntil(std::string_view what, const std::function<bool()>& isOver) {
    constexpr int PatienceSeconds = 300;
    const Time& time = Engine().GetTime();
    for (const double end = time.RealSeconds() + PatienceSeconds; !isOver(); Engine().RunFrame()) {
        if (time.RealSeconds() >= end)
            throw InvalidOperationError(fmt::format("gave up after {} s of waiting until {}", PatienceSeconds, what));
    }
}

void Driver::Start(std::string_view, JsonWriter&) {
    RequireForeground();
    // The buttons that say yes in the system's dialog, the age check, the GDPR dialog and the consent platform's, and
    // the one that closes a test ad, such as the app-open ad of a cold start.
    constexpr std::array<std::string_view, 5> Agreeing = {"DialogConfirm", "AgeContinue", "GdprAccept",
                                                          "ConsentAcceptAll", "TestAdClose"};
    // The condition taps as well as looks. Each button is looked up afresh, because a tap runs
    // several frames, in which one dialog may go and another come.
    RunUntil("a level takes touches", [this, &Agreeing] {
        for (const std::string_view name : Agreeing) {
            if (const auto accept = Engine().Get<UiSystem>().FindTappable(name))
                _hand.Tap(accept->screenPoint);
        }
        return _board.TakesTouches();
    });
    // The navigation mesh and the display follow in the next frames.
    Engine().RunFrame();
    Engine().RunFrame();
}

void Driver::Ad(std::string_view action, JsonWriter& answer) {
    if (action == "watch" || action == "close") {
        RequireForeground();
        if (!FindTestAd(Engine()))
            throw InvalidOperationError("no test ad is on the screen");
        if (action == "watch")
            RunUntil("the test ad has been watched", [this] {
                // An ad that goes away by itself ends the wait too; CloseTestAd then has nothing
                // to tap.
                const auto shown = FindTestAd(Engine());
                return !shown || shown->countdown <= 0;
            });
        CloseTestAd();
    } else if (!action.empty()) {
        throw ArgumentError(fmt::format("\"{}\" is no action on an ad; expected watch or close", action));
    }
    // Looked up again after any closing, so the answer tells what is on the screen now. Without an
    // action this report is all that the command does.
    const auto shown = FindTestAd(Engine());
    answer.Key("ad");
    Codec<std::string>::Write(shown ? shown->kind : "none", answer);
    if (shown) {
        answer.Key("countdown");
        Codec<double>::Write(shown->countdown, answer);
    }
}

void Driver::CloseTestAd() {
    if (FindTestAd(Engine())) {
        const auto close = Engine().Get<UiSystem>().FindTappable("TestAdClose");
        if (!close)
            throw InvalidOperationError("the test ad cannot be closed");
        _hand.Tap(close->screenPoint);
    }
    // The ad is taken away at the end of the frame, and its format hears of it in the next.
    Engine().RunFrame();
    Engine().RunFrame();
}

void Driver::Inset(std::string_view pixels, JsonWriter&) {
    const auto inset = ParseInteger<std::int32_t>(pixels);
    if (!inset || *inset < 0)
        throw ArgumentError(fmt::format("\"{}\" is no number of pixels", pixels));
    // Zero is allowed and takes the inset away. The frame that follows lets the game see the
    // change before the answer is given.
    Engine().Get<Screen>().SetBottomInset(static_cast<float>(*inset));
    Engine().RunFrame();
}

void Driver::Drag(std::string_view cells, JsonWriter&) {
    constexpr double SecondsPerCell = 0.1;
    constexpr double LongestStroke = 3;

    RequireForeground();
    std::vector<GameDesign::Cell> way;
    // All cells are parsed before the finger goes down, so a misspelt one fails without touching
    // the game. Repeated spaces do no harm.
    std::ranges::transform(Strings::Split(cells, ' ', Strings::EmptyPieces::Drop), std::back_inserter(way), ParseCell);
    if (way.empty())
        throw ArgumentError("drag needs cells");

    _hand.Press(_board.ScreenPointOf(way.front()));
    for (std::size_t i = 1; i < way.size(); ++i) {
        // From 0,0 to 3,4 is 5 cells, hence half a second; 40 cells would take 4 s and are held to
        // 3. A drag of one cell skips the loop and only presses and lifts.
        const double distance = glm::length(Vector2(way[i] - way[i - 1]));
        _hand.MoveTo(_board.ScreenPointOf(way[i]), std::min(distance * SecondsPerCell, LongestStroke));
        LetThePurseCatchUp();
    }
    _hand.Lift();
}

// As a player would: round a wall, the purse has much further to go than the finger.
void Driver::LetThePurseCatchUp() {
    // Rests at least once and at most 20 times, 3 s in all, then goes on even if the purse is
    // still behind, so a blocked purse cannot hold up the drag.
    constexpr double GlanceSeconds = 0.15;
    constexpr int MostGlances = 20;
    int glances = 0;
    do
        _hand.Rest(GlanceSeconds);
    while (++glances < MostGlances && _board.IsCatchingUp());
}

void Driver::Settle(std::string_view, JsonWriter&) {
    RunUntil("the board is at rest", [this] { return _board.IsAtRest(); });
}

void Driver::Tap(std::string_view name, JsonWriter&) {
    RequireForeground();
    // The whole rest of the line is the name, so it may contain spaces.
    const auto target = Engine().Get<UiSystem>().FindTappable(name);
    if (!target)
        throw ArgumentError(fmt::format("nothing called \"{}\" can be tapped", name));
    _hand.Tap(target->screenPoint);
}

void Driver::Wait(std::string_view seconds, JsonWriter&) {
    const Time& time = Engine().GetTime();
    // The microsecond keeps rounding in the summed frame times from costing an extra frame: at 60
    // frames a second, 0.1 s is 6 frames, even if their sum falls just short of it. Waiting 0 s
    // runs none.
    for (const double end = time.RealSeconds() + ParseSeconds(seconds) - 1e-6; time.RealSeconds() < end;)
        Engine().RunFrame();
}

void Driver::Pause(std::string_view, JsonWriter&) {
    Engine().Get<Application>().SetFocused(false);
    Engine().Get<Application>().SetPaused(true);
    Engine().RunFrame();
}

// Undoes Pause in the opposite order, so focus comes back only to an app that is no longer paused.
void Driver::Resume(std::string_view, JsonWriter&) {
    Engine().Get<Application>().SetPaused(false);
    Engine().Get<Application>().SetFocused(true);
    Engine().RunFrame();
}

void Driver::Shot(std::string_view file, JsonWriter&) {
    if (file.empty())
        throw ArgumentError("shot needs a file name");
    // Otherwise a shot as the very first command would show a game that has not yet run a frame.
    if (Engine().GetTime().FrameCount() == 0)
        Engine().RunFrame();
    // Kept for later shots. If making it throws, the pointer stays empty: this shot fails, and the
    // next one tries again.
    if (!_photographer)
        _photographer = std::make_unique<Photographer>(Engine().Options().assetFolder);
    _photographer->renderer.Capture(Engine().Get<RenderSystem>().Gather()).SavePng(file);
}

void Driver::State(std::string_view, JsonWriter& answer) {
    _board.WriteState(answer);
    answer.Key("texts");
    Codec<std::vector<std::string>>::Write(Engine().Get<UiSystem>().VisibleTexts(), answer);
}

} // namespace Quorvane
