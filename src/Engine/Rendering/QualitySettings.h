// How much the picture may cost: one of an ordered list of levels, the cheapest first, and the render scale.
#pragma once

#include "Engine/Rendering/RenderFrame.h"

namespace Quorvane {

class AssetLibrary;

class QualitySettings {
public:
    static constexpr float MinRenderScale = 0.1f;

    /// Reads rendering/Quality.json. Without that file there is one plain level.
    explicit QualitySettings(AssetLibrary& assets);

    std::vector<std::string> Names() const;
    int Level() const { return _level; }
    /// Clamped to the levels that there are.
    void SetLevel(int level);
    const QualityLevel& Current() const { return _levels[_level]; }

    /// The 3D scene is drawn at this fraction of the screen's width and height, and stretched. The overlay is not.
    float RenderScale() const { return _renderScale; }
    /// Clamped to between MinRenderScale and 1; a scale that is no number is 1.
    void SetRenderScale(float scale);

private:
    std::vector<QualityLevel> _levels{{.name = "Default"}};
    int _level = 0;
    float _renderScale = 1;
};

} // namespace Quorvane
