/*
 * Makes a coin jump to its parent's origin along an arc and switches its mesh on and off. To land
 * in a new seat the coin needs SetParent first, because JumpToLocalPoint reads the local position
 * and looks for the CoinSlot when it is called.
 */
#include "Systems/_Game/CoinSystem/Coin.h"

#include "Engine/Core/Random.h"
#include "Engine/Injection/Injector.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Tweens/Tweens.h"
#include "Systems/_Game/ShapeSystem/CoinSlot.h"

namespace Quorvane::ShapeSystem {

namespace {

// Works on a copy, so the curve in the shared asset stays as authored. Keys of 0, 1, 0 with a
// start height of 2 and a power of 3 become 2, 3, 0.
Curve ScaledArc(Curve arc, float startHeight, float power) {
    for (CurveKey& key : arc.keys)
        key.value = &key == &arc.keys.front() ? startHeight : key.value * power;
    return arc;
}

Handle<MeshRenderer> MeshOf(const Coin& coin) {
    return coin.Owner().FindInChildren<MeshRenderer>();
}

} // namespace

void CoinSO::Describe(Fields& fields) {
    fields.Add("JumpCurve", jumpCurve).Add("JumpMoveCurve", jumpMoveCurve);
    fields.Add("JumpDurationRange", jumpDurationRange).Add("JumpPowerRange", jumpPowerRange);
    fields.Add("SwapDelayMinMax", swapDelayMinMax).Add("SwapDelayReduceStep", swapDelayReduceStep);
}

void Coin::SetParent(SceneObject& parent) {
    Owner().SetParent(&parent);
}

Tween Coin::JumpToLocalPoint() {
    // Otherwise the old jump would go on writing the same position and rotation as the new one.
    _jump.Kill();
    SceneObject& object = Owner();
    const Vector3 start = object.LocalPosition();
    const float duration = _random->Range(coinSO->jumpDurationRange.x, coinSO->jumpDurationRange.y);
    const float power = _random->Range(coinSO->jumpPowerRange.x, coinSO->jumpPowerRange.y);

    const auto fly = [this, start, arc = ScaledArc(coinSO->jumpCurve, start.y, power)](float time) {
        // The share of the way still to go: from x = 4 with 0.75 covered, the coin is at 1. The
        // clamp keeps a curve that overshoots from carrying it past the origin. The height follows
        // the arc alone.
        const float left = 1 - Clamp01(coinSO->jumpMoveCurve.Evaluate(time));
        Owner().SetLocalPosition({start.x * left, arc.Evaluate(time), start.z * left});
    };
    const Sequence jump = Tweens::NewSequence()
                              .Join(Tweens::Value(0, 1, duration, fly).SetLink(object))
                              .Join(Tweens::LocalRotate(object, {0, 360, 0}, duration, RotateMode::Beyond360));
    // Without a seat above it, the coin keeps its scale.
    if (const CoinSlot* seat = object.FindInParent<CoinSlot>())
        jump.Join(Tweens::Scale(object, seat->coinScale, duration));
    return _jump = jump.SetLink(object);
}

bool Coin::IsMeshActive() const {
    return MeshOf(*this)->IsEnabled();
}

void Coin::ActivateMesh() {
    MeshOf(*this)->SetEnabled(true);
}

void Coin::DeactivateMesh() {
    MeshOf(*this)->SetEnabled(false);
}

void Coin::Describe(Fields& fields) {
    fields.Add("CoinSO", coinSO).Add("ColorData", colorData);
}

void Coin::Inject(Injector& injector) {
    injector.Fill(_random);
}

} // namespace Quorvane::ShapeSystem
