// A set of objects that are loaded and unloaded together, and the container that serves them.
// A scene is bound in its own container: a service that makes objects asks for `Scene&`.
#pragma once

#include "Engine/Injection/Container.h"
#include "Engine/Scene/ObjectTemplate.h"

namespace Quorvane {

class SceneManager;

class Scene final : public Object {
public:
    Scene(SceneManager& manager, Container& parentContainer, std::string path);

    /// The scene file, below the asset folder.
    const std::string& Path() const { return _path; }
    /// The file's name without its extension.
    std::string Name() const;
    SceneManager& Manager() const { return _manager; }
    Container& GetContainer() { return _container; }

    /// The top objects, in order.
    std::span<const std::unique_ptr<SceneObject>> Objects() const { return _objects; }

    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// A living copy of the template, in the template's local place below `parent`.
    SceneObject& Instantiate(const ObjectTemplate& original, SceneObject* parent = nullptr);
    /// Throws ArgumentError for a template that is not set.
    SceneObject& Instantiate(const AssetRef<ObjectTemplate>& original, SceneObject* parent = nullptr);
    /// Brings a dormant tree to life: all its components are injected from this scene's container, then created,
    /// then enabled. If an injection fails the tree is destroyed and the error goes to the caller.
    SceneObject& Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent = nullptr);

private:
    friend class SceneManager;
    friend class SceneObject;

    /// Runs the installers among the objects, wakes the objects, then starts the container.
    void Open(const ObjectTemplate& content);
    void Close();
    void DestroyObjects();

    SceneManager& _manager;
    std::string _path;
    Container _container;
    std::vector<std::unique_ptr<SceneObject>> _objects;
};

} // namespace Quorvane
