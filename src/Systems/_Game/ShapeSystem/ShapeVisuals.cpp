/*
 * Keeps the look of a purse in step with its state. The lid closes and opens on the purse's
 * complete and reopen actions, subscribed only while it is enabled, and its flag turns true when
 * the closing delay is over. At a gate, the call on the handler is passed on to every layer member
 * below the sibling Visual.
 */
#include "Systems/_Game/ShapeSystem/ShapeVisuals.h"

#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundType.h"
#include "Systems/_Commons/Constants.h"
#include "Systems/_Game/ShapeSystem/Shape.h"

namespace Quorvane::ShapeSystem {

void LayerMember::PassThroughGate() {
    Owner().SetLayer(Layer::Named(Constants::CoinSlotLayerName));
    Find<MeshRenderer>()->SetCastsShadows(false);
}

void ShapeMesh::OutlineActivation(bool isActive) {
    for (const Handle<Outline>& outline : FindAllInChildren<Outline>())
        outline->SetEnabled(isActive);
}

void Lid::OnEnable() {
    KeepWhileEnabled(GetShape().CompleteShapeAction().Subscribe([this] { _closing.Start(CloseLidAsync()); }));
    KeepWhileEnabled(GetShape().ReopenShapeAction().Subscribe([this] { Open(); }));
}

// A purse that is complete at the start gets its lid shut at once, without the delay or the
// sounds.
void Lid::OnStart() {
    if (!GetShape().IsComplete())
        return;
    Find<MeshRenderer>()->SetEnabled(true);
    Tweens::Complete(Owner());
    Owner().SetLocalScale(Vector3(1));
    _isLidClosed = true;
}

Shape& Lid::GetShape() const {
    return *FindInParent<Shape>();
}

Task<> Lid::CloseLidAsync() {
    Find<MeshRenderer>()->SetEnabled(true);
    Tweens::Restart(Owner());
    GetShape().SoundService().Play(SoundSystem::SoundType::LidAppear);
    co_await Delay(0.7);
    _isLidClosed = true;
    GetShape().SoundService().Play(SoundSystem::SoundType::LidClose);
}

void Lid::Open() {
    // Without this, a closing still in its delay would mark the opened lid as closed and play the
    // closing sound.
    _closing.Cancel();
    _isLidClosed = false;
    Find<MeshRenderer>()->SetEnabled(false);
}

void LayerHandler::PassThroughGate() {
    for (const Handle<ILayerMember>& member : FindInSiblings<ShapeCore::Visual>()->FindAllInChildren<ILayerMember>())
        member->PassThroughGate();
}

} // namespace Quorvane::ShapeSystem
