// A typeface: turns UTF-8 into positioned glyphs, and glyphs into outlines. All lengths are in ems, y up from
// the baseline, so nothing here depends on the size at which text is shown.
#pragma once

#include "Engine/Math/Math.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace Quorvane {

using GlyphId = std::uint32_t;

struct ShapedGlyph {
    GlyphId id = 0;
    std::size_t byte = 0; ///< Where its first character starts in the shaped text.
    float advance = 0;
    Vector2 offset{0};
};

struct FontMetrics {
    float lineHeight = 0;
    float capHeight = 0;
};

struct OutlineEdge {
    Vector2 from{0};
    Vector2 to{0};
};

class Font {
public:
    /// Quicksand Bold, as the system has it installed.
    static std::filesystem::path DefaultFile();

    /// Throws DataError when the file is missing or no scalable font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    const FontMetrics& Metrics() const { return _metrics; }

    /// Left to right, with kerning. Broken UTF-8 and characters that the font lacks give its placeholder glyph.
    std::vector<ShapedGlyph> Shape(std::string_view text) const;
    /// Closed loops of straight edges around everything with a winding number other than 0. Empty for a blank.
    std::vector<OutlineEdge> Outline(GlyphId glyph) const;

private:
    struct Face;

    std::unique_ptr<Face> _face;
    FontMetrics _metrics;
};

} // namespace Quorvane
