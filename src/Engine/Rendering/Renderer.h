// The base of the components that show something in the world while they are enabled.
#pragma once

#include "Engine/Rendering/FrameBuilder.h"
#include "Engine/Rendering/RenderLink.h"
#include "Engine/Scene/Component.h"

namespace Quorvane {

class Outline;

class Renderer : public Component {
public:
    /// Whether enabled or not. With nothing to show, an empty box at the object.
    virtual Bounds WorldBounds() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override { _link.Unlink(); }

    /// Completes `item`, which comes with its layers and outline, and adds it as often as need be.
    virtual void Submit(FrameBuilder& builder, DrawItem item) const = 0;

private:
    friend class RenderSystem;

    RenderLink<Renderer> _link{*this};
    const Outline* _outline = nullptr; // Only while a frame is gathered.
};

} // namespace Quorvane
