/*
 * Loads and unloads scenes and drives their components through the frame. A component's link waits
 * in _starting until StartComponents runs, and moves on to _ticking if it can tick. Removal has
 * two stages: _condemned holds objects that are still to be destroyed, and _remains keeps the
 * memory of destroyed objects and closed scenes until FreeDestroyed. Hooks and services may call
 * back into these lists at nearly every step, which shapes the loops below.
 */
#include "Engine/Scene/SceneManager.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Log.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane {
namespace {

// "scenes/Menu.json" answers to its full path and to "Menu", but not to "Menu.json".
bool IsCalled(const std::string& path, std::string_view nameOrPath) {
    return path == nameOrPath || std::filesystem::path(path).stem() == nameOrPath;
}

} // namespace

void ProjectSettings::Describe(Fields& fields) {
    fields.Add("persistent", persistent).Add("scenes", scenes).Add("productName", productName);
}

SceneManager::SceneManager(Container& engineServices, AssetLibrary& assets)
    : _assets(assets), _persistent(std::make_unique<Scene>(*this, engineServices, "")) {}

void SceneManager::Boot(const ProjectSettings& project) {
    _sceneList = project.scenes;
    // Without a persistent template an empty one is opened, so that the project's container is
    // started all the same.
    _persistent->Open(project.persistent ? *project.persistent : *std::make_shared<ObjectTemplate>());
    if (!_sceneList.empty())
        Load(_sceneList.front(), LoadSceneMode::Single);
}

Scene* SceneManager::FindLoaded(std::string_view nameOrPath) const {
    const auto found =
        std::ranges::find_if(_loaded, [&](const auto& scene) { return IsCalled(scene->Path(), nameOrPath); });
    return found == _loaded.end() ? nullptr : found->get();
}

Scene& SceneManager::Load(std::string_view nameOrPath, LoadSceneMode mode) {
    const auto path =
        std::ranges::find_if(_sceneList, [&](const auto& listed) { return IsCalled(listed, nameOrPath); });
    if (path == _sceneList.end())
        throw ArgumentError(fmt::format("The scene \"{}\" is not in the scene list.", nameOrPath), "nameOrPath");
    // The content is fetched before anything is unloaded, so an error up to here leaves the loaded
    // scenes as they were.
    const auto content = _assets.Load<ObjectTemplate>(*path);
    if (mode == LoadSceneMode::Single)
        UnloadAll();

    // The scene is listed before it opens: hooks that run in Open can find it, and Unload finds it
    // if Open throws. The reference stays good when _loaded grows, since the vector holds only
    // pointers.
    Scene& scene = *_loaded.emplace_back(std::make_unique<Scene>(*this, _persistent->GetContainer(), *path));
    try {
        scene.Open(*content);
    } catch (...) {
        Unload(scene);
        throw;
    }
    return scene;
}

Task<> SceneManager::LoadAsync(std::string nameOrPath, LoadSceneMode mode) {
    co_await DelayFrames(_priority == LoadingPriority::High ? 0 : 1);
    Load(nameOrPath, mode);
}

void SceneManager::Unload(Scene& scene) {
    const auto found = std::ranges::find(_loaded, &scene, &std::unique_ptr<Scene>::get);
    if (found == _loaded.end())
        return;
    // Taken off the list before Close, so that hooks no longer find the scene and a nested Unload
    // of it returns at once. It is buried after its objects, which FreeDestroyed therefore frees
    // first.
    std::unique_ptr<Scene> leaving = std::move(*found);
    _loaded.erase(found);
    leaving->Close();
    Bury(std::move(leaving));
}

Task<> SceneManager::UnloadAsync(Handle<Scene> scene) {
    co_await NextFrame();
    if (scene)
        Unload(*scene);
}

std::vector<SceneObject*> SceneManager::ActiveTopObjects() const {
    std::vector<SceneObject*> objects;
    const auto add = [&](const Scene& scene) {
        for (const auto& object : scene.Objects()) {
            if (object->IsActiveInHierarchy())
                objects.push_back(object.get());
        }
    };
    add(*_persistent);
    for (const auto& scene : _loaded)
        add(*scene);
    return objects;
}

void SceneManager::UnloadAll() {
    // The last loaded goes first. The list is looked at anew each time, so a scene that is loaded
    // during an unload goes too.
    while (!_loaded.empty())
        Unload(*_loaded.back());
}

void SceneManager::StartComponents() {
    // Links are popped one by one, so a component that is scheduled by another's start still
    // starts in this pass. The link changes lists before StartOnce and is not touched after it.
    while (Component::TickLink* link = _starting.PopFront()) {
        if (link->tickable)
            _ticking.PushBack(*link);
        link->component->StartOnce();
    }
}

void SceneManager::Tick() {
    _persistent->GetContainer().Tick();
    // A service's tick may load or unload scenes, which would invalidate an iterator, hence the
    // index and the size read anew.
    for (std::size_t i = 0; i < _loaded.size(); ++i)
        _loaded[i]->GetContainer().Tick();
    _ticking.ForEach([](Component::TickLink& link) { CallGuarded([&] { link.tickable->Tick(); }); });
}

void SceneManager::DestroyCondemned() {
    // Hooks may condemn more objects meanwhile; they are appended and destroyed in this same pass.
    // An object that was condemned twice has an empty handle the second time.
    for (std::size_t i = 0; i < _condemned.size(); ++i) {
        if (SceneObject* object = _condemned[i].Get())
            object->DestroyImmediately();
    }
    _condemned.clear();
}

// Oldest first, so that objects go before their scene's services.
void SceneManager::FreeDestroyed() {
    for (std::size_t i = 0; i < _remains.size(); ++i)
        std::exchange(_remains[i], nullptr).reset();
    _remains.clear();
}

void SceneManager::Shutdown() {
    CancelTasks();
    UnloadAll();
    // The persistent scene closes last, since its container is the parent of all the others'.
    // After the next line _persistent is null, so Persistent() must not be called any more.
    _persistent->Close();
    Bury(std::move(_persistent));
    FreeDestroyed();
}

} // namespace Quorvane
