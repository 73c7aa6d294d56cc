// The graphics that show at one moment, bottom one first. It holds plain pointers: use it before any game code runs.
#pragma once

#include "Engine/UI/Graphic.h"

namespace Quorvane {

class DisplayList {
public:
    struct Item {
        Graphic* graphic = nullptr;
        UiState state;
        std::size_t sequence = 0;

        Rect VisibleBox() const { return state.VisibleBox(graphic->GetRectTransform()); }
        /// Whether a person would notice it.
        bool IsVisible() const;
        bool TakesTouchAt(Vector2 point) const;
    };

    void Clear() { _items.clear(); }
    void AddTree(const SceneObject& object, UiState state);
    void Sort();

    std::span<const Item> Items() const { return _items; }
    /// The topmost graphic that takes a touch there and has at least that sorting order, or null.
    Graphic* HitAt(Vector2 point, std::optional<int> lowestOrder) const;

private:
    std::vector<Item> _items;
};

} // namespace Quorvane
