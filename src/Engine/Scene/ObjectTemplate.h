// An authored object tree, of which scenes make living copies. A scene file is one too: its children are the
// scene's objects.
//
//   {
//     "name": "Gate", "active": true, "layer": "Default",
//     "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 1,
//     "components": {"Gate": {"GateSO": "tuning/Gate.json", "model": "Model"}, "Outline": {"enabled": false}},
//     "children": [{"name": "Model"}, {"template": "board/Sparkle.json", "position": [0, 2, 0]}]
//   }
//
// Every member is optional. With "template" an object starts as a copy of another file, and the rest is laid over
// that: a component of a type that is there already, or a child of a name that is, is changed rather than added.
//
// A handle field names an object of the same file: by its name, by the end of its path ("Header/Title") where the
// name alone would be ambiguous, or as "." for the component's own object.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/SceneObject.h"

namespace Quorvane {

class ObjectTemplate final : public Asset {
public:
    ObjectTemplate() = default;
    /// Takes a dormant tree that was built in code.
    explicit ObjectTemplate(std::unique_ptr<SceneObject> root) : _root(std::move(root)) {}

    /// The dormant original.
    const SceneObject& Root() const { return *_root; }

    void Read(const JsonReader& reader) override;
    /// Changes the tree as a file would that named this one as its template. The reader needs an asset library.
    void LayOver(const JsonReader& reader);

private:
    std::unique_ptr<SceneObject> _root = std::make_unique<SceneObject>("Object");
};

} // namespace Quorvane
