// The surface that the game is shown on. The window keeps it up to date; without one it stays as it is set.
#pragma once

#include "Engine/Math/Geometry.h"

namespace Quorvane {

enum class ScreenOrientation { AutoRotation, Portrait, Landscape };

class Screen {
public:
    explicit Screen(Vector2Int size) { SetSize(size); }

    /// In pixels; at least one by one.
    Vector2Int Size() const { return _size; }
    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    float Aspect() const { return static_cast<float>(_size.x) / static_cast<float>(_size.y); }
    ScreenOrientation Orientation() const {
        return _size.x > _size.y ? ScreenOrientation::Landscape : ScreenOrientation::Portrait;
    }
    /// Also makes the whole screen the safe area.
    void SetSize(Vector2Int size) {
        _size = glm::max(size, 1);
        _safeArea = Rect::Between({0, 0}, _size);
    }

    /// Pixels to the inch, or 0 when that is not known.
    float Dpi() const { return _dpi; }
    void SetDpi(float dpi) { _dpi = dpi; }

    /// The pixels that no notch or rounded corner covers.
    Rect SafeArea() const { return _safeArea; }
    void SetSafeArea(Rect area) { _safeArea = area; }

private:
    Vector2Int _size{1};
    float _dpi = 0;
    Rect _safeArea;
};

} // namespace Quorvane
