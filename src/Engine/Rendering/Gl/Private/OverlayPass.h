// Draws a list of flat shapes into the bound framebuffer.
#pragma once

#include "Engine/Rendering/Gl/Private/Resources.h"

namespace Quorvane::Gl {

class OverlayPass {
public:
    explicit OverlayPass(Resources& resources);

    void Draw(const DrawList& list, Vector2Int screenSize);

private:
    Resources& _resources;
    VertexArrayName _array;
    BufferName _vertices;
    BufferName _indices;
};

} // namespace Quorvane::Gl
