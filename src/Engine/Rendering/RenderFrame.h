// Everything that one picture shows, as plain data: where the scene side of rendering meets the device side.
// It shares the meshes and pixels that it names, and points to nothing else in the scene.
#pragma once

#include "Engine/Math/Color.h"
#include "Engine/Math/Math.h"
#include "Engine/Rendering/DrawList.h"
#include "Engine/Rendering/MeshData.h"
#include "Engine/Rendering/ShaderVariant.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quorvane {

enum class BlendMode { Opaque, Transparent, Additive };

/// What a material asks of the device. Colour is not here but in the instance, so that colours share a draw.
struct Surface {
    BlendMode blend = BlendMode::Opaque;
    bool lit = true;
    bool twoSided = false;
    float gloss = 0.35f;  ///< The strength of the highlight, 0 to 1.
    float sharpness = 40; ///< Higher gives a smaller highlight; usually 10 to 100.
    float rim = 0.2f;     ///< The strength of the glow on sides that turn away from the camera, 0 to 1.
    std::shared_ptr<const Bitmap> texture;

    auto operator<=>(const Surface&) const = default;
};

struct QualityLevel {
    std::string name;
    int shadowMapSize = 0; ///< Texels to a side; 0 for no shadows.
    bool antiAliasing = false;
};

struct Lighting {
    Vector3 direction = Directions::Down; ///< The way the light travels.
    Color color = Colors::Black;
    Color sky = Colors::White;    ///< The ambient light on what faces up,
    Color ground = Colors::White; ///< and on what faces down.
    float shadowStrength = 0;
};

struct Backdrop {
    Color top = Colors::Black;
    Color bottom = Colors::Black;
    float vignette = 0; ///< How much darker the corners are, 0 to 1.
};

/// All that instances must have in common to be drawn at once.
struct DrawState {
    std::shared_ptr<const MeshData> mesh;
    Surface surface;
    bool castsShadows = false;
    bool receivesShadows = false;
    bool mirrored = false;  ///< The transform turns the triangles inside out.
    int clipBox = -1;       ///< Which of the frame's boxes cuts it, if any.
    float outlineWidth = 0; ///< In world units; only among the frame's outlines.

    auto operator<=>(const DrawState&) const = default;
};

struct RenderFrame {
    struct Instance {
        glm::mat3x4 rows; ///< The upper three rows of the local-to-world matrix.
        Color color;
    };

    struct Batch {
        DrawState state;
        std::uint32_t firstInstance = 0;
        std::uint32_t instanceCount = 0;
    };

    struct View {
        Matrix4 worldToClip{1};
        Vector3 position{0};
        Vector3 forward = Directions::Forward;
        Vector3 up = Directions::Up;
        bool orthographic = false;
        Backdrop backdrop;
    };

    Vector2Int screenSize{1};
    Vector2Int sceneSize{1}; ///< The screen size after the render scale.
    QualityLevel quality;

    std::optional<View> view; ///< Without one, the overlay is drawn on black.
    Lighting lighting;
    std::optional<Matrix4> worldToShadow; ///< To the clip space of the light, when shadows are drawn.
    std::vector<Matrix4> clipBoxes;       ///< Each maps its box in the world to the cube from -1 to 1.

    std::vector<Instance> instances;
    /// Each in the order of drawing.
    std::vector<Batch> shadowCasters, opaque, outlines, transparent;

    const DrawList* overlay = nullptr;
    /// To be compiled now, so that their first use does not stall a later frame.
    std::vector<ShaderVariant> warmUp;
};

struct RenderStatistics {
    int draws = 0;
    std::size_t triangles = 0;
};

} // namespace Quorvane
