// The surface that the game is shown on. The window keeps it up to date; without one it stays as it is set.
#pragma once

#include "Engine/Math/Geometry.h"

#include <algorithm>
#include <cmath>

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
    /// Also makes the whole screen the safe area. The bottom inset stays.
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

    /// Pixels along the bottom that something drawn over the game keeps for itself, such as an ad banner: root
    /// canvases and cameras' views lie above them. 0 by default; at most the height less one pixel.
    float BottomInset() const { return std::min(_bottomInset, static_cast<float>(_size.y - 1)); }
    void SetBottomInset(float pixels) { _bottomInset = std::isfinite(pixels) ? std::max(pixels, 0.0f) : 0; }
    /// The screen less the bottom inset.
    Rect ContentArea() const {
        const float inset = BottomInset();
        return {0, inset, static_cast<float>(_size.x), static_cast<float>(_size.y) - inset};
    }

private:
    Vector2Int _size{1};
    float _dpi = 0;
    Rect _safeArea;
    float _bottomInset = 0;
};

} // namespace Quorvane
