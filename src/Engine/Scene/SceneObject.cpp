/*
 * Keeps the object tree consistent while it is built, moved, copied and destroyed. Join and Leave
 * are the low-level steps that change ownership, and they run no component hooks; the methods
 * above them add the checks, the injection and the hooks. FollowActivity is what turns a change of
 * switch, parent or scene into created, enabled or disabled components. Hooks may change the tree
 * again, so the structure is brought up to date first and the hooks then run over lists gathered
 * beforehand.
 */
#include "Engine/Scene/SceneObject.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Scene/SceneManager.h"

#include <fmt/format.h>

#include <algorithm>

namespace Quorvane {

SceneObject::~SceneObject() {
    // A tree that went through DestroyImmediately has its components retired here for the second
    // time, so Retire has to bear being repeated.
    for (const auto& component : _components)
        component->Retire();
}

void SceneObject::SetLayer(Layer layer) {
    if (std::exchange(_layer, layer) == layer)
        return;
    // The masks of all objects below include this layer and are renewed too, but only this
    // object's own components get the hook.
    GatherLayersUpward();
    for (Component* component : FindAll<Component>())
        component->OnLayerChanged();
}

Scene& SceneObject::GetScene() const {
    if (!_scene)
        throw InvalidOperationError(fmt::format("\"{}\" is in no scene.", _name));
    return *_scene;
}

void SceneObject::SetActive(bool active) {
    // In a dormant tree this only stores the switch: without a scene MarkActivity finds nothing to
    // change.
    _active = active;
    FollowActivity();
}

SceneObject& SceneObject::AddChild(std::string name) {
    return AddChild(std::make_unique<SceneObject>(std::move(name)));
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
    // In a scene the child is injected and woken by Adopt. A dormant parent merely takes it in,
    // and its hooks wait until the whole tree is adopted.
    return _scene ? _scene->Adopt(std::move(child), this) : Join(std::move(child), this, nullptr, false);
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    // "Header/Title" looks for a child "Header" and asks it for "Title". Of several children with
    // the same name only the first is entered, even if the rest of the path exists only below
    // another.
    const std::size_t slash = path.find('/');
    const auto found = std::ranges::find(_children, path.substr(0, slash), &SceneObject::_name);
    if (found == _children.end())
        return nullptr;
    return slash == std::string_view::npos ? found->get() : (*found)->FindChild(path.substr(slash + 1));
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlace) {
    if (parent == _parent)
        return;
    // Going below itself would cut the tree off from its scene and make it own itself.
    if (parent && (parent == this || parent->IsBelow(*this)))
        throw ArgumentError(fmt::format("\"{}\" cannot go below itself.", _name), "parent");
    // Both must be in a scene or both dormant; with a null parent this object must be in one.
    // Entering a scene takes the injection that Adopt does, and a move does not inject.
    if (parent ? parent->IsInScene() != IsInScene() : !IsInScene())
        throw ArgumentError(fmt::format("\"{}\" cannot enter or leave the scenes this way.", _name), "parent");
    MoveTo(parent, parent ? parent->_scene : _scene, keepWorldPlace);
}

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return _parent && (_parent == &ancestor || _parent->IsBelow(ancestor));
}

std::size_t SceneObject::SiblingIndex() const {
    const Siblings* siblings = GetSiblings();
    return siblings ? std::ranges::find(*siblings, this, &std::unique_ptr<SceneObject>::get) - siblings->begin() : 0;
}

void SceneObject::SetSiblingIndex(std::size_t index) {
    if (Siblings* siblings = GetSiblings()) {
        // The index counts places after this object has been taken out. In [A, B, C], moving A to
        // 1 leaves [B, C] and gives [B, A, C]; a huge index is cut to 2 and gives [B, C, A].
        std::unique_ptr<SceneObject> self = Leave();
        siblings->insert(siblings->begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings->size())),
                         std::move(self));
    }
}

Component& SceneObject::Add(ComponentFactory create) {
    Component& component = Attach(create);
    BringToLife(component);
    return component;
}

Component& SceneObject::AddCopyOf(const Component& original) {
    Component& copy = Attach(original._createAnother);
    // The switch and the fields are set before BringToLife, so that injection and the first hooks
    // already see the copied values.
    copy._enabled = original._enabled;
    Fields::Of(copy).CopyFrom(Fields::Of(original));
    BringToLife(copy);
    return copy;
}

