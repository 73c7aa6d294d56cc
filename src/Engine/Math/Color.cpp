/*
 * Parses hexadecimal colour text, refusing a wrong length or a stray character.
 */
#include "Engine/Math/Color.h"

#include <charconv>

namespace Quorvane {

std::optional<Color32> Color32::FromHex(std::string_view digits) {
    std::uint32_t packed = 0;
    const char* end = digits.data() + digits.size();
    if ((digits.size() != 6 && digits.size() != 8) || std::from_chars(digits.data(), end, packed, 16).ptr != end)
        return std::nullopt;
    // Six digits get full alpha: "FF8000" becomes 0xFF8000FF.
    return FromRgba(digits.size() == 6 ? packed << 8 | 0xff : packed);
}

} // namespace Quorvane
