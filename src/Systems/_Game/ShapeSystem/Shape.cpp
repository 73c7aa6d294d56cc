/*
 * Ties the parts of a purse together and keeps its sealed flag. The getters look a part up in the
 * hierarchy on each call and dereference it, so they rely on the layout being whole. Completion
 * and reopening raise their events only when the flag changes, and moves are passed on to the
 * state machine.
 */
#include "Systems/_Game/ShapeSystem/Shape.h"

#include "ApplicationContext/Contracts/IHapticService.h"
#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Serialization/Mapping.h"
#include "Systems/_Game/CubeSystem/Cube.h"
#include "Systems/_Game/ShapeSystem/ShapeVisuals.h"
#include "Systems/_Game/ShapeSystem/StateMachine.h"

namespace Quorvane::ShapeSystem {

void ShapeSO::Describe(Fields& fields) {
    fields.Add("Speed", speed).Add("Drag", drag).Add("PlaceInSlotDuration", placeInSlotDuration);
    fields.Add("PassThroughTheGateAmount", passThroughTheGateAmount)
        .Add("PassThroughTheGateDuration", passThroughTheGateDuration)
        .Add("PassThroughTheGateEase", passThroughTheGateEase);
}

StateMachine& Shape::GetStateMachine() const {
    return *FindInChildren<StateMachine>();
}

CubeHandler& Shape::GetCubeHandler() const {
    return *FindInChildren<CubeHandler>();
}

Lid& Shape::GetLid() const {
    return *FindInChildren<Lid>();
}

std::vector<Shape*> Shape::GetNeighbours(const Condition& condition) const {
    return GetCubeHandler().TryFindShapes(condition);
}

bool Shape::IsIdle() const {
    return GetStateMachine().IsInState<IdleState>();
}

void Shape::CompleteShape() {
    // The exchange runs only for a complete purse, so an incomplete one isn't marked as sealed. On
    // a second call it returns true, and no event is raised.
    if (IsComplete() && !std::exchange(_isSealed, true))
        _completeShapeAction.Raise();
}

void Shape::ReopenShape() {
    // The flag is cleared before the event goes out, so a listener that asks IsSealed already gets
    // false.
    if (std::exchange(_isSealed, false))
        _reopenShapeAction.Raise();
}

void Shape::ChangeStateToSwap() {
    GetStateMachine().ChangeState(&GetStateMachine().swapState);
}

void Shape::TryGoToGateOrIdle() {
    GetStateMachine().TryGoToGateOrIdle();
}

void Shape::Describe(Fields& fields) {
    fields.Add("ShapeSO", shapeSO).Add("ColorData", colorData);
}

void Shape::Inject(Injector& injector) {
    // The accessors for both services dereference these handles, so they can be used only after
    // injection.
    injector.Fill(_hapticService, _soundService);
}

} // namespace Quorvane::ShapeSystem
