/*
 * Sizes rectangles to their content and lines up the children of a group, one axis at a time. A
 * LayoutPass drives both halves: FitSize asks for a preferred length, which a group answers by
 * summing its children, and ArrangeChildren then deals the group's length out to those children.
 * Both reach the children through ForEachItem, so measuring and placing agree on which of them
 * count.
 */
#include "Engine/UI/Layout.h"

#include "Engine/Serialization/Mapping.h"
#include "Engine/UI/Private/LayoutPass.h"

namespace Quorvane {
namespace {

// Ignored children and those without a rectangle are passed over. One without a LayoutItem counts
// as flexible 0 and so keeps its size.
template <class Visitor>
void ForEachItem(const SceneObject& group, const Visitor& visit) {
    for (const auto& child : group.Children()) {
        auto* rect = child->IsActiveSelf() ? child->Find<RectTransform>() : nullptr;
        const auto* item = child->Find<LayoutItem>();
        if (rect && !(item && item->IsIgnored()))
            visit(*rect, item ? item->Flexible() : 0);
    }
}

} // namespace

void LayOut(const SceneObject& top) {
    LayoutPass().Run(top);
}

void ContentFitter::Describe(Fields& fields) {
    fields.Add("width", _width).Add("height", _height).Add("maxSize", _maxSize);
}

void ContentFitter::FitSize(int axis) {
    const auto* content = (axis == 0 ? _width : _height) ? Owner().Find<ILayoutContent>() : nullptr;
    if (content)
        GetRectTransform().FixLength(axis, std::min(content->PreferredLength(axis), _maxSize[axis]));
}

void LayoutItem::Describe(Fields& fields) {
    fields.Add("ignored", _ignored).Add("flexible", _flexible);
}

void Padding::Describe(Fields& fields) {
    fields.Add("left", left).Add("right", right).Add("top", top).Add("bottom", bottom);
}

void LayoutGroup::Describe(Fields& fields) {
    fields.Add("direction", _direction)
        .Add("padding", _padding)
        .Add("spacing", _spacing)
        .Add("alignment", _alignment)
        .Add("stretch", _stretch);
}

LayoutGroup::Totals LayoutGroup::Sum(int axis) const {
    Totals totals;
    float gap = 0;
    ForEachItem(Owner(), [&](const RectTransform& rect, float flexible) {
        // The gap is 0 before the first child and the spacing from then on: fixed children of 10,
        // 20 and 30 with spacing 5 give 70. A flexible child adds only its gap.
        totals.fixed += std::exchange(gap, _spacing) + (flexible > 0 ? 0 : rect.Size()[axis]);
        totals.flexible += flexible;
        totals.largest = std::max(totals.largest, rect.Size()[axis]);
    });
    return totals;
}

Rect LayoutGroup::Inside() const {
    const Rect& rect = GetRectTransform().GetRect();
    return Rect::Between(rect.Min() + Vector2(_padding.left, _padding.bottom),
                         rect.Max() - Vector2(_padding.right, _padding.top));
}

float LayoutGroup::PreferredLength(int axis) const {
    const Totals totals = Sum(axis);
    return (RunsAlong(axis) ? totals.fixed : totals.largest) +
           (axis == 0 ? _padding.left + _padding.right : _padding.top + _padding.bottom);
}

void LayoutGroup::ArrangeChildren(int axis) {
    const float start = Inside().Min()[axis];
    const float room = Inside().Size()[axis];
    if (!RunsAlong(axis)) {
        ForEachItem(Owner(), [&](RectTransform& rect, float) {
            const float length = _stretch ? room : rect.Size()[axis];
            rect.SetSpan(axis, start + (room - length) * _alignment[axis], length);
        });
        return;
    }
    const Totals totals = Sum(axis);
    // With room 100, 40 fixed and shares of 1 and 2, the remaining 60 split into 20 and 40. If the
    // fixed part exceeds the room, nothing is shared and the alignment decides which end
    // overflows.
    const float shared = totals.flexible > 0 ? std::max(room - totals.fixed, 0.0f) : 0;
    const float used = totals.fixed + shared;
    const float first = start + (room - used) * _alignment[axis];
    float done = 0;
    ForEachItem(Owner(), [&](RectTransform& rect, float flexible) {
        const float length = flexible > 0 ? shared * flexible / totals.flexible : rect.Size()[axis];
        // The y axis points up, so a column is filled from its top: lengths 10, 20 and 30 with
        // spacing 5 begin at 60, 35 and 0.
        rect.SetSpan(axis, first + (axis == 0 ? done : used - done - length), length);
        done += length + _spacing;
    });
}

} // namespace Quorvane
