// A node of a scene. It has a place, and owns its components and its children.
//
// A tree that is in no scene is dormant: it can be built, searched and copied, but no hook runs. Templates are such
// trees. Scene::Adopt brings one to life.
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"
#include "Engine/Scene/Transform.h"

#include <span>
#include <string>

namespace Quorvane {

class Scene;

/// Whether a search enters objects that are switched off. The object that it starts from is always searched.
enum class Inactive { Skip, Include };

class SceneObject final : public Object, public Transform {
public:
    using ComponentFactory = std::unique_ptr<Serializable> (*)();

    explicit SceneObject(std::string name) : _name(std::move(name)) {}
    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Layer GetLayer() const { return _layer; }
    void SetLayer(Layer layer);
    /// Its own layer and those of every object above it.
    LayerMask LayersUpward() const { return _layersUpward; }

    bool IsInScene() const { return _scene != nullptr; }
    /// Throws InvalidOperationError for a dormant object.
    Scene& GetScene() const;

    /// The object's own switch.
    bool IsActiveSelf() const { return _active; }
    /// In a scene, switched on, and so is every object above it.
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Null at the top of a scene.
    SceneObject* Parent() const { return _parent; }
    /// Do not add, move or immediately destroy children while walking this.
    std::span<const std::unique_ptr<SceneObject>> Children() const { return _children; }
    SceneObject& AddChild(std::string name);
    /// Takes a dormant tree, keeping its local place. In a scene it comes to life.
    SceneObject& AddChild(std::unique_ptr<SceneObject> child);
    /// A name, or a way down such as "Header/Title". Null when there is none.
    SceneObject* FindChild(std::string_view path) const;
    /// Becomes the last child of `parent`, or with null a top object of its scene.
    void SetParent(SceneObject* parent, bool keepWorldPlace = true);
    bool IsBelow(const SceneObject& ancestor) const;
    std::size_t SiblingIndex() const;
    /// An index past the end means last.
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling() { SetSiblingIndex(~std::size_t{0}); }

    /// In a scene the component is injected, created and enabled at once.
    template <std::derived_from<Component> T>
    T& Add() {
        return static_cast<T&>(Add([]() -> std::unique_ptr<Serializable> { return std::make_unique<T>(); }));
    }
    Component& Add(ComponentFactory create);
    /// Adds a component of the same type and with the same described fields.
    Component& AddCopyOf(const Component& original);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    // T is a class or an interface. Searches start at this object and go depth first, or up. Finding nothing
    // gives null.

    template <class T>
    T* Find() const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        }
        return nullptr;
    }

    /// Throws InvalidOperationError instead of giving null.
    template <class T>
    T& Require() const {
        T* match = Find<T>();
        if (!match)
            ThrowMissing(TypeName<T>());
        return *match;
    }

    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        Collect(all);
        return all;
    }

    template <class T>
    T* FindInChildren(Inactive inactive = Inactive::Skip) const {
        T* match = nullptr;
        SearchDown(inactive, [&](const SceneObject& object) { return (match = object.Find<T>()) != nullptr; });
        return match;
    }

    template <class T>
    std::vector<T*> FindAllInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        SearchDown(inactive, [&](const SceneObject& object) { return object.Collect(all), false; });
        return all;
    }

    template <class T>
    T* FindInParent(Inactive inactive = Inactive::Skip) const {
        T* match = nullptr;
        SearchUp(inactive, [&](const SceneObject& object) { return (match = object.Find<T>()) != nullptr; });
        return match;
    }

    template <class T>
    std::vector<T*> FindAllInParent(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> all;
        SearchUp(inactive, [&](const SceneObject& object) { return object.Collect(all), false; });
        return all;
    }

    /// This object and all below it, parents first.
    std::vector<SceneObject*> Tree();

    /// A dormant copy of this tree. Handles into the tree lead into the copy.
    std::unique_ptr<SceneObject> Clone() const;

    /// Destroys this tree at the end of the frame.
    void Destroy();
    /// Destroys it now. Handles go empty at once, but the memory stays until the end of the frame.
    void DestroyImmediately();
    /// Moves this tree to the scene that is never unloaded.
    void KeepAcrossScenes();

private:
    friend class Scene;

    using Siblings = std::vector<std::unique_ptr<SceneObject>>;

    template <class T>
    void Collect(std::vector<T*>& all) const {
        for (const auto& component : _components) {
            if (T* match = dynamic_cast<T*>(component.get()))
                all.push_back(match);
        }
    }

    template <class Found>
    bool SearchDown(Inactive inactive, const Found& found) const {
        if (found(*this))
            return true;
        for (const auto& child : _children) {
            if ((child->_active || inactive == Inactive::Include) && child->SearchDown(inactive, found))
                return true;
        }
        return false;
    }

    template <class Found>
    void SearchUp(Inactive inactive, const Found& found) const {
        for (const SceneObject* object = this; object; object = object->_parent) {
            if ((object == this || object->_active || inactive == Inactive::Include) && found(*object))
                return;
        }
    }

    [[noreturn]] void ThrowMissing(std::string_view type) const;
    void OnInvalidated() override;

    Component& Attach(ComponentFactory create);
    void BringToLife(Component& component);
    std::unique_ptr<SceneObject> CloneShape(Counterparts& counterparts) const;
    void CopyFieldsTo(SceneObject& copy, const Counterparts& counterparts) const;
    std::vector<Component*> TreeComponents();
    Siblings* GetSiblings() const;
    std::unique_ptr<SceneObject> Leave();
    void MoveTo(SceneObject* parent, Scene* scene, bool keepWorldPlace);
    static SceneObject& Join(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene,
                             bool keepWorldPlace);
    /// Kept when a layer or a parent changes, so that drawing need not climb to the top for each renderer.
    void GatherLayersUpward();
    void MarkActivity(std::vector<Component*>& affected);
    void FollowActivity();

    std::string _name;
    Scene* _scene = nullptr;
    SceneObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    Siblings _children;
    Layer _layer;
    LayerMask _layersUpward = LayerMask::Of(DefaultLayer);
    bool _active = true;
    bool _activeInHierarchy = false;
    bool _destroyed = false;
    bool _buried = false; // Destroyed, and no longer among its siblings.
};

} // namespace Quorvane
