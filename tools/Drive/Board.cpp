/*
 * Reads a running game from outside its own systems, for a caller that wants to touch the board
 * and see the result. Each query starts at Services, which finds the container of the main scene,
 * and most then ask LoadedLevel whether there is a board to look at. WriteState gathers plain
 * structs from the live objects and writes them out field by field. Nothing is cached, so each
 * answer holds for the moment of the call.
 */
#include "Drive/Board.h"

#include "ApplicationContext/Contracts/ICameraService.h"
#include "Engine/Application/Screen.h"
#include "Engine/Core/Runtime.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/SceneManager.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/UiSystem.h"
#include "GameDesign/GameLevel.h"
#include "GameDesign/LevelParent.h"
#include "Systems/Economy/CurrencySystem/CurrencyData.h"
#include "Systems/_Game/CoinSystem/Coin.h"
#include "Systems/_Game/CubeSystem/Cube.h"
#include "Systems/_Game/RemainingTimeSystem/RemainingTimeService.h"
#include "Systems/_Game/ShapeSystem/Shape.h"
#include "Systems/_Game/ShapeSystem/ShapeHandlers.h"
#include "Systems/_Game/ShapeSystem/ShapeService.h"
#include "Systems/_Game/ShapeSystem/ShapeVisuals.h"

namespace Quorvane {

using namespace GameDesign;
using namespace ShapeSystem;

namespace {

struct PurseState {
    std::string colour;
    std::vector<Cell> cells;
    std::vector<std::string> coins;
    int coinsShown = 0;
    bool lid = false;
    bool gone = false;

    // The names given here become the keys of the written state, so renaming one changes what
    // readers of that state must look for.
    void Describe(Fields& fields) {
        fields.Add("colour", colour).Add("cells", cells).Add("coins", coins).Add("coinsShown", coinsShown);
        fields.Add("lid", lid).Add("gone", gone);
    }
};

PurseState StateOfPurse(const Shape& shape) {
    PurseState state{
        .colour = shape.colorData->Name(), .lid = shape.GetLid().IsLidClosed(), .gone = !shape.Owner().IsActiveSelf()};
    // One that has gone is reported where it last stood.
    const Vector3 pivot =
        state.gone ? shape.FindInChildren<SlotHandler>()->ClaimedPosition() : shape.Owner().Position();
    for (const Handle<Cube>& cube : shape.GetCubeHandler().Cubes()) {
        // Takes the cube's offset from its shape and applies it to the chosen pivot. With the
        // pivot at x 4, z 2 and a cube one unit along x from its shape, the cell is (5, 2).
        // Rounding gives whole cells even while a shape is between them.
        const Vector3 position = pivot + cube->Owner().Position() - shape.Owner().Position();
        state.cells.emplace_back(std::lround(position.x), std::lround(position.z));
    }
    for (const Coin* coin : shape.GetCoinSlotHandler().GetCoins()) {
        state.coins.push_back(coin->colorData->Name());
        // Counts the coins whose mesh is active, so the number can be lower than the length of
        // `coins`, which lists them all.
        state.coinsShown += coin->IsMeshActive() ? 1 : 0;
    }
    return state;
}

struct GameState {
    int level = 0;
    std::string id;
    int time = 0;
    std::int64_t gold = 0;
    std::string result = "none";
    std::vector<PurseState> purses;

    void Describe(Fields& fields) {
        fields.Add("level", level)
            .Add("id", id)
            .Add("time", time)
            .Add("gold", gold)
            .Add("result", result)
            .Add("purses", purses);
    }
};

// Null in three cases: no services, a current level that is not a GameLevel, and a level whose
// prefab has no instance yet. Callers can therefore use the board of whatever this returns.
const GameLevel* LoadedLevel(Container* services) {
    const auto* level =
        services ? dynamic_cast<GameLevel*>(services->Resolve<ILevelService>().CurrentLevel().Get()) : nullptr;
    return level && level->PrefabInstance() ? level : nullptr;
}

GameState StateOfGame(Container& services) {
    const auto& levels = services.Resolve<ILevelService>();
    GameState state{
        .level = levels.VirtualLevel(),
        .time = services.Resolve<RemainingTimeSystem::RemainingTimeService>().RemainingTime(),
        .gold = SaturatingCast<std::int64_t>(services.Resolve<CurrencySystem::CurrencyData>("GoldID").Currency()),
    };
    // Until the level is completed the result stays "none", and so it does for a completion that
    // is neither won nor failed.
    if (levels.CurrentLevelState() == LevelState::Completed) {
        const CompleteType end = levels.CurrentCompleteType();
        state.result = end == CompleteType::Won ? "won" : end == CompleteType::Fail ? "fail" : "none";
    }
    if (const GameLevel* level = LoadedLevel(&services)) {
        state.id = level->GetID();
        // Inactive shapes are included so that purses that have gone stay in the list, marked
        // `gone`.
        for (const Shape* shape : level->Board().shapeParent->FindAllInChildren<Shape>(Inactive::Include))
            state.purses.push_back(StateOfPurse(*shape));
    }
    return state;
}

} // namespace

Container* Board::Services() const {
    Scene* scene = _engine.Scenes().FindLoaded("MainScene");
    // Null while the main scene is not loaded, which each caller has to allow for.
    return scene ? &scene->GetContainer() : nullptr;
}

bool Board::TakesTouches() const {
    auto& ui = _engine.Get<UiSystem>();
    // LoadedLevel comes first because it is false without services, which keeps the dereference
    // after it from being reached. An interface object at the centre of the screen counts as
    // covering the board.
    return LoadedLevel(Services()) && Services()->Resolve<ShapeService>().TakesTouches() && !ui.IsModal() &&
           !ui.ObjectAt(Vector2(_engine.Get<Screen>().Size()) / 2.0f);
}

bool Board::IsAtRest() const {
    // With no main scene there is nothing to wait for, so this is true where TakesTouches is
    // false.
    return !Services() || Services()->Resolve<ShapeService>().IsAtRest();
}

bool Board::IsCatchingUp() const {
    constexpr float Crawl = 0.5f; // Cells a second.
    return LoadedLevel(Services()) &&
           std::ranges::any_of(Services()->Resolve<ShapeService>().ActiveShapes(), [](const Shape* shape) {
               // Compares speed in any direction, and exactly 0.5 does not count as moving. Every
               // active shape must carry a RigidBody, as the result of Find is used directly.
               return glm::length(shape->Find<RigidBody>()->Velocity()) > Crawl;
           });
}

Vector2 Board::ScreenPointOf(Cell cell) const {
    // Throws instead of returning a made-up point, which a caller could not tell from a real one.
    if (!LoadedLevel(Services()))
        throw InvalidOperationError("no level is loaded");
    return Services()->Resolve<ICameraService>().MainCamera()->WorldToScreenPoint(WorldPositionOf(cell));
}

void Board::WriteState(JsonWriter& state) const {
    // Without the scene a default state is written, so the same keys appear with level 0, result
    // "none" and no purses.
    const GameState game = Services() ? StateOfGame(*Services()) : GameState();
    const Fields fields = Fields::Of(game);
    for (const Field& field : fields.All()) {
        // The keys go straight into the object that the caller has open; it is neither begun nor
        // ended here.
        state.Key(field.name);
        field.type->write(field.value, state);
    }
}

} // namespace Quorvane