std::vector<SceneObject*> SceneObject::Tree() {
    std::vector<SceneObject*> tree;
    SearchDown(Inactive::Include, [&](const SceneObject& object) {
        tree.push_back(const_cast<SceneObject*>(&object));
        // False keeps SearchDown going, so the walk covers the whole tree.
        return false;
    });
    return tree;
}

std::unique_ptr<SceneObject> SceneObject::Clone() const {
    // Two passes, because a field may name an object further down: a component on "Gate" can hold
    // a handle to the child "Model". All counterparts must exist before the first field is copied.
    Counterparts counterparts;
    std::unique_ptr<SceneObject> copy = CloneShape(counterparts);
    CopyFieldsTo(*copy, counterparts);
    return copy;
}

void SceneObject::Destroy() {
    // This only queues the tree; it stays alive and active until the manager destroys the
    // condemned. A dormant object makes GetScene throw.
    if (!_destroyed)
        GetScene().Manager().Condemn(*this);
}

void SceneObject::DestroyImmediately() {
    if (_destroyed)
        return;
    SceneManager& manager = GetScene().Manager();
    const std::vector<SceneObject*> tree = Tree();
    const std::vector<Component*> components = TreeComponents();
    // With the whole tree marked first, Attach, Adopt and MoveTo refuse it, so hooks cannot add to
    // it and the two lists stay complete. A nested call for any member returns at once.
    for (SceneObject* object : tree)
        object->_destroyed = true;

    // Tasks end first, so that whatever their end resumes still finds the whole tree alive.
    for (Component* component : components)
        component->CancelTasks();
    // As _destroyed now counts as inactive, this switches the components off before their life
    // ends.
    FollowActivity();
    for (Component* component : components)
        component->EndLife();
    // Retiring waits until every EndLife has run, so that one component's end can still reach the
    // others.
    for (Component* component : components)
        component->Retire();
    for (SceneObject* object : tree)
        object->Retire();

    // Leave finds the siblings through _parent, so _parent is cleared only afterwards. The manager
    // now owns this object, which keeps the rest of this method valid.
    manager.Bury(Leave());
    _parent = nullptr;
    GatherLayersUpward();
    // _scene stays set, so without this flag GetSiblings would take the object for a top object of
    // the scene, where it is no longer listed.
    _buried = true;
    SetParentTransform(nullptr, true);
}

void SceneObject::KeepAcrossScenes() {
    MoveTo(nullptr, &GetScene().Manager().Persistent(), true);
}

void SceneObject::ThrowMissing(std::string_view type) const {
    throw InvalidOperationError(fmt::format("\"{}\" has no {}.", _name, type));
}

void SceneObject::OnInvalidated() {
    for (const auto& component : _components)
        component->OnMoved();
    for (const auto& child : _children)
        child->Invalidate();
}

Component& SceneObject::Attach(ComponentFactory create) {
    // Makes and owns the component but neither injects it nor runs its hooks; that is left to
    // BringToLife, or to Adopt for a whole tree.
    if (_destroyed)
        throw DisposedError(fmt::format("\"{}\" has been destroyed.", _name));
    std::unique_ptr<Serializable> made = create();
    Serializable* serializable = made.get();
    if (!dynamic_cast<Component*>(serializable))
        throw ArgumentError(fmt::format("{} is no component", ShortTypeName(typeid(*serializable))));

    // Ownership is released only after the type check; until then `made` frees the component if
    // the check throws.
    Component& component = *_components.emplace_back(static_cast<Component*>(made.release()));
    component._owner = this;
    // The factory is kept so that Clone and AddCopyOf can make another of the same type without
    // knowing it.
    component._createAnother = create;
    return component;
}

void SceneObject::BringToLife(Component& component) {
    // In a dormant tree the component waits: Scene::Adopt or Scene::Open injects it when the tree
    // comes to life.
    if (!_scene)
        return;
    _scene->GetContainer().Inject(component);
    component.CreateIfActive();
    component.FollowSwitches();
}

std::unique_ptr<SceneObject> SceneObject::CloneShape(Counterparts& counterparts) const {
    auto copy = std::make_unique<SceneObject>(_name);
    copy->_active = _active;
    copy->SetLayer(_layer);
    copy->SetLocalPosition(LocalPosition());
    copy->SetLocalRotation(LocalRotation());
    copy->SetLocalScale(LocalScale());
    counterparts.emplace(this, copy.get());
    // Components and children are added in the original's order, on which CopyFieldsTo relies.
    for (const auto& component : _components)
        counterparts.emplace(component.get(), &copy->Attach(component->_createAnother));
    for (const auto& child : _children)
        copy->AddChild(child->CloneShape(counterparts));
    return copy;
}

