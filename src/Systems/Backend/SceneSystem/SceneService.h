#pragma once

#include "ApplicationContext/Contracts/ISceneService.h"
#include "Engine/Scene/SceneManager.h"
#include "Systems/_Commons/PrefixedLogger.h"
#include "Systems/_Commons/SettingsList.h"

namespace Quorvane::SceneSystem {

using SceneServiceUtility = PrefixedLogger<"[SceneService] ">;

namespace SceneId {
inline constexpr const char* OrbinMainScene = "OrbinMainScene";
inline constexpr const char* MainScene = "MainScene";
} // namespace SceneId

struct SceneData {
    std::string id;
    SceneReference sceneReference;

    void Describe(Fields& fields);
};

class SceneServiceSettings final : public SettingsList<SceneData> {
public:
    /// Where the ids are listed, for authoring tools.
    static std::string_view GetClassName() { return "SceneId"; }
};

class SceneService final : public Object, public ISceneService {
public:
    using LoadOperation = std::shared_ptr<Task<>>;

    SceneService(const SceneServiceSettings& settings, SceneManager& scenes, AssetLibrary& assets)
        : _settings(settings), _scenes(scenes), _assets(assets) {}

    Task<> LoadScene(std::string sceneId) override;
    Task<> LoadScene(SceneReference sceneReference) override { return LoadSceneAsync(std::move(sceneReference)); }
    Task<> UnloadScene(std::string sceneId) override;
    Task<> UnloadScene(SceneReference sceneReference) override { return UnloadSceneAsync(std::move(sceneReference)); }

    bool IsSceneOpen(std::string_view nameOrPath) const { return _scenes.FindLoaded(nameOrPath) != nullptr; }
    /// Whether the project lists a scene of that path or name.
    bool IsSceneValid(const SceneReference& reference) const;
    /// Starts a load, or gives null for a scene that is not valid. Tell SceneLoaded when it is done.
    LoadOperation LoadSceneExternal(const SceneReference& reference);
    void SceneLoaded(const LoadOperation& operation) { std::erase(_loadingOperations, operation); }

    /// Ends when all loads of this service have.
    Task<> LoadSceneAsync(SceneReference reference);
    /// Also gives back the memory that only the scene needed.
    Task<> UnloadSceneAsync(SceneReference reference);

private:
    const SceneServiceSettings& _settings;
    SceneManager& _scenes;
    AssetLibrary& _assets;
    std::vector<LoadOperation> _loadingOperations;
};

} // namespace Quorvane::SceneSystem
