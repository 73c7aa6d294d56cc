// A purse: a rigid body of unit cubes, of one colour, with coin seats on top. Its parts find each other by where they
// are, so this layout is part of the contract:
//
//   root               Shape, StateMachine, ShapeTransform, ShapePhysics, RigidBody; it stands on the pivot's cell
//     (a child each)   CubeHandler with the cubes below it, CoinSlotHandler, GateHandler, LayerHandler, SlotHandler
//     Visual           the seats with their coins, ShapeMesh, Lid, FakeAO
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Tweens/Ease.h"
#include "Systems/_Game/ColorSystem/ColorData.h"
#include "Systems/_Game/ShapeSystem/CoinSlot.h"

namespace Quorvane {

class IHapticService;
class ISoundService;
struct Finger;

namespace ShapeSystem {

class CubeHandler;
class Lid;
class StateMachine;

/// How purses move. Times are seconds, lengths cells.
class ShapeSO final : public Asset {
public:
    /// The force for each cell of distance to the finger.
    float speed = 2500;
    float drag = 150;
    float placeInSlotDuration = 0.1f;
    /// More than the longest purse, or its tail is still showing when it vanishes.
    float passThroughTheGateAmount = 5;
    float passThroughTheGateDuration = 0.5f;
    Ease passThroughTheGateEase = Ease::InQuad;

    void Describe(Fields& fields) override;
};

class Shape final : public SmartComponent {
public:
    using Condition = std::function<bool(const Shape&)>;

    AssetRef<ShapeSO> shapeSO;
    AssetRef<ColorData> colorData;

    IHapticService& HapticService() const { return *_hapticService; }
    ISoundService& SoundService() const { return *_soundService; }
    StateMachine& GetStateMachine() const;
    CubeHandler& GetCubeHandler() const;
    CoinSlotHandler& GetCoinSlotHandler() const { return *FindInChildren<CoinSlotHandler>(); }
    Lid& GetLid() const;

    int Capacity() const { return GetCoinSlotHandler().Capacity(); }
    List<CoinSlot> GetCoinSlots(const CoinSlotHandler::Condition& condition = {}) const {
        return GetCoinSlotHandler().GetCoinSlots(condition);
    }
    /// The purses that touch this one, as they are first found.
    std::vector<Shape*> GetNeighbours(const Condition& condition = {}) const;
    bool IsComplete() const { return GetCoinSlotHandler().AreAllCoinsSameColor(); }
    /// Its lid is closed, or closing.
    bool IsSealed() const { return _isSealed; }
    bool IsIdle() const;

    const Event<const Finger&>& FingerDownAction() const { return _fingerDownAction; }
    const Event<>& CompleteShapeAction() const { return _completeShapeAction; }
    const Event<>& ReopenShapeAction() const { return _reopenShapeAction; }
    const Event<>& CompleteLevelAction() const { return _completeLevelAction; }

    void FingerDown(const Finger& finger) { _fingerDownAction.Raise(finger); }
    /// Seals the purse, if it is complete and is not sealed yet.
    void CompleteShape();
    /// Opens the purse again, if it is sealed.
    void ReopenShape();
    void OnCompleteLevel() { _completeLevelAction.Raise(); }
    void ChangeStateToSwap();
    void TryGoToGateOrIdle();

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    void OnStart() override { _isSealed = IsComplete(); }

    Handle<IHapticService> _hapticService;
    Handle<ISoundService> _soundService;
    bool _isSealed = false;
    Event<const Finger&> _fingerDownAction;
    Event<> _completeShapeAction;
    Event<> _reopenShapeAction;
    Event<> _completeLevelAction;
};

} // namespace ShapeSystem

} // namespace Quorvane
