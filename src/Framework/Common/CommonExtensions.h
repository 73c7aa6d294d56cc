// Small functions on collections, dates, canvases and textures that the framework shares.
#pragma once

#include "Engine/Time/Clock.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Quorvane {
class Canvas;
class Texture;
} // namespace Quorvane

namespace Quorvane::Framework::Common {

namespace DictionaryExtensions {
/// On equal keys the second wins.
template <class Map>
Map Merge(Map first, const Map& second) {
    for (const auto& [key, value] : second)
        first[key] = value;
    return first;
}
} // namespace DictionaryExtensions

/// Both cut off towards zero to whole seconds. Every DateTime is UTC.
namespace DateTimeExtensions {
DateTime FromUnixTimestamp(double seconds);
std::int64_t ToUnixTimestamp(DateTime time);
} // namespace DateTimeExtensions

namespace Extensions {
/// -1 when no element passes.
int FindIndex(const auto& sequence, const auto& predicate) {
    const auto found = std::ranges::find_if(sequence, predicate);
    return found == std::end(sequence) ? -1 : static_cast<int>(std::distance(std::begin(sequence), found));
}

/// From screen pixels to the canvas's units.
float HeightForCanvas(const Canvas& canvas, float height);
/// Stacks the first on top of the second, centred and sharing one row. Throws ArgumentError if they do not fit.
void CombineTextures(Texture& target, const Texture& first, const Texture& second);
void CopyToClipboard(const std::string& text);
} // namespace Extensions

} // namespace Quorvane::Framework::Common
