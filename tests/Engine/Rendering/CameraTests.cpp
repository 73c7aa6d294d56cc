/*
 * Checks how a camera maps between world, viewport and screen, how the screen's bottom inset
 * shifts that mapping, which camera is the main one, and how a CameraBrain drives a real camera
 * from virtual ones. The expected pixels follow from a screen of 540 by 960 with its origin at the
 * bottom left. Only the brain test runs frames; the others read their results straight after a
 * change.
 */
#include "Engine/Application/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/CameraRig.h"
#include "Support/EngineTest.h"

#include <limits>

namespace Quorvane {
namespace {

using Cameras = Testing::EngineTest;

TEST_F(Cameras, RightIsRightAndUpIsUpFromTheBottomLeftCorner) {
    auto& camera = Spawn(R"({"components": {"Camera": {"fieldOfView": 90}}})").Require<Camera>();
    // At 90 degrees half the view is as high as the depth, so 4 units fill 480 pixels, 120 each:
    // (1, 2) lands 120 right of the middle and 240 above it.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({1, 2, 4}), {270 + 120, 480 + 240, 4}), 0.01f);
    EXPECT_LT(camera.WorldToViewportPoint({0, 0, -3}).z, 0);
    // At the box's far side, z = 4.5, the view ends at y = 4.5. The box around 4.9 reaches down to
    // 4.4 and touches it; the one around 5.1 stops at 4.6.
    EXPECT_TRUE(camera.GetFrustum().Intersects({{0, 4.9f, 4}, Vector3(0.5f)}));
    EXPECT_FALSE(camera.GetFrustum().Intersects({{0, 5.1f, 4}, Vector3(0.5f)}));
    EXPECT_FALSE(camera.GetFrustum().Intersects({{0, 0, -4}, Vector3(0.5f)}));
}

TEST_F(Cameras, PointsRaysAndThePictureAgree) {
    auto& camera =
        Spawn(R"({"position": [3, 12, -5], "rotation": [60, 20, 5], "scale": 2, "components": {"Camera": {}}})")
            .Require<Camera>();
    const Vector3 point{4, 1, 2};
    for (const float inset : {0.0f, 160.0f}) {
        Get<Screen>().SetBottomInset(inset);
        for (const bool orthographic : {false, true}) {
            camera.SetOrthographic(orthographic);
            const Vector3 screen = camera.WorldToScreenPoint(point);
            const Ray ray = camera.ScreenPointToRay(screen);
            const Vector4 clip = camera.WorldToClip() * Vector4(point, 1);
            EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), point), 1e-3f);
            // Holds only if the ray's direction has unit length, since a distance serves as its
            // parameter.
            EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 1e-3f);
            // Clip space spans the whole screen here, so the inset has to be part of the matrix
            // itself.
            EXPECT_LT(glm::distance((Vector2(clip) / clip.w + 1.0f) * Vector2(270, 480), Vector2(screen)), 0.01f);
        }
    }
}

TEST_F(Cameras, AViewAboveABottomInsetKeepsItsMiddleAndItsEdgesThere) {
    auto& camera = Spawn(R"({"components": {"Camera": {"fieldOfView": 90}}})").Require<Camera>();
    Get<Screen>().SetBottomInset(160);
    EXPECT_FLOAT_EQ(camera.Aspect(), 540.0f / 800);
    // The view now covers rows 160 to 960: its middle is 560, and 4 units at depth 4 fill 400
    // pixels.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({0, 0, 4}), {270, 560, 4}), 0.01f);
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({0, -4, 4}), {270, 160, 4}), 0.01f);
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({0, 4, 4}), {270, 960, 4}), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToViewportPoint({0, 160, 1}), {0, 0, 1}), 1e-5f);
}

TEST_F(Cameras, TheScreenBoundsTheBottomInset) {
    Screen& screen = Get<Screen>();
    // At least one row of the 960 stays for content, hence 959, and not-a-number counts as no
    // inset.
    for (const auto& [asked, kept] : std::initializer_list<std::pair<float, float>>{
             {120, 120}, {-5, 0}, {5000, 959}, {std::numeric_limits<float>::quiet_NaN(), 0}}) {
        screen.SetBottomInset(asked);
        EXPECT_EQ(screen.BottomInset(), kept) << asked;
        EXPECT_EQ(screen.ContentArea(), (Rect{0, kept, 540, 960 - kept})) << asked;
    }
}

TEST_F(Cameras, TheMainCameraIsTheLastEnabledThatMayBe) {
    auto& first = Spawn(R"({"components": {"Camera": {}}})").Require<Camera>();
    auto& second = Spawn(R"({"components": {"Camera": {}}})").Require<Camera>();
    Spawn(R"({"components": {"Camera": {"main": false}}})");
    EXPECT_EQ(Camera::Main(), &second);
    second.Owner().DestroyImmediately();
    EXPECT_EQ(Camera::Main(), &first);
    // The third camera is still enabled, but its main flag keeps it from stepping in.
    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(Cameras, TheBrainCutsToTheFirstViewGlidesToTheNextAndThenLetsGo) {
    SceneObject& real = Spawn(R"({"components": {"Camera": {}, "CameraBrain": {"blendSeconds": 1}}})");
    SceneObject& first = Spawn(R"({"position": [10, 0, 0], "components": {"VirtualCamera": {"priority": 1}}})");
    SceneObject& second = Spawn(R"({"position": [20, 0, 0], "components": {"VirtualCamera": {"fieldOfView": 30},
        "NoiseChannel": {"profile": {"wobbles": [{"position": [0, 1, 0], "frequency": 3.3}]}}}})");
    RunFrames();
    EXPECT_EQ(real.Position(), Vector3(10, 0, 0));

    // Half of the one-second blend puts the camera midway between 10 and 20.
    first.SetActive(false);
    RunSeconds(0.5);
    EXPECT_NEAR(real.Position().x, 15, 0.1f);
    RunSeconds(0.6);
    // Exact because the blend has ended and the wobble moves along y alone.
    EXPECT_EQ(real.Position().x, 20);
    EXPECT_NE(real.Position().y, 0);
    EXPECT_EQ(real.Require<Camera>().FieldOfView(), 30);

    second.Destroy();
    // Destroy waits for the end of a frame, so the brain needs this one to lose its last view
    // before the position is set by hand.
    RunFrames();
    real.SetPosition({1, 2, 3});
    RunFrames();
    EXPECT_EQ(real.Position(), Vector3(1, 2, 3));
}

} // namespace
} // namespace Quorvane
