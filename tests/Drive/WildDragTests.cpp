// Random boards under a finger that never waits: it drags during swaps, over walls and out of the window, while the
// level fails, revives and reloads under it. TUPPENCE_WILD_DRAGS sets the length of the run, TUPPENCE_WILD_SEED its
// seed. The same finger then plays the whole app with every ad and privacy flow on, for TUPPENCE_WILD_SECONDS of game
// time.
#include "ApplicationContext/Contracts/ILevelService.h"
#include "Drive/Commands.h"
#include "Drive/PuzzleTest.h"
#include "Engine/Application/Screen.h"
#include "Engine/Core/Random.h"
#include "Engine/Time/Time.h"
#include "Engine/UI/UiSystem.h"
#include "GameDesign/CellSet.h"
#include "Systems/_Game/ShapeSystem/Shape.h"

namespace Quorvane::Testing {
namespace {

class WildDrags : public PuzzleTest {
protected:
    static constexpr int Side = 5;

    bool OneIn(int odds) { return _random.Range(0, odds) == 0; }
    Cell AnyCell() { return {_random.Range(0, Side), _random.Range(0, Side)}; }
    const char* AnyColour() { return std::array{"red", "blue", "green"}[_random.Range(0, 3)]; }

    State AnyPurse(GameDesign::CellSet& free) {
        State cells = State::array();
        Cell cell = AnyCell();
        for (int left = _random.Range(1, 4); left > 0 && free.erase(cell) > 0; --left) {
            cells.push_back({cell.x, cell.y});
            cell[_random.Range(0, 2)] += OneIn(2) ? 1 : -1;
        }
        const char* colour = AnyColour();
        State coins = State::array();
        for (std::size_t left = cells.size() << _random.Range(0, 3); left > 0; --left)
            coins.push_back(OneIn(2) ? colour : AnyColour());
        return {{"colour", colour}, {"cells", cells}, {"coins", coins}};
    }

    /// A gate along each of three sides, and two walls somewhere inside.
    std::string AnyLevel() {
        std::vector<std::string> rows(Side, std::string(Side, '.'));
        for (int wall = 0; wall < 2; ++wall)
            rows[_random.Range(1, Side - 1)][_random.Range(1, Side - 1)] = '#';
        State level = State::parse(R"({"time": 9999, "purses": [], "gates": [
            {"colour": "red", "cells": [[1, 5], [2, 5], [3, 5]], "direction": "forward"},
            {"colour": "blue", "cells": [[-1, 0], [-1, 1]], "direction": "left"},
            {"colour": "green", "cells": [[5, 2], [5, 3], [5, 4]], "direction": "right"}]})");
        level["floor"] = rows;

        GameDesign::CellSet free;
        for (int i = 0; i < Side * Side; ++i) {
            if (rows[Side - 1 - i / Side][i % Side] == '.')
                free.emplace(i % Side, i / Side);
        }
        while (level["purses"].size() < 7) {
            if (const State purse = AnyPurse(free); !purse["cells"].empty())
                level["purses"].push_back(purse);
        }
        return level.dump();
    }

    Vector2 AnyPoint() {
        const Vector2 screen(Engine().Get<Screen>().Size());
        if (OneIn(6))
            return screen * Vector2{_random.Range(-3.0f, 4.0f), _random.Range(-3.0f, 4.0f)};
        return Over(AnyCell()) + Vector2{_random.Range(-40.0f, 40.0f), _random.Range(-40.0f, 40.0f)};
    }

    void Drag() {
        Finger().Press(Over(Cell(glm::round(PlaceOf(_random.Range(0, 7))))));
        for (int strokes = _random.Range(0, 4); strokes > 0; --strokes) {
            Finger().MoveTo(AnyPoint(), _random.Range(0.0f, 0.25f));
            Interrupt();
        }
        Finger().Lift();
    }

