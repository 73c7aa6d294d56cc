// Takes the elements of a tree through the steps of layout. It keeps its memory from one run to the next.
#pragma once

#include "Engine/UI/UiElement.h"

namespace Quorvane {

class LayoutPass {
public:
    void Run(const SceneObject& top);

private:
    void Gather(const SceneObject& object);

    std::vector<UiElement*> _elements; // Parents first.
};

} // namespace Quorvane
