/*
 * Renders small scenes into an offscreen context and compares single pixels of the captured
 * picture. A shot gathers the current scene and overlay into a frame and has the device draw it,
 * so a test can change an object, shoot again and compare. Positions turn into pixels through the
 * fixture's scale: x = 2 is column 70. Where batching matters, the draw count of the latest shot
 * is compared as well, in which the backdrop is one draw.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/Gl/GlRenderer.h"
#include "Engine/Rendering/Gl/OffscreenContext.h"
#include "Engine/Rendering/Gl/Private/Program.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Outline.h"
#include "Engine/Rendering/QualitySettings.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/Rendering/ShaderVariantCollection.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Support/EngineTest.h"

#include <fmt/format.h>

namespace Quorvane {
namespace {

constexpr Color32 Red{255, 0, 0}, Green{0, 255, 0}, Blue{0, 0, 255}, White{};

/// Looks forward at a blue backdrop. The origin is at pixel (50, 50), and a unit is ten pixels.
class Pictures : public Testing::EngineTest {
protected:
    Pictures() : EngineTest({.assetFolder = DefaultOptions().assetFolder, .screenSize = {100, 100}}) {
        Spawn(R"({"position": [0, 0, -10], "components":
            {"Camera": {"orthographic": true, "backdropTop": "#0000FF", "backdropBottom": "#0000FF"}}})");
    }

    /// Four units wide.
    SceneObject& SpawnBox(std::string_view material = R"({"color": "#FF0000", "lit": false})") {
        // fmt reads single braces as placeholders, so those of the JSON are doubled. The material
        // is inserted as it is and needs no doubling.
        return Spawn(fmt::format(R"({{"components": {{"MeshRenderer": {{"material": {}}},
            "MeshFilter": {{"mesh": {{"parts": [{{"size": 4, "radius": 0.3}}]}}}}}}}})",
                                 material));
    }

    // The corners run around the rectangle. The uv values need not be texture coordinates: the
    // rounded rectangle below gets pixel offsets from its centre.
    static std::array<DrawList::Vertex, 4> QuadOver(Rect rect, Color32 color, Rect uv = {0, 0, 1, 1}) {
        const auto at = [&](Vector2 corner) {
            return DrawList::Vertex{rect.Min() + corner * rect.Size(), uv.Min() + corner * uv.Size(), color};
        };
        return {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})};
    }

    Bitmap Shot() { return device.Capture(Get<RenderSystem>().Gather()); }
    DrawList& Overlay() { return Get<RenderSystem>().Overlay(); }

    // Must stay above the device: members are built in this order and destroyed in reverse, and a
    // GlRenderer throws when it is built without a context.
    OffscreenContext context;
    GlRenderer device{Engine().Options().assetFolder};
};

TEST_F(Pictures, AMeshShowsWhereItIsUntilItIsEditedOrHidden) {
    SceneObject& box = SpawnBox(R"({"lit": false})");
    box.SetPosition({2, 2, 0});
    // The box's centre (2, 2) is pixel (70, 70). The spots mirrored in one axis stay blue, so
    // neither axis is flipped.
    EXPECT_EQ(Shot().Pixel({70, 70}), White);
    EXPECT_EQ(Shot().Pixel({30, 70}), Blue);
    EXPECT_EQ(Shot().Pixel({70, 30}), Blue);

    const auto& mesh = box.Require<MeshFilter>().SharedMesh();
    // The mesh has been drawn already, so the new colours show only if the renderer notices the
    // edit.
    mesh->SetVertexColors(std::vector(mesh->VertexCount(), Colors::Red));
    EXPECT_EQ(Shot().Pixel({70, 70}), Red);
    box.Require<MeshRenderer>().SetEnabled(false);
    EXPECT_EQ(Shot().Pixel({70, 70}), Blue);
}

TEST_F(Pictures, ShadowsFallAwayFromTheLightAboveTheLowestLevel) {
    Spawn(R"({"rotation": [0, 45, 0], "components": {"DirectionalLight": {}}})");
    SceneObject& wall = SpawnBox("{}");
    wall.SetPosition({0, 0, 2});
    // The negative width mirrors the wall, which must still be lit on the side facing the camera.
    // At 12 units it more than fills the picture.
    wall.SetLocalScale({-3, 3, 0.01f});
    SpawnBox().SetLocalScale(Vector3(0.4f));

    for (const int level : {0, 1, 2}) {
        Get<QualitySettings>().SetLevel(level);
        const Bitmap shot = Shot();
        // The light moves as far right as it moves forward, so the box at z = 0 shades the wall at
        // z = 2 around x = 2, column 70. Column 28 is the unshaded counterpart on the left.
        EXPECT_GT(shot.Pixel({28, 50}).r, 200) << level;
        EXPECT_EQ(shot.Pixel({72, 50}).r < shot.Pixel({28, 50}).r - 30, level > 0) << level;
    }
}

TEST_F(Pictures, ShadowsOfDifferentMeshesFallInOneDraw) {
    Spawn(R"({"rotation": [0, 45, 0], "components": {"DirectionalLight": {}}})");
    SceneObject& wall = SpawnBox("{}");
    wall.SetPosition({0, 0, 2});
    wall.SetLocalScale({3, 3, 0.01f});
    SceneObject& box = SpawnBox();
    box.SetPosition({0, 2.5f, 0});
    box.SetLocalScale(Vector3(0.3f));
    SceneObject& ball = Spawn(R"({"position": [0, -2.5, 0], "components": {"MeshRenderer": {"material": {}},
        "MeshFilter": {"mesh": {"parts": [{"size": 1.2, "radius": 0.6}]}}}})");
    // Casters of one mesh could share a draw anyway, and the count below would prove nothing.
    ASSERT_NE(ball.Require<MeshFilter>().SharedMesh(), box.Require<MeshFilter>().SharedMesh());

    std::array<int, 3> draws{};
    for (const int level : {0, 1, 2}) {
        Get<QualitySettings>().SetLevel(level);
        const Bitmap shot = Shot();
        draws[level] = device.Statistics().draws;
        for (const int y : {25, 75}) {
            EXPECT_GT(shot.Pixel({28, y}).r, 200) << level << ", " << y;
            EXPECT_EQ(shot.Pixel({72, y}).r < shot.Pixel({28, y}).r - 30, level > 0) << level << ", " << y;
        }
    }
    // The wall, the box and the ball cast in one draw of the depth pass.
    EXPECT_EQ(draws[1], draws[0] + 1);
    EXPECT_EQ(draws[2], draws[0] + 1);
}

TEST_F(Pictures, CastersBeyondWhatOneDrawHoldsCastFromTheNext) {
    Spawn(R"({"rotation": [0, 45, 0], "components": {"DirectionalLight": {}}})");
    SceneObject& wall = SpawnBox("{}");
    wall.SetPosition({0, 0, 2});
    wall.SetLocalScale({3, 3, 0.01f});
    // Takes the wall out of the casters, so that the boxes alone fill the first draw.
    wall.Require<MeshRenderer>().SetCastsShadows(false);
    // One draw's worth above, all of one mesh, and one more below, which is the last in the batch.
    SceneObject& first = SpawnBox();
    const AssetRef<Mesh> mesh = first.Require<MeshFilter>().SharedMesh();
    for (std::size_t i = 0; i <= Gl::CastersPerDraw; ++i) {
        SceneObject& box = i == 0 ? first : SpawnBox();
        // One shared mesh puts the boxes into a single batch, which then has to be split.
        box.Require<MeshFilter>().SetSharedMesh(mesh);
        box.SetPosition({0, i < Gl::CastersPerDraw ? 2.5f : -2.5f, 0});
        box.SetLocalScale(Vector3(0.3f));
    }

    Get<QualitySettings>().SetLevel(0);
    Shot();
    const int unshadowed = device.Statistics().draws;
    Get<QualitySettings>().SetLevel(2);
    const Bitmap shot = Shot();
    EXPECT_EQ(device.Statistics().draws, unshadowed + 2);
    // Row 25 is shaded by the last box alone, which the second draw has to carry.
    for (const int y : {25, 75})
        EXPECT_LT(shot.Pixel({72, y}).r, shot.Pixel({28, y}).r - 30) << y;
}

TEST_F(Pictures, AnOutlineSurroundsTheMeshesBelowItWhileEnabled) {
    SceneObject& parent = Spawn(R"({"components": {"Outline": {"color": "#00FF00", "width": 0.5}}})");
    SpawnBox().SetParent(&parent);
    // The box ends at column 70 and its outline of 0.5 units at 75.
    EXPECT_EQ(Shot().Pixel({72, 50}), Green);
    EXPECT_EQ(Shot().Pixel({68, 50}), Red);
    EXPECT_EQ(Shot().Pixel({77, 50}), Blue);
    parent.Require<Outline>().SetEnabled(false);
    EXPECT_EQ(Shot().Pixel({72, 50}), Blue);
}

TEST_F(Pictures, WhatIsBelowAnObjectOnAClippedLayerVanishesIntoTheVolume) {
    // The quarter turn takes the local centre z = 3 to x = 3, so the volume covers x from 0 to 6,
    // everything in the picture from column 50 on.
    Spawn(R"({"rotation": [0, 90, 0],
        "components": {"ClipVolume": {"layers": ["Leaving"], "center": [0, 0, 3], "size": 6}}})");
    SceneObject& parent = Spawn("{}");
    SpawnBox().SetParent(&parent);
    EXPECT_EQ(Shot().Pixel({55, 50}), Red);
    parent.SetLayer(Layer::Named("Leaving"));
    EXPECT_EQ(Shot().Pixel({55, 50}), Blue);
    EXPECT_EQ(Shot().Pixel({45, 50}), Red);
}

TEST_F(Pictures, ASpriteShowsItsTextureUprightAndFollowsLaterWrites) {
    const auto texture = std::make_shared<Texture>(Bitmap({2, 2}));
    texture->Pixels()->SetPixel({0, 0}, Red);
    // Ten texture pixels per unit meet ten screen pixels per unit, so each shows as one, and the
    // pivot (0, 0) puts the lower left one at (50, 50).
    Spawn("{}").Add<SpriteRenderer>().SetSprite(
        std::make_shared<Sprite>(Sprite::Settings{.texture = texture, .pivot = {0, 0}, .pixelsPerUnit = 10}));
    EXPECT_EQ(Shot().Pixel({50, 50}), Red);
    EXPECT_EQ(Shot().Pixel({51, 51}), Blue);
    texture->Pixels()->SetPixel({1, 1}, Green);
    EXPECT_EQ(Shot().Pixel({51, 51}), Green);
    EXPECT_EQ(Shot().Pixel({50, 50}), Red);
}

TEST_F(Pictures, AShrunkenTextureShowsTheAverageOfItsPixels) {
    const auto stripes = std::make_shared<Bitmap>(Vector2Int(64, 64));
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y)
            stripes->SetPixel({x, y}, x % 2 == 0 ? Red : Green);
    Overlay().AddQuad(stripes, QuadOver({0, 0, 8, 8}, White));

    // Each screen pixel stands for 8 by 8 texture pixels, four red columns and four green, so both
    // channels average 127.5.
    const Color32 average = Shot().Pixel({4, 4});
    EXPECT_NEAR(average.r, 128, 2);
    EXPECT_NEAR(average.g, 128, 2);
    EXPECT_EQ(average.b, 0);
}

TEST_F(Pictures, TheRenderScaleBlursTheSceneAndLeavesTheOverlaySharp) {
    SpawnBox();
    // The scissor cuts the quad's 20 columns down to 0 to 10, while its rows still end at 20.
    Overlay().SetScissor(Rect{0, 0, 11, 100});
    Overlay().AddQuad(nullptr, QuadOver({0, 0, 20, 21}, Green));
    EXPECT_EQ(Shot().Pixel({69, 50}), Red);

    Get<QualitySettings>().SetRenderScale(0.2f);
    const Bitmap shot = Shot();
    // At a scale of 0.2 a scene pixel covers five screen pixels, so the box's last column, 69,
    // takes on some of the blue beside it.
    EXPECT_GT(shot.Pixel({69, 50}).b, 50);
    EXPECT_EQ(shot.Pixel({10, 20}), Green);
    EXPECT_EQ(shot.Pixel({11, 20}), Blue);
    EXPECT_EQ(shot.Pixel({10, 21}), Blue);
    // Running a frame empties the overlay, whereas the shots before left it as it was.
    RunFrames();
    EXPECT_EQ(Shot().Pixel({10, 20}), Blue);
}

TEST_F(Pictures, DistanceFieldsAndRoundedRectanglesHaveAFillAndAnOutline) {
    // Between the texel centres at 0.25 and 0.75 the alpha climbs from 0 to 1, so column x reads
    // about x / 100. With the edge at 0.5 and an outline of 0.2, column 25 is outside, 40 in the
    // outline and 55 in the fill.
    const auto ramp = std::make_shared<Bitmap>(Vector2Int(2, 1), PixelFormat::Alpha);
    ramp->SetPixel({1, 0}, White);
    for (const float y : {0.0f, 10.0f})
        Overlay().AddDistanceFieldQuad(ramp, QuadOver({0, y, 100, 10}, Red, {0.25f, 0, 0.5f, 1}), {Green, 0.2f});
    // A side of 40 with a radius of 20 is a circle around (50, 60). Column 67 lies inside it, 71
    // in the outline between 20 and 24, and (69, 79) is about 27.6 from the centre, beyond both.
    Overlay().AddRoundedRect(QuadOver({20, 30, 60, 60}, Red, {-30, -30, 60, 60}), {40, 40}, 20, {Green, 4});

    const Bitmap shot = Shot();
    for (const auto& [at, color] : {std::pair{Vector2Int(25, 5), Blue},
                                    {{40, 5}, Green},
                                    {{55, 15}, Red},
                                    {{67, 60}, Red},
                                    {{71, 60}, Green},
                                    {{69, 79}, Blue}})
        EXPECT_EQ(shot.Pixel(at), color) << at.x << ", " << at.y;
    // The backdrop, both distance field quads together, and the rounded rectangle.
    EXPECT_EQ(device.Statistics().draws, 3);
}

TEST_F(Pictures, EveryShippedVariantWarmsUpWithoutATraceInThePicture) {
    const auto variants = Engine().Assets().Load<ShaderVariantCollection>("rendering/ShaderVariants.json");
    // Even a call with 0 hands one variant over to the next frame.
    EXPECT_FALSE(variants->WarmUpProgressively(0));
    EXPECT_EQ(Get<RenderSystem>().Gather().warmUp.size(), 1u);
    variants->WarmUp();
    EXPECT_TRUE(variants->IsWarmedUp());
    EXPECT_EQ(Shot().Pixel({0, 0}), Blue);
    // The backdrop is the one draw; warming up adds none to the count.
    EXPECT_EQ(device.Statistics().draws, 1);
}

TEST_F(Pictures, ABrokenShaderIsReportedByTheWarmUp) {
    const Testing::TemporaryFolder assets;
    assets.Write("rendering/shaders/common.glsl", "");
    assets.Write("rendering/shaders/depth.glsl", "nonsense");
    // The depth shader is named in the warm-up list alone, so the error surfaces without an object
    // that uses it.
    EXPECT_THROW(GlRenderer(assets.Path()).Draw({.warmUp = {{.shader = Shader::Depth}}}), DataError);
}

// A plain test, because the Pictures fixture would supply a context.
TEST(GlRenderer, NeedsAContext) {
    EXPECT_THROW(GlRenderer("assets"), InvalidOperationError);
}

} // namespace
} // namespace Quorvane
