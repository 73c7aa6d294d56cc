// The game's kind of level: a board read from a level file, and the systems that each step of its life concerns.
#pragma once

#include "GameDesign/LevelFile.h"
#include "Systems/Core/LevelSystem/BaseLevel.h"

#include <filesystem>

namespace Quorvane {

class AssetLibrary;
class Camera;

namespace RemainingTimeSystem {
class RemainingTimeService;
}

namespace ShapeSystem {
class NavmeshService;
class ShapeService;
class SlotService;
} // namespace ShapeSystem

namespace GameDesign {

class BoardTheme;
class LevelParent;

class GameLevel final : public LevelSystem::PrefabLevel {
public:
    /// Has the library read "levels/*.json" as these.
    static void AddLoader(AssetLibrary& assets);
    /// From anywhere on disk. Its id is the file's name without the extension. Throws DataError, naming the field.
    static AssetRef<GameLevel> FromFile(const std::filesystem::path& file, AssetLibrary& assets);

    GameLevel(LevelFile file, AssetRef<BoardTheme> theme, AssetLibrary& assets);

    const LevelFile& File() const { return _file; }
    /// The time limit, in seconds.
    int RemainingTime() const { return _file.time; }
    /// While the level is loaded.
    LevelParent& Board() const;

    Task<> LoadLevel() override;
    Task<> StartLevel() override;
    Task<> CompleteLevel(CompleteType completeType) override;
    Task<> ReviveLevel() override;
    Task<> UnloadLevel() override;

    void Inject(Injector& injector) override;

private:
    void BuildPrefab();

    LevelFile _file;
    AssetRef<BoardTheme> _theme;
    AssetLibrary& _assets;
    Handle<ShapeSystem::ShapeService> _shapeService;
    Handle<ShapeSystem::NavmeshService> _navmeshService;
    Handle<ShapeSystem::SlotService> _slotService;
    Handle<RemainingTimeSystem::RemainingTimeService> _remainingTimeService;
    Handle<Camera> _mainCamera;
};

} // namespace GameDesign

} // namespace Quorvane
