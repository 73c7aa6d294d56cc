// Tweens that are authored on an object. They are made when it is first active, and have it as their id, so
// `Tweens::Play(object)` starts them and `Tweens::Restart(object)` runs them again.
//
//   "AuthoredTweens": {"tweens": [
//     {"kind": "Scale", "from": 0, "to": 1, "duration": 0.3, "ease": "OutBack"},
//     {"kind": "LocalRotate", "target": "Hinge", "from": [-110, 0, 0], "to": 0, "delay": 0.3, "duration": 0.4}
//   ]}
#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tweens/Tween.h"

#include <optional>
#include <vector>

namespace Quorvane {

struct TweenRecipe {
    enum class Kind { LocalMove, Move, Scale, LocalRotate };

    Kind kind = Kind::LocalMove;
    Handle<SceneObject> target; ///< The component's own object when left out.
    /// Shown from the moment the tween is made. Without it the tween starts from where the target stands.
    std::optional<Vector3> from;
    /// Angles are taken as they stand: from 0 to 720 is two turns.
    Vector3 to{0};
    bool relative = false;
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Unset;
    Curve curve;   ///< Takes the place of the ease when it has keys.
    int loops = 1; ///< -1 for no end.
    LoopType loopType = LoopType::Restart;

    void Describe(Fields& fields);
};

class AuthoredTweens final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    std::vector<TweenRecipe> _tweens;
    bool _autoPlay = false;
};

} // namespace Quorvane
