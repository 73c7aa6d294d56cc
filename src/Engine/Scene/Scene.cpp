/*
 * Brings authored trees to life in a scene and takes them down again. Open, for a scene's content,
 * and Adopt, for a single tree, keep one order: join the objects to the scene, inject every
 * component, and only then let FollowActivity create and enable them. On the way out
 * DestroyImmediately hands each tree to the manager, so pointers to it still lead to memory for a
 * while after the scene has let it go.
 */
#include "Engine/Scene/Scene.h"

#include "Engine/Core/Errors.h"

#include <filesystem>

namespace Quorvane {

Scene::Scene(SceneManager& manager, Container& parentContainer, std::string path)
    : _manager(manager), _path(std::move(path)), _container(&parentContainer) {
    _container.BindInstance(*this);
}

std::string Scene::Name() const {
    return std::filesystem::path(_path).stem();
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    return Adopt(std::make_unique<SceneObject>(std::move(name)), parent);
}

SceneObject& Scene::Instantiate(const ObjectTemplate& original, SceneObject* parent) {
    return Adopt(original.Root().Clone(), parent);
}

SceneObject& Scene::Instantiate(const AssetRef<ObjectTemplate>& original, SceneObject* parent) {
    if (!original)
        throw ArgumentError("There is no template to instantiate.", "original");
    return Instantiate(*original, parent);
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    if (!IsAlive() || (parent && parent->_destroyed))
        throw DisposedError("Nothing can be added to what has been destroyed.");

    SceneObject& adopted = SceneObject::Join(std::move(object), parent, parent ? &parent->GetScene() : this, false);
    try {
        // Components on switched-off objects are injected too, because switching an object on
        // later does not inject.
        for (Component* component : adopted.TreeComponents())
            _container.Inject(*component);
    } catch (...) {
        adopted.DestroyImmediately();
        throw;
    }
    adopted.FollowActivity();
    return adopted;
}

void Scene::Open(const ObjectTemplate& content) {
    // The holder is gone after this call, and whatever an installer on it had bound would dangle.
    if (!content.Root().Components().empty())
        throw DataError(content.Path() + ": components: a scene has none of its own; put them on a child");

    const std::unique_ptr<SceneObject> holder = content.Root().Clone();
    // This has to come before the children are moved out of the holder. The search skips
    // switched-off children, so an installer on or below one does not run.
    const std::vector<IInstaller*> installers = holder->FindAllInChildren<IInstaller>();
    std::vector<SceneObject*> objects;
    std::vector<Component*> components;
    for (auto& child : std::exchange(holder->_children, {})) {
        objects.push_back(&SceneObject::Join(std::move(child), nullptr, this, false));
        std::ranges::copy(objects.back()->TreeComponents(), std::back_inserter(components));
    }

    // Every installer runs before the first injection, so a component may ask for a service that
    // is bound further down the tree.
    for (IInstaller* installer : installers)
        installer->InstallBindings(_container);
    for (Component* component : components)
        _container.Inject(*component);
    for (SceneObject* object : objects)
        object->FollowActivity();
    _container.Start();
}

void Scene::Close() {
    DestroyObjects();
    _container.Dispose();
    Retire();
    DestroyObjects(); // Whatever the services made while they were disposed.
}

// Newest first: what services made goes before the cameras and canvases that the scene was authored with.
void Scene::DestroyObjects() {
    // Destroying an object takes it out of _objects, and its hooks may destroy others, so the loop
    // walks a list of handles and passes over those that have gone empty.
    std::vector<Handle<SceneObject>> objects;
    for (const auto& object : _objects)
        objects.emplace_back(object.get());
    for (; !objects.empty(); objects.pop_back()) {
        if (objects.back())
            objects.back()->DestroyImmediately();
    }
}

} // namespace Quorvane