    void Interrupt() {
        auto& levels = Resolve<ILevelService>();
        if (OneIn(40)) {
            levels.LevelComplete(CompleteType::Restart);
            levels.LevelLoadAndStart();
        } else if (OneIn(60) && levels.CurrentLevelState() == LevelState::Gameplay) {
            levels.LevelComplete(CompleteType::Fail);
            Finger().Rest(_random.Range(0.0f, 0.2f));
            Revive();
        } else if (OneIn(60)) {
            Do("pause");
            Do("resume");
        }
    }

    /// Anywhere on the screen, or a little beyond it.
    Vector2 AnyScreenPoint() {
        const Vector2 screen(Engine().Get<Screen>().Size());
        return screen * Vector2{_random.Range(-0.1f, 1.1f), _random.Range(-0.1f, 1.1f)};
    }

    /// A tap, a drag, a trip to the background or a new process, as a restless player makes them.
    void AnyMove() {
        switch (_random.Range(0, 12)) {
        case 0:
        case 1:
        case 2: return Finger().Tap(AnyScreenPoint());
        case 3:
        case 4: {
            // Any text, or a button that shows none.
            std::vector<std::string> names = Do("state")["texts"];
            names.insert(names.end(), {"Settings", "More", "Restart", "TestAdClose"});
            if (const auto target =
                    Engine().Get<UiSystem>().FindTappable(names[_random.Range(0, static_cast<int>(names.size()))]))
                Finger().Tap(target->screenPoint);
            return;
        }
        case 5:
        case 6:
        case 7: {
            const State purses = Do("state")["purses"];
            if (purses.empty())
                return;
            Finger().Press(Over(PivotOf(purses[_random.Range(0, static_cast<int>(purses.size()))])));
            for (int strokes = _random.Range(1, 4); strokes > 0; --strokes)
                Finger().MoveTo(AnyScreenPoint(), _random.Range(0.0f, 0.4f));
            return Finger().Lift();
        }
        case 8:
            Do("pause");
            Do(fmt::format("wait {}", _random.Range(0.0f, 20.0f)));
            Do("resume");
            return;
        case 9: Do(fmt::format("wait {}", _random.Range(0.0f, 5.0f))); return;
        case 10:
            if (GetBoard().TakesTouches())
                Settled();
            return;
        default:
            // Half the new processes leave the privacy dialogs and the app-open ad to the finger.
            if (OneIn(4)) {
                _played += Engine().GetTime().RealSeconds();
                PlayShipped(Everything, OneIn(2));
            }
        }
    }

    double PlayedSeconds() { return _played + Engine().GetTime().RealSeconds(); }

    bool IsWon() {
        const auto& levels = Resolve<ILevelService>();
        return levels.CurrentLevelState() == LevelState::Completed && levels.CurrentCompleteType() == CompleteType::Won;
    }

    const std::filesystem::path Everything = SourceFolder() / "assets/backend/configuration-everything.json";
    Random _random{static_cast<std::uint64_t>(Setting("TUPPENCE_WILD_SEED", 1))};
    /// Seconds on the stepped clock, of the processes before this one.
    double _played = 0;
};

TEST_F(WildDrags, LeaveEveryCoinOnTheBoardAndEveryPurseInAPlaceOfItsOwn) {
    for (int left = Setting("TUPPENCE_WILD_DRAGS", 200); left > 0 && !HasFailure();) {
        const std::string level = AnyLevel();
        SCOPED_TRACE(level);
        Play(level);
        for (int drags = 0; drags < 50 && left > 0 && !IsWon() && !HasFailure(); ++drags, --left) {
            Drag();
            if (OneIn(5))
                Settled();
        }
        Settled();
    }
}

TEST_F(WildDrags, TheWholeAppWithEverythingOnTakesAnyTouchesAndRestarts) {
    PlayShipped(Everything, false);
    for (const double length = Setting("TUPPENCE_WILD_SECONDS", 60); PlayedSeconds() < length && !HasFailure();)
        AnyMove();
}

} // namespace
} // namespace Quorvane::Testing
