#pragma once

#include "Engine/Core/IntrusiveList.h"

namespace Quorvane {

/// A component's place in one of the render system's lists, held while it is enabled.
template <class T>
struct RenderLink : ListNode {
    explicit RenderLink(T& owner) : component(owner) {}

    T& component;
};

} // namespace Quorvane
