/*
 * Builds a tree of scene objects from JSON, or lays JSON over an existing tree. Structure comes
 * first: objects are made or cloned from other templates, and each component mentioned is noted in
 * _components with its JSON. Then the fields are read in the order noted, and references by name
 * are looked up in the finished tree.
 */
#include "Engine/Scene/ObjectTemplate.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Errors.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Serialization/TypeRegistry.h"

#include <fmt/format.h>

namespace Quorvane {
namespace {

// Compares from the end: for "Panel/Button" the object must be called Button and its parent Panel.
// Without a slash, npos + 1 wraps to 0 and the whole path is the name. A null object means that
// the path is longer than the chain of parents.
bool PathEndsWith(const SceneObject* object, std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (!object || object->Name() != path.substr(slash + 1))
        return false;
    return slash == std::string_view::npos || PathEndsWith(object->Parent(), path.substr(0, slash));
}

// Tries the object itself before its components, and gives the first that fits or null.
Object* PartThatFits(SceneObject& object, bool (*fits)(Object&)) {
    if (fits(object))
        return &object;
    for (const auto& component : object.Components()) {
        if (fits(*component))
            return component.get();
    }
    return nullptr;
}

Object* FindReferred(std::span<SceneObject* const> tree, std::string_view path, bool (*fits)(Object&)) {
    Object* match = nullptr;
    for (SceneObject* object : tree) {
        // An object of the right name without a fitting part does not count, so two objects may
        // share a name if only one has what is asked for.
        Object* part = PathEndsWith(object, path) ? PartThatFits(*object, fits) : nullptr;
        if (part && match)
            throw DataError(fmt::format("several objects are called \"{}\"", path));
        match = part ? part : match;
    }
    return match;
}

/// Makes all objects and components before it reads any field, so that a reference may point anywhere.
class TreeReader {
public:
    explicit TreeReader(AssetLibrary& assets) : _assets(assets) {}

    std::unique_ptr<SceneObject> Read(const JsonReader& reader) {
        std::unique_ptr<SceneObject> root = Make(reader);
        ReadAllFields(*root);
        return root;
    }

    void ReadOver(SceneObject& root, const JsonReader& reader) {
        LayOver(root, reader);
        ReadAllFields(root);
    }

private:
    void ReadAllFields(SceneObject& root) {
        // Collected once the structure is complete, so the list covers objects from templates and
        // those added by the data.
        const std::vector<SceneObject*> tree = root.Tree();
        for (const auto& [component, fields] : _components)
            ReadFields(*component, fields, tree);
    }

    std::unique_ptr<SceneObject> Make(const JsonReader& reader) {
        const std::optional<JsonReader> base = reader.FindMember("template");
        const auto original = base ? ReadValue<AssetRef<ObjectTemplate>>(*base) : nullptr;
        // The copy comes first and the JSON is laid over it, so what is written here overrides the
        // template.
        auto object = original ? original->Root().Clone() : std::make_unique<SceneObject>("Object");
        LayOver(*object, reader);
        return object;
    }

    // Members that are absent leave the object as it is. The key "template" is let through without
    // effect, as Make reads it; other unknown keys fail.
    void LayOver(SceneObject& object, const JsonReader& reader) {
        for (const auto& [key, member] : reader.Members()) {
            if (key == "name")
                object.SetName(member.AsString());
            else if (key == "active")
                object.SetActive(member.AsBool());
            else if (key == "layer")
                object.SetLayer(ReadValue<Layer>(member));
            else if (key == "position")
                object.SetLocalPosition(ReadValue<Vector3>(member));
            else if (key == "rotation")
                object.SetLocalRotation(ReadValue<Quaternion>(member));
            else if (key == "scale")
                object.SetLocalScale(ReadValue<Vector3>(member));
            else if (key == "components")
                LayComponents(object, member);
            else if (key == "children")
                LayChildren(object, member);
            else if (key != "template")
                member.Fail("there is no such field");
        }
    }

    void LayComponents(SceneObject& object, const JsonReader& reader) {
        // Only the component is found or made here. Its JSON is kept for ReadFields, because the
        // objects it refers to may not exist yet.
        for (const auto& [name, fields] : reader.Members())
            fields.Blame([&] { _components.emplace_back(&FindOrAdd(object, _assets.Types().Get(name)), fields); });
    }

    static Component& FindOrAdd(SceneObject& object, const TypeInfo& type) {
        for (Component* component : object.FindAll<Component>()) {
            // Compares the exact type, so a derived component does not stand in for its base. A
            // component that came with the template is changed, not doubled.
            if (type.type == typeid(*component))
                return *component;
        }
        return object.Add(type.create);
    }

    void LayChildren(SceneObject& object, const JsonReader& reader) {
        // Counted before anything is added, to tell the template's children from those of this
        // list.
        const std::size_t inherited = object.Children().size();
        for (const JsonReader& child : reader.Elements()) {
            const std::optional<JsonReader> name = child.FindMember("name");
            SceneObject* existing = name ? object.FindChild(name->AsString()) : nullptr;
            // Over a template with one child "Slot", the entries "Slot", "Row", "Row" change Slot
            // and make two Rows: the second finds the first at index 1, which is not below 1. A
            // match deeper in the tree, whose parent is another object, is changed in place as
            // well.
            if (existing && (existing->Parent() != &object || existing->SiblingIndex() < inherited))
                LayOver(*existing, child);
            else
                object.AddChild(Make(child));
        }
    }

    void ReadFields(Component& component, const JsonReader& reader, std::span<SceneObject* const> tree) {
        // Refers to the component and the tree by reference, so it serves for this one read.
        const ReadContext context{
            .assets = &_assets,
            .findObject =
                [&](std::string_view reference, bool (*fits)(Object&)) {
                    // A dot means the component's own object; other references are searched for in
                    // the whole tree.
                    return reference == "." ? PartThatFits(component.Owner(), fits)
                                            : FindReferred(tree, reference, fits);
                },
        };
        // On a component that has not been created yet, SetEnabled only stores the switch and no
        // hook runs.
        if (const std::optional<JsonReader> enabled = reader.FindMember("enabled"))
            component.SetEnabled(enabled->AsBool());
        Fields::Of(component).Read(reader.WithContext(context), "enabled");
    }

    AssetLibrary& _assets;
    std::vector<std::pair<Component*, JsonReader>> _components;
};

} // namespace

void ObjectTemplate::Read(const JsonReader& reader) {
    // The root is replaced only after the whole read has succeeded; if it throws, the old one
    // stays.
    _root = TreeReader(*reader.Context()->assets).Read(reader);
}

void ObjectTemplate::LayOver(const JsonReader& reader) {
    // Changes the root in place, so there must already be one.
    TreeReader(*reader.Context()->assets).ReadOver(*_root, reader);
}

} // namespace Quorvane
