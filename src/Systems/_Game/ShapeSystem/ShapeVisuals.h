// The parts of a purse that are seen.
#pragma once

#include "Engine/Tasks/Task.h"
#include "Systems/Tools/SmartClass/SmartComponent.h"

namespace Quorvane::ShapeSystem {

class Shape;

namespace ShapeCore {
/// Marks the object below which they all are.
class Visual final : public SmartComponent {};
} // namespace ShapeCore

class ILayerMember {
public:
    virtual ~ILayerMember() = default;
    virtual void PassThroughGate() = 0;
};

/// A mesh that, as its purse leaves, stops casting a shadow and moves to the layer which gates swallow.
class LayerMember : public SmartComponent, public ILayerMember {
public:
    void PassThroughGate() final;
};

/// The dark patch under a purse.
class FakeAO final : public LayerMember {};

class ShapeMesh final : public LayerMember {
public:
    void OutlineActivation(bool isActive);

private:
    void OnCreate() override { OutlineActivation(false); }
};

/// Authored hidden, with the tweens of its closing on its object.
class Lid final : public LayerMember {
public:
    /// From 0.7 s after the purse was sealed until it is opened again.
    bool IsLidClosed() const { return _isLidClosed; }

private:
    void OnEnable() override;
    void OnStart() override;
    Shape& GetShape() const;
    Task<> CloseLidAsync();
    void Open();

    bool _isLidClosed = false;
    TaskScope _closing;
};

/// A sibling of the Visual.
class LayerHandler final : public SmartComponent {
public:
    void PassThroughGate();
};

} // namespace Quorvane::ShapeSystem
