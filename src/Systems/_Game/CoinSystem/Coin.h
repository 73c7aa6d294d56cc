#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Tweens/Curve.h"
#include "Engine/Tweens/Tween.h"
#include "Systems/_Game/ColorSystem/ColorData.h"

namespace Quorvane {

class Random;

namespace ShapeSystem {

/// How coins jump. The curves run over a jump's time from 0 to 1; ranges are from x to y.
class CoinSO final : public Asset {
public:
    /// The height. Its first key is replaced by where the coin starts, and the others are scaled by the power.
    Curve jumpCurve;
    /// The share of the way that has been covered.
    Curve jumpMoveCurve = Curve::Linear(0, 1);
    Vector2 jumpDurationRange{0.4f};
    Vector2 jumpPowerRange{1};
    /// The pause after a swap starts from x and shrinks, a step with each swap, down to y. In seconds.
    Vector2 swapDelayMinMax{0.1f};
    float swapDelayReduceStep = 0;

    void Describe(Fields& fields) override;
};

class Coin final : public Component {
public:
    AssetRef<CoinSO> coinSO;
    AssetRef<ColorData> colorData;

    /// It stays where it is in the world.
    void SetParent(SceneObject& parent);
    /// From where it is to the origin of its parent, spinning. A jump that is under way ends where it stands.
    Tween JumpToLocalPoint();

    bool IsMeshActive() const;
    void ActivateMesh();
    void DeactivateMesh();

    void Describe(Fields& fields) override;
    void Inject(Injector& injector) override;

private:
    Handle<Random> _random;
    Tween _jump;
};

} // namespace ShapeSystem

} // namespace Quorvane
