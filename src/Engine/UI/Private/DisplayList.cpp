/*
 * Collects a tree's graphics together with the state that they are drawn under, puts them in
 * drawing order and finds the one under a point. Sort must run between AddTree and HitAt, because
 * HitAt walks from the back and stops at the first sorting order that is too low.
 */
#include "Engine/UI/Private/DisplayList.h"

#include <algorithm>

namespace Quorvane {
namespace {

constexpr float FaintestVisible = 0.02f;

} // namespace

bool DisplayList::Item::IsVisible() const {
    const Rect box = VisibleBox();
    return state.tint.a * graphic->GetColor().a > FaintestVisible && box.width >= 1 && box.height >= 1;
}

bool DisplayList::Item::TakesTouchAt(Vector2 point) const {
    if (!state.takesTouches || !graphic->IsRaycastTarget() || !state.clip.Contains(point))
        return false;
    const ScreenMatrix toScreen = state.ToScreen(graphic->Owner());
    const glm::mat2 axes(toScreen);
    // An object scaled to nothing has no inverse to take the point back with, so it takes no
    // touch.
    return std::abs(glm::determinant(axes)) > 1e-12f &&
           graphic->GetRectTransform().GetRect().Contains(glm::inverse(axes) * (point - toScreen[2]));
}

// The state is passed by value, so what one child's components do to it does not reach its
// siblings.
void DisplayList::AddTree(const SceneObject& object, UiState state) {
    if (!object.IsActiveInHierarchy())
        return;
    const std::size_t first = _items.size();
    for (const auto& component : object.Components()) {
        if (auto* element = dynamic_cast<UiElement*>(component.get())) {
            element->Affect(state);
            if (Graphic* graphic = element->AsGraphic(); graphic && graphic->IsEnabled())
                _items.push_back({.graphic = graphic, .sequence = _items.size()});
        }
    }
    // Hiding takes back the graphics just added and skips the whole subtree.
    if (!state.shown) {
        _items.resize(first);
        return;
    }
    // The object's graphics are affected by all its components, whichever come first.
    for (Item& item : std::span(_items).subspan(first))
        item.state = state;
    for (const auto& child : object.Children())
        AddTree(*child, state);
}

void DisplayList::Sort() {
    // A stable sort would allocate.
    const auto key = [](const Item& item) { return std::pair(item.state.sortingOrder, item.sequence); };
    if (!std::ranges::is_sorted(_items, {}, key))
        std::ranges::sort(_items, {}, key);
}

Graphic* DisplayList::HitAt(Vector2 point, std::optional<int> lowestOrder) const {
    // An empty optional compares below any int, so without a lowest order the walk covers the
    // whole list.
    for (auto item = _items.rbegin(); item != _items.rend() && item->state.sortingOrder >= lowestOrder; ++item) {
        if (item->TakesTouchAt(point))
            return item->graphic;
    }
    return nullptr;
}

} // namespace Quorvane
