/*
 * Feeds draw items to a FrameBuilder and reads the batches it leaves in the RenderFrame. The
 * fixture begins the frame, a test adds its items and calls Finish, and only then are the results
 * compared. A batch points into the frame's instance list by a first index and a count.
 */
#include "Engine/Rendering/FrameBuilder.h"
#include "Engine/Rendering/MeshBuilder.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

/// Looks forward at the world from -10 to 10.
class FrameBuilding : public testing::Test {
protected:
    FrameBuilding() {
        frame.view = {.worldToClip = glm::scale(Matrix4(1), Vector3(0.1f))};
        frame.quality.shadowMapSize = 256;
        frame.lighting.shadowStrength = 1;
        // The builder keeps working on this frame until Finish, so the two live side by side in
        // the fixture.
        builder.Begin(frame);
    }

    DrawItem CubeAt(Vector3 position) const {
        return {.state = {.mesh = cube, .castsShadows = true},
                .localToWorld = glm::translate(Matrix4(1), position),
                .bounds = {position, Vector3(0.5f)}};
    }

    std::shared_ptr<const MeshData> cube = std::make_shared<MeshData>(MeshBuilder().AddRoundedBox({1, 1, 1}, 0).Data());
    RenderFrame frame;
    FrameBuilder builder;
};

TEST_F(FrameBuilding, ColoursShareADrawAndWhatIsOutOfSightStillThrowsItsShadowIn) {
    // Cubes at 0 and 3 are in view. The one at 12 is above the edge at 10, yet its shadow can fall
    // in; 50 is too far even for that, and not-a-number is dropped. That makes 2 drawn and 3
    // casting.
    for (const float y : {0.0f, 50.0f, 3.0f, 12.0f, NAN}) {
        DrawItem item = CubeAt({0, y, 0});
        item.color.r = y;
        builder.Add(item);
    }
    builder.Finish();

    ASSERT_EQ(frame.opaque.size(), 1u);
    EXPECT_EQ(frame.opaque[0].instanceCount, 2u);
    ASSERT_EQ(frame.shadowCasters.size(), 1u);
    EXPECT_EQ(frame.shadowCasters[0].instanceCount, 3u);
    // The box spans the casters from 0 to 12 with their half sizes, and its corners have to fit
    // the shadow map's range of -1 to 1.
    for (const Vector3 corner : Bounds::Between({-0.5f, -0.5f, -0.5f}, {0.5f, 12.5f, 0.5f}).Corners())
        EXPECT_TRUE(glm::all(glm::lessThan(glm::abs(Vector3(*frame.worldToShadow * Vector4(corner, 1))), Vector3(1))));
}

TEST_F(FrameBuilding, EqualStatesShareADrawWhateverTheirOrderAndEachDrawsNearToFar) {
    // More states than fit the builder's first table of them.
    std::vector<std::shared_ptr<const MeshData>> meshes;
    for (int i = 0; i < 40; ++i)
        meshes.push_back(std::make_shared<MeshData>(*cube));
    for (int i = 0; i < 120; ++i) {
        // Mesh 1, for instance, gets items 1, 41 and 81 at depths 2, -4 and 1, which must come out
        // as -4, 1, 2.
        DrawItem item = CubeAt({0, 0, static_cast<float>((i * 7) % 11) - 5});
        item.state.mesh = meshes[static_cast<std::size_t>(i) % meshes.size()];
        builder.Add(item);
    }
    DrawItem mirrored = CubeAt({0, 0, 0});
    mirrored.state.mesh = meshes[0];
    // Mirroring turns the triangles' winding round. The test sets no flag for it, so the builder
    // has to notice it in the matrix and give this item a batch of its own, the 41st.
    mirrored.localToWorld = glm::scale(mirrored.localToWorld, {-1, 1, 1});
    builder.Add(mirrored);
    builder.Finish();

    ASSERT_EQ(frame.opaque.size(), 41u);
    ASSERT_EQ(frame.shadowCasters.size(), 41u);
    for (const auto& batch : frame.opaque) {
        EXPECT_EQ(batch.instanceCount, batch.state.mirrored ? 1u : 3u);
        for (std::uint32_t i = 1; i < batch.instanceCount; ++i)
            EXPECT_LE(frame.instances[batch.firstInstance + i - 1].rows[2].w,
                      frame.instances[batch.firstInstance + i].rows[2].w);
    }
}

TEST_F(FrameBuilding, TransparentThingsComeFromFarToNear) {
    for (const float z : {1.0f, 5.0f, -3.0f}) {
        DrawItem item = CubeAt({0, 0, z});
        item.state.surface.blend = BlendMode::Transparent;
        builder.Add(item);
    }
    builder.Finish();

    std::vector<float> depths;
    for (const auto& instance : frame.instances)
        depths.push_back(instance.rows[2].w);
    // The whole list is compared, so each transparent cube may add one instance and no more,
    // although CubeAt lets it cast shadows.
    EXPECT_EQ(depths, (std::vector<float>{5, 1, -3}));
}

TEST_F(FrameBuilding, TheBoxThatHoldsMostOfAThingCutsItIfItIsOnTheLayer) {
    builder.AddClipBox(glm::translate(Matrix4(1), {0, 0, 0}), 0b10);
    builder.AddClipBox(glm::translate(Matrix4(1), {2, 0, 0}), 0b10);
    // The first cube lies within box 0 and leaves no batch. The second, at 1.2, is closer to box 1
    // at 2 and is cut by that. The third stands where the first does but on another layer, so no
    // box applies and it keeps -1.
    for (const auto& [x, layers] : {std::pair{0.0f, 0b10u}, {1.2f, 0b11u}, {0.0f, 0b01u}}) {
        DrawItem item = CubeAt({x, 0, 0});
        item.layers = layers;
        builder.Add(item);
    }
    builder.Finish();

    std::multimap<int, std::uint32_t> instancesByBox;
    for (const auto& batch : frame.opaque)
        instancesByBox.emplace(batch.state.clipBox, batch.instanceCount);
    EXPECT_EQ(instancesByBox, (decltype(instancesByBox){{-1, 1}, {1, 1}}));
    EXPECT_EQ(frame.shadowCasters.at(0).instanceCount, 1u);
}

} // namespace
} // namespace Quorvane