void SceneObject::CopyFieldsTo(SceneObject& copy, const Counterparts& counterparts) const {
    for (std::size_t i = 0; i < _components.size(); ++i) {
        // Both trees have the same shape, so equal indices mean counterparts.
        copy._components[i]->_enabled = _components[i]->_enabled;
        Fields::Of(*copy._components[i]).CopyFrom(Fields::Of(*_components[i]), counterparts);
    }
    for (std::size_t i = 0; i < _children.size(); ++i)
        _children[i]->CopyFieldsTo(*copy._children[i], counterparts);
}

std::vector<Component*> SceneObject::TreeComponents() {
    return FindAllInChildren<Component>(Inactive::Include);
}

SceneObject::Siblings* SceneObject::GetSiblings() const {
    // There are three cases: a child is among its parent's children, a top object among its
    // scene's objects, and the top of a dormant or buried tree has no siblings, which gives null.
    return _parent ? &_parent->_children : _scene && !_buried ? &_scene->_objects : nullptr;
}

std::unique_ptr<SceneObject> SceneObject::Leave() {
    // The object must have a sibling list. _parent and _scene are left as they were, so the caller
    // has to put the object back or set them anew.
    Siblings& siblings = *GetSiblings();
    const auto place = siblings.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<SceneObject> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void SceneObject::MoveTo(SceneObject* parent, Scene* scene, bool keepWorldPlace) {
    if (_destroyed || (parent && parent->_destroyed))
        throw DisposedError(fmt::format("\"{}\" or its new parent has been destroyed.", _name));
    if (!GetSiblings())
        throw InvalidOperationError(fmt::format("\"{}\" is the top of a dormant tree: use AddChild.", _name));

    // All checks come before this, so a refused move changes nothing.
    Join(Leave(), parent, scene, keepWorldPlace);
    for (Component* component : FindAll<Component>())
        CallGuarded([&] { component->OnParentChanged(keepWorldPlace); });
    // OnParentChanged went to this object's own components only, while this goes to the whole
    // tree. The list is gathered after those hooks and so includes what they added.
    for (Component* component : TreeComponents())
        CallGuarded([&] { component->OnReparented(); });
    FollowActivity();
}

SceneObject& SceneObject::Join(std::unique_ptr<SceneObject> object, SceneObject* parent, Scene* scene,
                               bool keepWorldPlace) {
    SceneObject& joining = *object;
    // All members of a tree share one scene, so looking at the top is enough.
    if (joining._scene != scene) {
        for (SceneObject* member : joining.Tree())
            member->_scene = scene;
    }
    // With a null parent there must be a scene, whose top objects then take the tree in.
    joining._parent = parent;
    (parent ? parent->_children : scene->_objects).push_back(std::move(object));
    joining.SetParentTransform(parent, keepWorldPlace);
    joining.GatherLayersUpward();
    return joining;
}

void SceneObject::GatherLayersUpward() {
    // Builds on the parent's finished mask, hence parents first: below a mask of {A}, an object on
    // layer B gets {A, B}.
    _layersUpward = (_parent ? _parent->_layersUpward : LayerMask()).With(_layer);
    for (const auto& child : _children)
        child->GatherLayersUpward();
}

void SceneObject::MarkActivity(std::vector<Component*>& affected) {
    const bool active = _active && !_destroyed && (_parent ? _parent->_activeInHierarchy : _scene != nullptr);
    // If nothing changes here, nothing changes below, and the walk stops. Switching on a child of
    // an inactive parent therefore affects no component.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    for (const auto& component : _components)
        affected.push_back(component.get());
    for (const auto& child : _children)
        child->MarkActivity(affected);
}

// The hooks may change the tree in any way, so they run over a list, and each component looks again at its turn.
void SceneObject::FollowActivity() {
    std::vector<Component*> affected;
    MarkActivity(affected);
    // All are created before any is enabled, so a component can count on the others when it is
    // switched on. Pointers to components that a hook destroys stay valid, as the manager still
    // holds their memory.
    for (Component* component : affected)
        component->CreateIfActive();
    for (Component* component : affected)
        component->FollowSwitches();
}

} // namespace Quorvane
