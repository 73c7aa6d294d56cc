/*
 * Checks that sprites and meshes made from files or JSON are shared, measure what they should and
 * are refused with a message that names the bad field. Sprites come from a picture in a temporary
 * asset folder, meshes from parts listed in JSON.
 */
#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Core/Errors.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/Rendering/Sprite.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Quorvane {
namespace {

using RenderAssets = Testing::EngineTest;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST_F(RenderAssets, APictureFileIsATextureAndASpriteAndBadSpritesAreRefused) {
    const Testing::TemporaryFolder folder;
    Bitmap({40, 20}).SavePng(folder.Path() / "Sheet.png");
    Restart({.assetFolder = folder.Path()});
    AssetLibrary& assets = Engine().Assets();

    EXPECT_EQ(assets.Load<Sprite>("Sheet.png")->GetTexture(), assets.Load<Texture>("Sheet.png"));
    const auto part = assets.Parse<Sprite>(
        R"({"texture": "Sheet.png", "rect": [20, 0, 20, 10], "pivot": [0, 1], "pixelsPerUnit": 10})");
    // The part is 20 by 10 of 40 by 20 pixels, hence the halves. At 10 pixels per unit it measures
    // 2 by 1, and the pivot at its top left puts it below and to the right of the origin.
    EXPECT_EQ(part->UvRect(), (Rect{0.5f, 0, 0.5f, 0.5f}));
    EXPECT_EQ(part->LocalBounds(), Bounds::Between({0, -1, 0}, {2, 0, 0}));

    // The bad rect would end at column 50 of 40, and borders of 11 on opposite sides exceed its
    // height of 20.
    for (const auto& [json, complaint] : {std::pair{R"({})", "texture"},
                                          {R"({"texture": "Sheet.png", "rect": [30, 0, 20, 10]})", "rect"},
                                          {R"({"texture": "Sheet.png", "border": 11})", "border"},
                                          {R"({"texture": "Sheet.png", "pixelsPerUnit": 0})", "pixelsPerUnit"}})
        EXPECT_THAT([&] { assets.Parse<Sprite>(json); }, ThrowsMessage<DataError>(HasSubstr(complaint)));
}

TEST_F(RenderAssets, AMeshIsMadeOfItsPartsAndAnOwnCopyLeavesTheOthersAlone) {
    SceneObject& object = Spawn(R"({"position": [5, 0, 0], "scale": 2, "components": {"MeshRenderer": {}, "MeshFilter":
        {"mesh": {"parts": [{"shape": "RoundedBox", "size": [1, 2, 3], "radius": 0.2, "position": [0, 1, 0]}]}}}})");
    const Bounds bounds = object.Require<MeshRenderer>().WorldBounds();
    // The part's offset of 1 is doubled by the scale, so the centre rises to 2; the rounded edges
    // leave the outer size alone.
    EXPECT_LT(glm::distance(bounds.center, {5, 2, 0}) + glm::distance(bounds.Size(), {2, 4, 6}), 0.01f);

    auto& filter = object.Require<MeshFilter>();
    const AssetRef<Mesh> shared = filter.SharedMesh();
    // The first call gives this filter a mesh of its own, and the next has to return the same one,
    // or the red would be gone.
    filter.OwnMesh()->SetVertexColors(std::vector(shared->VertexCount(), Colors::Red));
    EXPECT_EQ(filter.OwnMesh()->VertexColors()[0], Colors::Red);
    EXPECT_EQ(shared->VertexColors()[0], Colors::White);

    EXPECT_THROW(shared->SetVertexColors({Colors::Red}), ArgumentError);
    // Index 1 points past the single vertex.
    EXPECT_THROW(Mesh({.positions = {{0, 0, 0}}, .indices = {0, 0, 1}}), ArgumentError);
    // An empty part is valid through its defaults, so the blame has to fall on the second one.
    EXPECT_THAT([&] { Engine().Assets().Parse<Mesh>(R"({"parts": [{}, {"shape": "Lathe"}]})"); },
                ThrowsMessage<DataError>(HasSubstr("parts[1]")));
}

} // namespace
} // namespace Quorvane
