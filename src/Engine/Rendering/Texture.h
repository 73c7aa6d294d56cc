// A picture as an asset: a PNG file, or pixels made in code.
#pragma once

#include "Engine/Assets/Asset.h"
#include "Engine/Rendering/Bitmap.h"

namespace Quorvane {

class Texture final : public Asset {
public:
    explicit Texture(Bitmap pixels) : _pixels(std::make_shared<Bitmap>(std::move(pixels))) {}

    Vector2Int Size() const { return _pixels->Size(); }
    int Width() const { return Size().x; }
    int Height() const { return Size().y; }

    /// What is written here shows in the next frame that is drawn.
    const std::shared_ptr<Bitmap>& Pixels() const { return _pixels; }

private:
    std::shared_ptr<Bitmap> _pixels;
};

} // namespace Quorvane
