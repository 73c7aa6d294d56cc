// A coloured way off the board. It only opens, sparkles and closes: the purse decides whether it may pass.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tasks/Task.h"
#include "Engine/Tweens/Curve.h"
#include "Engine/Tweens/Tween.h"
#include "Systems/Tools/SmartClass/SmartComponent.h"
#include "Systems/_Game/ColorSystem/ColorData.h"

namespace Quorvane {

class ISoundService;

namespace ShapeSystem {

class Shape;

/// The curves give the model's height over the time from 0 to 1. Times are seconds.
class GateSO final : public Asset {
public:
    Curve gateOpenCurve = Curve::Linear(1, 0);
    float gateOpenDuration = 0.2f;
    Curve gateCloseCurve = Curve::Linear(0, 1);
    float gateCloseDuration = 0.2f;
    /// From when a purse starts to slide.
    float gateParticleDelay = 0;

    void Describe(Fields& fields) override;
};

class Gate final : public SmartComponent {
public:
    AssetRef<GateSO> gateSO;
    AssetRef<ColorData> colorData;

    bool IsOpened() const;
    /// The way that purses slide out.
    Vector3 GetDirection() const { return Owner().Forward(); }

    // A purse calls these in this order.
    void OpenGateForShape(Shape& shape);
    void ShapePasses(Shape& shape);
    void ShapePassed(Shape& shape) { _shapePassedAction.Raise(shape); }

    const Event<Shape&>& OpenGateForShapeAction() const { return _openGateForShapeAction; }
    const Event<Shape&>& ShapePassesAction() const { return _shapePassesAction; }
    const Event<Shape&>& ShapePassedAction() const { return _shapePassedAction; }

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    Handle<ISoundService> _soundService;
    Event<Shape&> _openGateForShapeAction;
    Event<Shape&> _shapePassesAction;
    Event<Shape&> _shapePassedAction;
};

/// A component on or below a gate's object.
class GatePart : public SmartComponent {
public:
    Gate& GetGate() const { return *FindInParent<Gate>(); }
};

/// Sinks for the first purse that asks, and rises when the last has gone through.
class GateModel final : public GatePart {
public:
    bool IsOpened() const { return _isOpened; }

private:
    void OnEnable() override;
    void OnOpenGateForShape();
    void OnShapePassed();
    Tween OpenCloseTween(const Curve& curve, float duration);

    bool _isOpened = false;
    int _pursesPassing = 0;
    Tween _tween;
};

class GateParticle final : public GatePart {
private:
    void OnEnable() override;
    Task<> PlayParticleAsync();
};

/// Marks the collider by which cubes recognise the gate.
class GateCollider final : public GatePart {};

class GateMesh final : public Component {};

namespace GateCore {
class Visual final : public SmartComponent {};
/// Marks the volume into which leaving purses vanish.
class LayerMask final : public Component {};
} // namespace GateCore

} // namespace ShapeSystem

} // namespace Quorvane
