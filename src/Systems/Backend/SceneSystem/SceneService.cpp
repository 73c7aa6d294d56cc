/*
 * Loads scenes additively and unloads them, by an id looked up in the settings or by a reference.
 * Loads are started in one place, which checks the scene against the known list and records the
 * operation, so that overlapping loads can wait for each other. Unloading also releases unused
 * assets and trims the heap before its task ends.
 */
#include "Systems/Backend/SceneSystem/SceneService.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Heap.h"
#include "Engine/Tasks/Waits.h"

#include <algorithm>

namespace Quorvane::SceneSystem {

void SceneData::Describe(Fields& fields) {
    fields.Add("id", id).Add("sceneReference", sceneReference);
}

Task<> SceneService::LoadScene(std::string sceneId) {
    co_await LoadSceneAsync(_settings.GetData(sceneId).sceneReference);
}

Task<> SceneService::UnloadScene(std::string sceneId) {
    co_await UnloadSceneAsync(_settings.GetData(sceneId).sceneReference);
}

bool SceneService::IsSceneValid(const SceneReference& reference) const {
    // Scenes are matched by name and not by path, so a reference counts as valid if any listed
    // path yields the same name.
    return std::ranges::any_of(_scenes.SceneList(), [&](const std::string& path) {
        return SceneReference(path).SceneName() == reference.SceneName();
    });
}

SceneService::LoadOperation SceneService::LoadSceneExternal(const SceneReference& reference) {
    if (!IsSceneValid(reference)) {
        SceneServiceUtility::DebugLog(reference.SceneName() + " is not a valid scene!");
        return nullptr;
    }
    // The operation is shared between the list and the caller, so it stays alive for the one while
    // the other lets go.
    return _loadingOperations.emplace_back(
        std::make_shared<Task<>>(_scenes.LoadAsync(reference.SceneName(), LoadSceneMode::Additive)));
}

// The reference is taken by value, because the coroutine still needs it after the caller's own may
// be gone.
Task<> SceneService::LoadSceneAsync(SceneReference reference) {
    _scenes.SetLoadingPriority(LoadingPriority::High);
    const LoadOperation operation = LoadSceneExternal(reference);
    if (!operation) {
        SceneServiceUtility::DebugLogError("Failed to load scene: " + reference.SceneName());
        co_return;
    }
    co_await WaitUntil([&] { return operation->IsDone(); });
    SceneLoaded(operation);
    operation->Result();
    // The priority drops only when no load is left running. If one scene needs 2 s and another,
    // started with it, 5 s, the first call also ends at about 5 s.
    co_await WaitUntil([this] { return std::ranges::all_of(_loadingOperations, &Task<>::IsDone); });
    _scenes.SetLoadingPriority(LoadingPriority::Normal);
}

Task<> SceneService::UnloadSceneAsync(SceneReference reference) {
    const std::string name = reference.SceneName();
    Scene* scene = _scenes.FindLoaded(reference.ScenePath());
    // The null test comes first, since the path can be read only from a scene that was found.
    // Either problem ends in a warning, without an exception.
    if (!scene || scene->Path() != reference.ScenePath()) {
        const char* problem = scene ? "' is not a valid scene." : "' is not currently loaded.";
        SceneServiceUtility::DebugLogWarning("Scene '" + name + problem);
        co_return;
    }

    SceneServiceUtility::DebugLog("Unloading scene: " + name);
    co_await _scenes.UnloadAsync(scene);
    SceneServiceUtility::DebugLog("Scene '" + name + "' successfully unloaded.");

    co_await NextFrame(); // The scene's remains hold on to their assets until the frame is over.
    _assets.UnloadUnused();
    // Trimmed last, so that the memory of the assets just released can be given back too.
    TrimHeap();
    SceneServiceUtility::DebugLog("UnloadUnusedAssets after unloading scene.");
}

} // namespace Quorvane::SceneSystem
