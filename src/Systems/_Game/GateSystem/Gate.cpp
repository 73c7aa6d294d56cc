/*
 * Turns the calls of a passing purse into sounds and events, which move the gate's model and start
 * its particles. Each OpenGateForShape needs one ShapePassed later, because GateModel counts the
 * purses between the two to know when to open and close. ShapePasses comes in between and leaves
 * that count alone.
 */
#include "Systems/_Game/GateSystem/Gate.h"

#include "ApplicationContext/Contracts/ISoundService.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tweens/Tweens.h"
#include "Systems/FeedbackVisual/SoundSystem/SoundType.h"

namespace Quorvane::ShapeSystem {

void GateSO::Describe(Fields& fields) {
    fields.Add("GateOpenCurve", gateOpenCurve).Add("GateOpenDuration", gateOpenDuration);
    fields.Add("GateCloseCurve", gateCloseCurve).Add("GateCloseDuration", gateCloseDuration);
    fields.Add("GateParticleDelay", gateParticleDelay);
}

bool Gate::IsOpened() const {
    return FindInChildren<GateModel>()->IsOpened();
}

void Gate::OpenGateForShape(Shape& shape) {
    _soundService->Play(SoundSystem::SoundType::OpenGate);
    _openGateForShapeAction.Raise(shape);
}

void Gate::ShapePasses(Shape& shape) {
    _soundService->Play(SoundSystem::SoundType::GateCoin);
    _shapePassesAction.Raise(shape);
}

void Gate::Describe(Fields& fields) {
    fields.Add("GateSO", gateSO).Add("ColorData", colorData);
}

void Gate::Inject(Injector& injector) {
    injector.Fill(_soundService);
}

void GateModel::OnEnable() {
    KeepWhileEnabled(GetGate().OpenGateForShapeAction().Subscribe([this](Shape&) { OnOpenGateForShape(); }));
    KeepWhileEnabled(GetGate().ShapePassedAction().Subscribe([this](Shape&) { OnShapePassed(); }));
}

void GateModel::OnOpenGateForShape() {
    // Only the first purse opens the gate. When two overlap, the count runs 1, 2, 1, 0, and the
    // model moves at the first 1 and at the 0.
    if (++_pursesPassing > 1)
        return;
    const GateSO& tuning = *GetGate().gateSO;
    // Set when the movement is complete, so IsOpened stays false while the gate is still sinking.
    OpenCloseTween(tuning.gateOpenCurve, tuning.gateOpenDuration).OnComplete([this] { _isOpened = true; });
}

void GateModel::OnShapePassed() {
    if (--_pursesPassing > 0)
        return;
    // Cleared before the movement, so the gate counts as closed as soon as it starts to rise.
    _isOpened = false;
    const GateSO& tuning = *GetGate().gateSO;
    OpenCloseTween(tuning.gateCloseCurve, tuning.gateCloseDuration);
}

Tween GateModel::OpenCloseTween(const Curve& curve, float duration) {
    // Opening and closing write the same scale, so the earlier movement has to end before the next
    // begins.
    _tween.Kill();
    const auto stretch = [this, curve](float time) { Owner().SetLocalScale({1, curve.Evaluate(time), 1}); };
    return _tween = Tweens::Value(0, 1, duration, stretch).SetLink(*this);
}

void GateParticle::OnEnable() {
    // Detached, so raising the event does not wait for the delay.
    KeepWhileEnabled(GetGate().ShapePassesAction().Subscribe([this](Shape&) { PlayParticleAsync().Detach(); }));
}

Task<> GateParticle::PlayParticleAsync() {
    co_await Delay(GetGate().gateSO->gateParticleDelay);
    Find<ParticleSystem>()->Play();
}

} // namespace Quorvane::ShapeSystem
