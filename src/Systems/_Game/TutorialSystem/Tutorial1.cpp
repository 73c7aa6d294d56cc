/*
 * Runs a two-step lesson as one coroutine: bring one purse beside another, then take it to its
 * gate. Each step points the hand, shows a text and sleeps until a placement signal arrives with
 * the step's condition met, then puts both away. The conditions are tested on those signals and
 * not on every frame, so whatever came true earlier goes unnoticed until the next one.
 */
#include "Systems/_Game/TutorialSystem/Tutorial1.h"

#include "ApplicationContext/Contracts/ICameraService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Injection/SignalBus.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/CompletionSource.h"
#include "Engine/Tasks/Waits.h"
#include "OrbinExtensions/CameraExtensions.h"
#include "Systems/_Game/CubeSystem/Cube.h"
#include "Systems/_Game/GateSystem/Gate.h"
#include "Systems/_Game/ShapeSystem/Shape.h"
#include "Systems/_Game/ShapeSystem/ShapeService.h"
#include "Systems/_Game/ShapeSystem/StateMachine.h"
#include "Systems/_Game/TutorialSystem/TutorialPanel.h"

namespace Quorvane::TutorialSystem {

using namespace ShapeSystem;

void BaseTutorial::Inject(Injector& injector) {
    injector.FillWithId(_mainCanvas, "MainSceneCanvas");
    injector.Fill(_cameraService);
}

TutorialPanel& BaseTutorial::Panel() const {
    return *Find<TutorialPanel>();
}

Vector2 BaseTutorial::GetCanvasPosition(Vector3 worldPosition) const {
    return Extensions::CameraExtensions::WorldToScreenSpace(*_cameraService->MainCamera(), *_mainCanvas, worldPosition);
}

void BaseTutorial::SetInputCollider(const Shape& shape, bool isActive) {
    for (const Handle<InputCollider>& input : shape.FindAllInChildren<InputCollider>())
        input->Find<BoxCollider>()->SetEnabled(isActive);
}

void Tutorial1::Describe(Fields& fields) {
    fields.Add("shapeA", _shapeA).Add("shapeB", _shapeB).Add("gate", _gate);
    fields.Add("phase1TargetIndicator", _phase1TargetIndicator).Add("phase2TargetIndicator", _phase2TargetIndicator);
}

void Tutorial1::Inject(Injector& injector) {
    BaseTutorial::Inject(injector);
    injector.Fill(_signalBus);
}

void Tutorial1::OnCreate() {
    Panel().CloseInfoPanel(true);
    Panel().CloseHand();
}

Task<> Tutorial1::Teach() {
    // With the second purse locked, the player has to bring the first one to it. The lock comes
    // off after the step, or that purse would stay stuck.
    SetInputCollider(*_shapeB, false);
    co_await ShowUntil(_phase1TargetIndicator->Position(), "Drag & drop purses to get same colored coins in them!",
                       [this] { return std::ranges::count(_shapeA->GetNeighbours(), _shapeB.Get()) > 0; });
    SetInputCollider(*_shapeB, true);

    co_await Delay(2);
    // A quick player has found the gate already, and no further drop of this purse would end the second phase.
    if (_shapeA->GetStateMachine().IsInState<GoToGateState>())
        co_return;
    co_await ShowUntil(
        _phase2TargetIndicator->Position(), "Drag & drop purses to same colored gate to cash out!",
        [this] { return std::ranges::count(_shapeA->GetCubeHandler().TryFindGates(), _gate.Get()) > 0; });
}

Task<> Tutorial1::ShowUntil(Vector3 target, std::string text, std::function<bool()> isDone) {
    // Both ends are worked out once, so the hand keeps to this path even if the purse moves
    // meanwhile.
    Panel().HandMovementAnimation(GetCanvasPosition(_shapeA->Owner().Position()), GetCanvasPosition(target));
    Panel().SetInfoText(text);
    Panel().OpenInfoPanel();

    const CompletionSource<> done;
    // The handler keeps its own copies of the source and the condition. The subscription is a
    // local, so it lasts across the wait and ends with this call.
    const Subscription listening = _signalBus->Subscribe<ShapePlacedInSlotSignal>([done, isDone] {
        if (isDone())
            done.TrySetResult();
    });
    co_await done.Wait();

    Panel().CloseHand();
    Panel().CloseInfoPanel();
}

} // namespace Quorvane::TutorialSystem
