/*
 * Turns a level file into a playable level and passes each step of its life on to the game's
 * systems. FromFile parses the file, LoadLevel builds the board's template if there is none yet,
 * and UnloadLevel drops both board and template, so that the next load builds afresh from the
 * parsed file. In the steps from load to revive, the base class goes first and the services
 * follow.
 */
#include "GameDesign/GameLevel.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Files.h"
#include "Engine/Rendering/Camera.h"
#include "GameDesign/BoardBuilder.h"
#include "GameDesign/LevelParent.h"
#include "Systems/Core/GameSystem/MainCameraHandler.h"
#include "Systems/_Game/NavmeshSystem/NavmeshService.h"
#include "Systems/_Game/RemainingTimeSystem/RemainingTimeService.h"
#include "Systems/_Game/ShapeSystem/ShapeService.h"
#include "Systems/_Game/SlotSystem/SlotService.h"

namespace Quorvane::GameDesign {

void GameLevel::AddLoader(AssetLibrary& assets) {
    assets.AddLoader<GameLevel>("levels/*.json",
                                [&assets](const std::string& path) { return FromFile(assets.FileOf(path), assets); });
}

AssetRef<GameLevel> GameLevel::FromFile(const std::filesystem::path& file, AssetLibrary& assets) {
    constexpr std::size_t SizeLimit = 1 << 20;
    // The theme comes first, because the parser accepts only the colours that it names.
    const auto theme = assets.Load<BoardTheme>("board/Theme.json");
    const auto level =
        std::make_shared<GameLevel>(LevelFile::Parse(ReadFile(file, SizeLimit), theme->ColourNames()), theme, assets);
    level->SetName(file.stem());
    level->SetUniqueId(file.stem());
    // A board is built when it is played, but extras can be checked only against the board that they refer to.
    if (!level->_file.extras.empty())
        level->BuildPrefab();
    return level;
}

// The library is held by reference, since BuildPrefab reads extras with it at later loads too, so
// it must outlive the level.
GameLevel::GameLevel(LevelFile file, AssetRef<BoardTheme> theme, AssetLibrary& assets)
    : _file(std::move(file)), _theme(std::move(theme)), _assets(assets) {
    SetIsHard(_file.hard);
    SetExcludeLoop(_file.excludeLoop);
}

LevelParent& GameLevel::Board() const {
    return PrefabInstance()->Require<LevelParent>();
}

Task<> GameLevel::LoadLevel() {
    // A level with extras has its template from FromFile on its first load.
    if (!Prefab())
        BuildPrefab();
    co_await PrefabLevel::LoadLevel();
    _shapeService->OnLoadLevel(*this);
    // Runs on its own: LoadLevel does not wait for the navmesh, so nothing after this line may
    // count on it. Board() needs the instance that the base class has made by now.
    _navmeshService->BuildNavmeshAsync(&Board()).Detach();
    _slotService->OnLoadLevel(*this);
    _mainCamera->Owner().Require<GameSystem::MainCameraHandler>().OnLoadLevel();
}

Task<> GameLevel::StartLevel() {
    co_await PrefabLevel::StartLevel();
    _remainingTimeService->OnLevelStart(RemainingTime());
}

Task<> GameLevel::CompleteLevel(CompleteType completeType) {
    co_await PrefabLevel::CompleteLevel(completeType);
    _remainingTimeService->OnCompleteLevel();
    _shapeService->OnCompleteLevel();
}

Task<> GameLevel::ReviveLevel() {
    co_await PrefabLevel::ReviveLevel();
    _remainingTimeService->OnRevive();
    _shapeService->OnRevive();
}

Task<> GameLevel::UnloadLevel() {
    // The shapes are told while the board still exists.
    _shapeService->OnUnloadLevel();
    // Not at the end of the frame: the next board is there before that, and a purse that settled in between would
    // find that one's purses with its rays and swap coins with them.
    if (PrefabInstance())
        PrefabInstance()->DestroyImmediately();
    SetPrefab(nullptr);
    return CompletedTask();
}

void GameLevel::Inject(Injector& injector) {
    PrefabLevel::Inject(injector);
    injector.Fill(_shapeService, _navmeshService, _slotService, _remainingTimeService);
    injector.FillWithId(_mainCamera, "MainCamera");
}

void GameLevel::BuildPrefab() {
    const auto prefab = std::make_shared<ObjectTemplate>(BuildBoard(_file, *_theme));
    if (!_file.extras.empty()) {
        // Extras are a bare JSON value, so they are wrapped in an object to be read as a member.
        // They go on before SetPrefab, so that a failure here leaves no half-finished template in
        // place.
        const auto document = ParseJsonDocument("{\"extras\": " + _file.extras + "}");
        const ReadContext context{.assets = &_assets};
        prefab->LayOver(JsonReader(*document, &context).Member("extras"));
    }
    SetPrefab(prefab);
}

} // namespace Quorvane::GameDesign
