/*
 * Converts colours to and from hex text, adjusts them, and reads or paints the vertex colours of
 * meshes. Changes to hue, saturation or value share one helper that goes through ColorHSV. The
 * mesh painting overloads pass from packed code to Color32 to Color, and the last of these does
 * the work.
 */
#include "OrbinExtensions/ColorExtensions.h"

#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Text/Strings.h"

#include <fmt/format.h>

namespace Quorvane::Extensions {
namespace {

// The pointer to member picks the field to overwrite, which lets H, S and V share this code. The
// other components and the alpha stay as converted.
ColorHSV Replacing(Color color, float ColorHSV::* component, float value) {
    ColorHSV result(color);
    result.*component = value;
    return result;
}

} // namespace

std::string ColorExtensions::ColorToHex(Color32 color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

Color ColorExtensions::HexToColor(std::string_view hex) {
    const std::string digits = Strings::ReplaceAll(Strings::ReplaceAll(hex, "0x", ""), "#", "");
    // Eight digits are passed on whole, and any other length is cut to its first six. "#FF8000"
    // arrives here as "FF8000".
    const std::optional<Color32> color = Color32::FromHex(digits.size() == 8 ? digits : digits.substr(0, 6));
    if (!color)
        throw ArgumentError(fmt::format("\"{}\" is no colour.", hex), "hex");
    return color->ToColor();
}

Color ColorExtensions::ChangeColorBrightness(Color color, float correctionFactor) {
    const Color limit = correctionFactor < 0 ? Colors::Black : Colors::White;
    // The alpha is put back because the blend would also pull it towards that of the limit. A
    // channel of 0.5 becomes 0.75 at a factor of 0.5, and 0.25 at -0.5.
    return Lerp(color, limit, std::abs(correctionFactor)).WithAlpha(color.a);
}

bool ColorExtensions::IsApproximatelyBlack(Color color) {
    // The tolerance is the smallest positive float, so a single channel at 1/255 is already too
    // bright.
    return color.r + color.g + color.b <= std::numeric_limits<float>::denorm_min();
}

bool ColorExtensions::IsApproximatelyWhite(Color color) {
    const float sum = color.r + color.g + color.b;
    return sum >= 3 || Approximately(sum, 3);
}

Color ColorExtensions::Opaque(Color color) {
    return color.WithAlpha(1);
}

Color ColorExtensions::Invert(Color color) {
    // The subtraction is meant for the channels alone, so the original alpha is restored.
    return (Colors::White - color).WithAlpha(color.a);
}

Color ColorExtensions::ChangeAlpha(Color color, float alpha) {
    return color.WithAlpha(alpha);
}

Color ColorExtensions::ChangeColor(Color color, Color newColor) {
    return newColor.WithAlpha(color.a);
}

ColorHSV ColorExtensions::H(Color col, float h) {
    return Replacing(col, &ColorHSV::h, h);
}

ColorHSV ColorExtensions::S(Color col, float s) {
    return Replacing(col, &ColorHSV::s, s);
}

ColorHSV ColorExtensions::V(Color col, float v) {
    return Replacing(col, &ColorHSV::v, v);
}

Color MeshFilterExtensions::GetMeshColor(const MeshFilter& meshFilter) {
    const AssetRef<Mesh>& mesh = meshFilter.SharedMesh();
    return mesh && !mesh->VertexColors().empty() ? mesh->VertexColors().front() : Colors::White;
}

void ComponentExtensions::ChangeMeshColor(const Component& comp, Color color) {
    // Without a mesh filter, or with one that has no mesh, nothing happens.
    if (auto* filter = comp.Owner().Find<MeshFilter>(); filter && filter->SharedMesh()) {
        Mesh& mesh = *filter->OwnMesh();
        // The list holds one colour for each vertex, so its length comes from the mesh itself.
        mesh.SetVertexColors(std::vector(mesh.VertexCount(), color));
    }
}

void ComponentExtensions::ChangeMeshColor(const Component& comp, Color32 color) {
    ChangeMeshColor(comp, color.ToColor());
}

void ComponentExtensions::ChangeMeshColor(const Component& comp, std::uint32_t colorCode) {
    ChangeMeshColor(comp, Color32::FromRgba(colorCode));
}

} // namespace Quorvane::Extensions
