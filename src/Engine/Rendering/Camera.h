// Looks along its object's forward axis, over the screen's content area: the whole screen less its bottom inset. Only
// the main camera draws; any camera converts points.
//
// Screen points are pixels from the screen's bottom left corner; viewport points run from 0 to 1 over the content
// area. Their z is the distance ahead of the camera in world units, negative behind it.
#pragma once

#include "Engine/Rendering/Frustum.h"
#include "Engine/Rendering/RenderFrame.h"
#include "Engine/Rendering/RenderLink.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layer.h"

namespace Quorvane {

class Camera final : public Component {
public:
    /// Of the enabled cameras that may be the main one, the one enabled last. Null when there is none.
    static Camera* Main();

    /// In data, "main"; true unless said otherwise.
    bool MayBeMain() const { return _mayBeMain; }
    void SetMayBeMain(bool mayBeMain) { _mayBeMain = mayBeMain; }

    /// Vertical, and always between 0.01 and 179.
    float FieldOfView() const;
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    bool IsOrthographic() const { return _orthographic; }
    void SetOrthographic(bool orthographic) { _orthographic = orthographic; }
    /// Half the height that an orthographic camera sees.
    float OrthographicSize() const;
    void SetOrthographicSize(float size) { _orthographicSize = size; }
    float NearClip() const;
    float FarClip() const;
    /// Width over height, of the content area.
    float Aspect() const;
    /// The layers whose objects are drawn.
    LayerMask VisibleLayers() const { return _visibleLayers; }

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    Matrix4 WorldToClip() const;
    Frustum GetFrustum() const { return Frustum::Of(WorldToClip()); }
    RenderFrame::View GetView() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override { _link.Unlink(); }

    /// Half the width and height of what is seen at that distance.
    Vector2 HalfSizeAt(float depth) const;

    bool _mayBeMain = true;
    bool _orthographic = false;
    float _fieldOfView = 60;
    float _orthographicSize = 5;
    float _nearClip = 0.3f;
    float _farClip = 1000;
    LayerMask _visibleLayers = LayerMask::Everything();
    Backdrop _backdrop;
    RenderLink<Camera> _link{*this};
};

} // namespace Quorvane
