// A tutorial is a part of its level, and runs whenever that is played.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Tasks/Task.h"
#include "Systems/Tools/SmartClass/SmartComponent.h"
#include "Systems/_Commons/PrefixedLogger.h"

namespace Quorvane {

class Canvas;
class ICameraService;
class SignalBus;

namespace ShapeSystem {
class Gate;
class Shape;
} // namespace ShapeSystem

namespace TutorialSystem {

class TutorialPanel;

class TutorialService {};
class TutorialServiceSettings final : public Asset {};
using TutorialServiceLogger = PrefixedLogger<"[TutorialService] ">;

class BaseTutorial : public SmartComponent {
public:
    void Inject(Injector& injector) override;

protected:
    /// On the same object.
    TutorialPanel& Panel() const;
    /// The point of the main canvas that covers a point of the board.
    Vector2 GetCanvasPosition(Vector3 worldPosition) const;
    /// While off, the purse cannot be picked up.
    static void SetInputCollider(const ShapeSystem::Shape& shape, bool isActive);

private:
    Handle<Canvas> _mainCanvas;
    Handle<ICameraService> _cameraService;
};

/// First shows how to drag purse A beside purse B, then how to drag it to its gate.
class Tutorial1 final : public BaseTutorial {
public:
    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnCreate() override;
    void OnStart() override { Teach().Detach(); }
    Task<> Teach();
    /// Points the way and explains it until, after some purse has settled, `isDone` holds.
    Task<> ShowUntil(Vector3 target, std::string text, std::function<bool()> isDone);

    Handle<ShapeSystem::Shape> _shapeA;
    Handle<ShapeSystem::Shape> _shapeB;
    Handle<ShapeSystem::Gate> _gate;
    Handle<SceneObject> _phase1TargetIndicator;
    Handle<SceneObject> _phase2TargetIndicator;
    Handle<SignalBus> _signalBus;
};

} // namespace TutorialSystem

} // namespace Quorvane
