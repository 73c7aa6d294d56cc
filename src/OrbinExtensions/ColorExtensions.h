// Colours, and the colours of graphics, sprites and meshes.
#pragma once

#include "OrbinExtensions/ColorHSV.h"

#include <string>
#include <string_view>

namespace Quorvane {
class Component;
class MeshFilter;
} // namespace Quorvane

namespace Quorvane::Extensions {

namespace ColorExtensions {
/// "FF8000": no alpha and no prefix.
std::string ColorToHex(Color32 color);
/// Six or eight digits, with or without "#" or "0x". Throws ArgumentError for anything else.
Color HexToColor(std::string_view hex);
/// -1 gives black, 0 the colour itself and 1 white.
Color ChangeColorBrightness(Color color, float correctionFactor);
bool IsApproximatelyBlack(Color color);
bool IsApproximatelyWhite(Color color);
Color Opaque(Color color);
Color Invert(Color color);
Color ChangeAlpha(Color color, float alpha);
/// Keeps the alpha of `color`.
Color ChangeColor(Color color, Color newColor);

// Each replaces one component, and clamps nothing.
ColorHSV H(Color col, float h);
ColorHSV S(Color col, float s);
ColorHSV V(Color col, float v);
} // namespace ColorExtensions

/// For whatever has GetColor and SetColor.
namespace GraphicExtensions {
void SetAlpha(auto& graphic, float a) {
    graphic.SetColor(graphic.GetColor().WithAlpha(a));
}

void SetColorV(auto& graphic, float v) {
    graphic.SetColor(ColorExtensions::V(graphic.GetColor(), v));
}

void SetColorS(auto& graphic, float s) {
    graphic.SetColor(ColorExtensions::S(graphic.GetColor(), s));
}
} // namespace GraphicExtensions

namespace SpriteRendererExtensions = GraphicExtensions;

namespace MeshFilterExtensions {
/// That of the first vertex; white when there is none.
Color GetMeshColor(const MeshFilter& meshFilter);
} // namespace MeshFilterExtensions

namespace ComponentExtensions {
/// Paints every vertex of the mesh on the component's object, if it has one. Others that share the mesh keep theirs.
void ChangeMeshColor(const Component& comp, Color color);
void ChangeMeshColor(const Component& comp, Color32 color);
void ChangeMeshColor(const Component& comp, std::uint32_t colorCode);
} // namespace ComponentExtensions

} // namespace Quorvane::Extensions
