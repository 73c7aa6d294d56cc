/*
 * Flattens a tree into a list, parents first, and lays it out in two sweeps per axis. Sizes are
 * fitted backwards, so children are measured before their parents; arranging runs forwards. Widths
 * are finished first because a preferred height may depend on them.
 */
#include "Engine/UI/Private/LayoutPass.h"

namespace Quorvane {

void LayoutPass::Run(const SceneObject& top) {
    _elements.clear();
    Gather(top);
    for (const int axis : {0, 1}) {
        for (auto element = _elements.rbegin(); element != _elements.rend(); ++element)
            (*element)->FitSize(axis);
        for (UiElement* element : _elements)
            element->ArrangeChildren(axis);
    }
}

void LayoutPass::Gather(const SceneObject& object) {
    if (!object.IsActiveInHierarchy())
        return;
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<UiElement*>(component.get()); element && element->IsEnabled())
            _elements.push_back(element);
    }
    for (const auto& child : object.Children())
        Gather(*child);
}

} // namespace Quorvane
