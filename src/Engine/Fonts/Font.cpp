/*
 * Reads one font file with two libraries: HarfBuzz turns text into glyph ids and positions, and
 * FreeType gives a glyph's outline. Both work in the font's own units, and emsPerUnit brings their
 * numbers to ems on the way out. For an outline, FreeType calls FlattenerCallbacks, which pass its
 * moves, lines and curves to a Flattener that gathers straight edges.
 */
#include "Engine/Fonts/Font.h"

#include "Engine/Core/Errors.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <harfbuzz/hb-ot.h>

namespace Quorvane {
namespace {

template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

/// Collects an outline, cutting its curves into edges.
struct Flattener {
    static constexpr float Tolerance = 0.001f;

    float emsPerUnit = 0;
    Vector2 pen{0};
    std::vector<OutlineEdge> edges;

    Vector2 Point(const FT_Vector* point) const { return Vector2(point->x, point->y) * emsPerUnit; }

    void LineTo(Vector2 to) {
        if (to != pen)
            edges.push_back({pen, to});
        pen = to;
    }

    void CurveTo(Vector2 b, Vector2 c, Vector2 d) {
        const Vector2 a = pen;
        const float bend = std::max(glm::length(a - 2.0f * b + c), glm::length(b - 2.0f * c + d));
        // Cut into equal steps, a cubic strays from its chords by at most 0.75 * bend / steps²,
        // where bend is the larger second difference of its points. A bend of 0.02 ems gives
        // sqrt(15) = 3.87, so 4 steps, and a bend of 0 gives 1.
        const int steps = 1 + static_cast<int>(std::sqrt(0.75f * bend / Tolerance));
        for (int i = 1; i < steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            const Vector2 middle = Lerp(b, c, t);
            LineTo(Lerp(Lerp(Lerp(a, b, t), middle, t), Lerp(middle, Lerp(c, d, t), t), t));
        }
        // The end is taken as given rather than computed, so neighbouring pieces meet exactly and
        // loops stay closed.
        LineTo(d);
    }
};

constexpr FT_Outline_Funcs FlattenerCallbacks{
    .move_to =
        [](const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.pen = self.Point(to);
            return 0;
        },
    .line_to =
        [](const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.LineTo(self.Point(to));
            return 0;
        },
    .conic_to =
        [](const FT_Vector* control, const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            const Vector2 middle = self.Point(control);
            const Vector2 end = self.Point(to);
            // A quadratic curve is the cubic whose control points lie two thirds of the way from
            // each end to its one control point.
            self.CurveTo(Lerp(self.pen, middle, 2 / 3.0f), Lerp(end, middle, 2 / 3.0f), end);
            return 0;
        },
    .cubic_to =
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
            auto& self = *static_cast<Flattener*>(user);
            self.CurveTo(self.Point(first), self.Point(second), self.Point(to));
            return 0;
        }};

} // namespace

// Members are destroyed from the last up, so the FreeType face goes before the library that it
// belongs to.
struct Font::Face {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    Owned<FT_FaceRec_, FT_Done_Face> outlines;
    Owned<hb_font_t, hb_font_destroy> shaper;
    float emsPerUnit = 0;
};

std::filesystem::path Font::DefaultFile() {
    return "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
}

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0;
    // Handed over before the check, so that the throw below releases whatever was opened.
    _face->library.reset(library);
    _face->outlines.reset(face);
    if (!opened || !FT_IS_SCALABLE(face))
        throw DataError(fmt::format("Cannot read the font {}.", file.string()));

    // HarfBuzz objects hold references to what they are made from, so the blob and the face live
    // on in the shaper after these two owners let go.
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    // A new HarfBuzz font is scaled to the font's units per em, so emsPerUnit fits its positions
    // too.
    _face->shaper.reset(hb_font_create(tables.get()));
    _face->emsPerUnit = 1.0f / face->units_per_EM;

    hb_position_t capHeight = 0;
    hb_ot_metrics_get_position_with_fallback(_face->shaper.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &capHeight);
    _metrics = {.lineHeight = face->height * _face->emsPerUnit, .capHeight = capHeight * _face->emsPerUnit};
}

// Defined here because Face is incomplete in the header.
Font::~Font() = default;

std::vector<ShapedGlyph> Font::Shape(std::string_view text) const {
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_utf8(buffer.get(), text.data(), SaturatingCast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    // Left unset, the language would follow the machine's locale.
    hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
    // Fills in the script, and only what is still unset, so the direction and language must be set
    // first.
    hb_buffer_guess_segment_properties(buffer.get());
    // A ligature would have to take the style of one of its letters for all of them.
    constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_shape(_face->shaper.get(), buffer.get(), &noLigatures, 1);

    std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer.get()));
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        glyphs[i] = {.id = infos[i].codepoint,
                     .byte = infos[i].cluster,
                     .advance = places[i].x_advance * _face->emsPerUnit,
                     .offset = Vector2(places[i].x_offset, places[i].y_offset) * _face->emsPerUnit};
    }
    return glyphs;
}

std::vector<OutlineEdge> Font::Outline(GlyphId glyph) const {
    Flattener flattener{.emsPerUnit = _face->emsPerUnit};
    FT_Face face = _face->outlines.get();
    // Unscaled, as no size is ever set on the face. On failure the outline stays empty, like a
    // blank's.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0)
        FT_Outline_Decompose(&face->glyph->outline, &FlattenerCallbacks, &flattener);
    return std::move(flattener.edges);
}

} // namespace Quorvane
