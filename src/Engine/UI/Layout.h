// Rows, columns, and rectangles that follow their content. They are laid out when they are enabled and then in
// every layout phase; LayOut does it in between.
#pragma once

#include "Engine/UI/UiElement.h"

namespace Quorvane {

/// Lays out the active objects of a tree now.
void LayOut(const SceneObject& top);

class ILayoutContent {
public:
    virtual ~ILayoutContent() = default;
    /// The width (axis 0) that it would like, or the height that it needs at its present width.
    virtual float PreferredLength(int axis) const = 0;
};

/// Sizes its rectangle to the text, layout group or scroll view on the same object.
class ContentFitter final : public UiElement {
public:
    void FitSize(int axis) override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { LayOut(Owner()); }

    bool _width = false;
    bool _height = true;
    Vector2 _maxSize{1e6f};
};

/// Tells the layout group above how to treat this object.
class LayoutItem final : public Component {
public:
    /// Left where its anchors put it.
    bool IsIgnored() const { return _ignored; }
    /// Its share of the length that the children of fixed size leave. With 0 it keeps its own size.
    float Flexible() const { return std::max(_flexible, 0.0f); }

    void Describe(Fields& fields) override;

private:
    bool _ignored = false;
    float _flexible = 0;
};

struct Padding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    void Describe(Fields& fields);
};

enum class LayoutDirection { Horizontal, Vertical };

/// Lines up its active children from left to right or from top to bottom. Their scale plays no part, so they can be
/// animated in place.
class LayoutGroup final : public UiElement, public ILayoutContent {
public:
    float PreferredLength(int axis) const override;
    void ArrangeChildren(int axis) override;
    void Describe(Fields& fields) override;

private:
    struct Totals {
        float fixed = 0; ///< The spacing included.
        float flexible = 0;
        float largest = 0;
    };

    void OnEnable() override { LayOut(Owner()); }
    bool RunsAlong(int axis) const { return (axis == 0) == (_direction == LayoutDirection::Horizontal); }
    Totals Sum(int axis) const;
    Rect Inside() const;

    LayoutDirection _direction = LayoutDirection::Vertical;
    Padding _padding;
    float _spacing = 0;
    Vector2 _alignment{0.5f}; // (0, 0) is bottom left.
    bool _stretch = false;    // Children fill the group across its direction.
};

} // namespace Quorvane
