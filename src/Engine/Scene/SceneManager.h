// The loaded scenes, and the turn of their components in the frame.
//
// The persistent scene is never unloaded. Its container is the project's, and the parent of every other scene's.
#pragma once

#include "Engine/Scene/Scene.h"
#include "Engine/Tasks/Task.h"

namespace Quorvane {

class AssetLibrary;

/// What a game consists of.
class ProjectSettings final : public Asset {
public:
    /// A scene file whose objects and services stay for the whole run. May be left out.
    AssetRef<ObjectTemplate> persistent;
    /// The scene files that can be loaded. The game opens with the first.
    std::vector<std::string> scenes;
    /// The application's name as its players read it.
    std::string productName;

    void Describe(Fields& fields) override;
};

enum class LoadSceneMode { Single, Additive };

/// With High, a load begins at the coming update; otherwise it lets one more frame be drawn first.
enum class LoadingPriority { Normal, High };

class SceneManager final : public Object {
public:
    SceneManager(Container& engineServices, AssetLibrary& assets);

    /// Opens the persistent scene, then the first of the list.
    void Boot(const ProjectSettings& project);

    const std::vector<std::string>& SceneList() const { return _sceneList; }
    Scene& Persistent() const { return *_persistent; }
    /// In the order of their loading, without the persistent one.
    std::span<const std::unique_ptr<Scene>> Loaded() const { return _loaded; }
    /// Null when no such scene is loaded.
    Scene* FindLoaded(std::string_view nameOrPath) const;

    /// Loads a scene of the list now. Single unloads all others first. A name that is not in the list is an
    /// ArgumentError; a scene that fails to open is unloaded again.
    Scene& Load(std::string_view nameOrPath, LoadSceneMode mode);
    /// The same in a later update.
    Task<> LoadAsync(std::string nameOrPath, LoadSceneMode mode);
    /// Destroys the scene's objects, then disposes its container.
    void Unload(Scene& scene);
    /// The same in the next frame.
    Task<> UnloadAsync(Handle<Scene> scene);

    LoadingPriority GetLoadingPriority() const { return _priority; }
    void SetLoadingPriority(LoadingPriority priority) { _priority = priority; }

    /// Every T on an active object of any scene.
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const SceneObject* object : ActiveTopObjects()) {
            for (T* match : object->FindAllInChildren<T>())
                all.push_back(match);
        }
        return all;
    }

private:
    friend class Component;
    friend class Runtime;
    friend class SceneObject;

    std::vector<SceneObject*> ActiveTopObjects() const;
    void UnloadAll();
    void Schedule(Component& component) { _starting.PushBack(component._tickLink); }
    void Condemn(SceneObject& object) { _condemned.emplace_back(&object); }
    void Bury(std::unique_ptr<Object> remains) { _remains.push_back(std::move(remains)); }

    void StartComponents();
    void Tick();
    void DestroyCondemned();
    void FreeDestroyed();
    void Shutdown();

    AssetLibrary& _assets;
    IntrusiveList<Component::TickLink> _starting;
    IntrusiveList<Component::TickLink> _ticking;
    std::unique_ptr<Scene> _persistent;
    std::vector<std::unique_ptr<Scene>> _loaded;
    std::vector<std::string> _sceneList;
    std::vector<Handle<SceneObject>> _condemned;
    std::vector<std::unique_ptr<Object>> _remains;
    LoadingPriority _priority = LoadingPriority::Normal;
};

} // namespace Quorvane
