#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Input/InputEvent.h"
#include "Engine/Rendering/Sprite.h"
#include "Engine/Tweens/Curve.h"

#include <vector>

namespace Quorvane {

/// The look of the sprite cursor: its pictures, each pointing with its pivot, and how it swells while the left
/// button is held.
class CustomCursorSetting final : public Asset {
public:
    std::vector<AssetRef<Sprite>> cursorSprites;
    /// Where the pictures are drawn into; for the authoring tools only.
    std::string folderPath;
    float baseScale = 1;
    /// On the base scale, while the button is held.
    float targetScaleFactor = 1.1f;
    /// Seconds of a whole press and release: each takes half.
    float duration = 0.25f;
    Curve scaleUp;
    Curve scaleDown;
    /// Steps to the next picture.
    Key nextCursorKey = Key::A;

    void Describe(Fields& fields) override;
};

} // namespace Quorvane
