/*
 * Checks geometry, colour, canvas and scene helpers against values worked out by hand. Pure
 * functions are called directly, while the others act on objects spawned from JSON. Effects that
 * need time, such as a shake or a force, are read after RunFrames or RunSeconds has let the engine
 * advance. Near absorbs rounding in vectors, and plain equality is used where the result has to be
 * exact.
 */
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/MeshRenderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollView.h"
#include "OrbinExtensions/CameraExtensions.h"
#include "OrbinExtensions/ColorExtensions.h"
#include "OrbinExtensions/EditorEvents.h"
#include "OrbinExtensions/NumberExtensions.h"
#include "OrbinExtensions/ObjectExtensions.h"
#include "OrbinExtensions/RectExtensions.h"
#include "OrbinExtensions/TransformExtensions.h"
#include "OrbinExtensions/VectorExtensions.h"
#include "Support/EngineTest.h"

namespace Quorvane::Extensions {
namespace {

using Space = Testing::EngineTest;

// The expected value is kept out of deduction, so the type comes from got alone and a test can
// write plain braces such as {0, 2}. The limit is a distance, not one per component.
template <class Vector>
testing::AssertionResult Near(Vector got, std::type_identity_t<Vector> expected) {
    return testing::AssertionResult(glm::distance(got, expected) < 2e-3f) << "got " << got.x << ", " << got.y << "...";
}

TEST_F(Space, Angles) {
    // The angles do not all lie in one turn from 0: down is 270, but down and right is -45. The
    // zero vector has no direction and is given 180.
    const std::pair<Vector2, float> directions[] = {{{1, 0}, 0},    {{0, 1}, 90},   {{-1, 0}, 180},
                                                    {{0, -1}, 270}, {{1, -1}, -45}, {{0, 0}, 180}};
    for (const auto& [direction, angle] : directions)
        EXPECT_NEAR(Vector2Extensions::ToAngle(direction), angle, 1e-3);
    // Each row holds an angle, its ToAngle180 and its ToAngle360. Both ends of a range are kept,
    // and the sign decides between them: 540 becomes 180 and -540 becomes -180. A full turn of 720
    // gives 360, but -360 gives 0. The first row names its type so that the others can be bare
    // braces.
    for (const auto [angle, half, full] : {std::array{180.f, 180.f, 180.f},
                                           {-180, -180, 180},
                                           {540, 180, 180},
                                           {-540, -180, 180},
                                           {720, 0, 360},
                                           {-360, 0, 0},
                                           {190, -170, 190},
                                           {-190, 170, 170}}) {
        EXPECT_EQ(FloatExtensions::ToAngle180(angle), half) << angle;
        EXPECT_EQ(FloatExtensions::ToAngle360(angle), full) << angle;
    }
    // A float this large does not change when 360 is subtracted, so a reduction by repeated
    // subtraction would never end.
    EXPECT_LE(FloatExtensions::ToAngle360(1e30f), 360);
    // The way from 350 to 10 leads over 0 and is 20 degrees long, so comparing the two numbers
    // alone would give the wrong sense.
    EXPECT_TRUE(FloatExtensions::IsClockwise(350, 10));
    EXPECT_NEAR(Vector3Extensions::AngleTo({0, 0, 0}, {0, -1, 0}), -90, 1e-3);
    EXPECT_TRUE(Near(Vector2Extensions::Rotate({2, 0}, 90), {0, 2}));
}

TEST_F(Space, VectorsAndRanges) {
    // With true, halves go to the even neighbour: 2.5 to 2 and 3.5 to 4. Without it values are
    // rounded down, so -2.5 becomes -3.
    EXPECT_EQ(Vector3Extensions::ToInt({2.5, 3.5, -2.5}, true), Vector3Int(2, 4, -2));
    EXPECT_EQ(Vector3Extensions::ToInt({2.5, 3.5, -2.5}), Vector3Int(2, 3, -3));
    // An empty component is left alone. With gives (1, 5) and SetRelative gives (1, 2 + 5), which
    // add up to (2, 12).
    EXPECT_EQ(Vector2Extensions::With({1, 2}, {}, 5) + Vector2Extensions::SetRelative({1, 2}, {}, 5), Vector2(2, 12));
    // The distance is exactly 2, and the limit itself no longer counts as near.
    EXPECT_FALSE(Vector3Extensions::Approximately({0, 0, 0}, {0, 2, 0}, 2));
    EXPECT_EQ(Vector3Extensions::NearestPointOnLine({5, 5, 5}, {1, 2, 3}, {0, 0, 0}), Vector3(1, 2, 3));
    // A default ray runs along z through the origin, so the 9 does not count and 3 and 4 give 5.
    EXPECT_EQ(Vector3Extensions::DistanceToLine({3, 4, 9}, Ray()), 5);
    const Vector3 direction = Vector3Extensions::RandomDirection();
    EXPECT_NEAR(glm::length(direction), 1, 1e-5);
    EXPECT_NE(direction.x * direction.y * direction.z, 0);
    // The float version takes its bounds in either order. The integer one does not, and it leaves
    // out the lower bound.
    EXPECT_TRUE(FloatExtensions::Between(2, 3, 1));
    EXPECT_FALSE(IntegerExtensions::Between(2, 3, 1) || IntegerExtensions::Between(1, 1, 3));
    // 2 to the power of 31 is one above the largest int, and the result wraps to the smallest.
    EXPECT_EQ(IntegerExtensions::Pow(2, 31), std::numeric_limits<int>::min());
}

TEST_F(Space, Colours) {
    using namespace ColorExtensions;
    // Grey and black have no hue of their own, so they check that the way through HSV and back
    // survives without one.
    for (const char* hex : {"FF8000", "10E040", "3050F0", "C02090", "808080", "000000"})
        EXPECT_EQ(ColorToHex(Color32::From(ColorHSV(HexToColor(hex)))), hex);
    // The digits are read as red, green, blue, alpha. Six digits mean an opaque colour, and four
    // are refused.
    EXPECT_EQ(HexToColor("#FF800080"), IntegerExtensions::ToColor(0xFF800080u));
    EXPECT_EQ(HexToColor("0xFF8000").a, 1);
    EXPECT_THROW(HexToColor("FF80"), ArgumentError);

    // Hue is a circle, so the short way from 0.9 to 0.1 crosses 1: half of the 0.2 between them
    // ends at 1, which is 0 again.
    const ColorHSV halfway = ColorHSV::Lerp(ColorHSV(0.9f, 1.f, 1.f, 0.f), ColorHSV(0.1f, 0.f, 1.f, 0.f), 0.5f);
    EXPECT_TRUE(Near(Vector3(halfway.h, halfway.s, halfway.a), {0, 0.5f, 1}));
    EXPECT_EQ(ColorHSV(255, 128, 0).s, 128 / 255.0f);
    // A value above 1 is kept, not clamped, so red can reach 2.
    EXPECT_EQ(Color(V(Colors::Red, 2)), (Color{2, 0, 0, 1}));
    // A positive amount moves each channel that part of the way to 1, so 0 becomes 0.5. A negative
    // one scales down towards black. Alpha stays as it was.
    EXPECT_EQ(ChangeColorBrightness({1, 0, 0, 0.5f}, 0.5f), (Color{1, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(ChangeColorBrightness(Colors::Red, -0.5f), (Color{0.5f, 0, 0, 1}));
    EXPECT_TRUE(IsApproximatelyWhite(Colors::White) && !IsApproximatelyWhite(Colors::Red));
}

TEST_F(Space, TheWorldIsProjectedOntoACanvas) {
    const Handle<Camera> camera =
        &Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})").Require<Camera>();
    const Canvas& canvas = Spawn(R"({"components": {"Canvas": {}}})").Require<Canvas>();
    // The camera stands at z = -10, so the plane 10 ahead of it is z = 0, and {0, 0} is the lower
    // left corner of the view.
    const Vector3 corner = CameraExtensions::ViewportToWorldPlanePoint(*camera, 10, {0, 0});

    EXPECT_TRUE(Near(ComponentExtensions::WorldToCanvas(canvas, {0, 0, 0}), {0, 0}));
    // Canvas positions count from the centre, so this corner means a canvas of 1080 by 1920.
    // Screen positions count from a corner, and the centre at 270, 480 means a screen of half that
    // size.
    EXPECT_TRUE(Near(ComponentExtensions::WorldToRootCanvas(canvas, corner), {-540, -960}));
    EXPECT_TRUE(Near(CameraExtensions::WorldToScreenSpace(*camera, canvas, {0, 0, 0}), {270, 480, 0}));
    EXPECT_TRUE(CameraExtensions::CanSee(camera, corner * 0.99f));
    // A point behind the camera can still project into the middle of the view, so its depth has to
    // be checked as well.
    EXPECT_FALSE(CameraExtensions::CanSee(camera, corner * 1.01f) ||
                 CameraExtensions::CanSee(camera, Vector3(0, 0, -20)));

    CameraExtensions::Shake(*camera);
    RunFrames(2);
    EXPECT_FALSE(Near(camera->Owner().Position(), {0, 0, -10}));
    // Once the shake is over, the camera has to be back where it started, with no offset left
    // behind.
    RunSeconds(0.3);
    EXPECT_TRUE(Near(camera->Owner().Position(), {0, 0, -10}));
}

TEST_F(Space, ScrollingCentresItsTarget) {
    SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}, "children": [
        {"name": "View", "components": {"RectTransform": {"size": 200}, "ScrollView": {"content": "List"}}, "children": [
            {"name": "List", "components": {"RectTransform": {"size": [200, 1000]}}, "children": [
                {"name": "Item", "components": {"RectTransform": {"position": [0, 200]}}}]}]}]})");
    auto& view = *canvas.FindInChildren<ScrollView>();
    SceneObject& item = *canvas.FindChild("View/List/Item");

    // The list is 1000 high in a view of 200, which leaves 800 to scroll. The item lies 200 above
    // the middle, so the position is 0.5 + 200 / 800 = 0.75. The widths are equal, so x stays 0.
    ScrollRectExtensions::ScrollToCenter(view, item.Require<RectTransform>());

    EXPECT_TRUE(Near(view.NormalizedPosition(), {0, 0.75f}));
    EXPECT_TRUE(Near(TransformExtensions::GetRootCanvasPosition(item), {0, 0, 0}));
    // Rectangles that only share an edge collide; a gap of 0.1 is enough to part them.
    EXPECT_TRUE(RectExtensions::CollidesWith({0, 0, 2, 2}, {2, 0, 2, 2}));
    EXPECT_FALSE(RectExtensions::CollidesWith({0, 0, 2, 2}, {0, 2.1f, 2, 2}));
}

TEST_F(Space, TreesAreCentredMeasuredAndScaled) {
    SceneObject& root = Spawn(R"({"name": "A", "children": [
        {"name": "B", "position": [2, 0, 0], "components": {"MeshRenderer": {},
         "MeshFilter": {"mesh": {"parts": [{"shape": "RoundedBox", "size": 2, "radius": 0.1}]}}}},
        {"name": "C", "position": [6, 0, 0], "components": {"MeshRenderer": {"enabled": false}}}]})");
    SceneObject& b = *root.FindChild("B");
    SceneObject& c = *root.FindChild("C");
    // The copy is recoloured next, and the white of the original shows that the change does not
    // reach the mesh of B.
    const MeshFilter& copy = ObjectExtensions::CopyComponent(c, b.Require<MeshFilter>());
    ComponentExtensions::ChangeMeshColor(copy, Colors::Red);
    EXPECT_EQ(MeshFilterExtensions::GetMeshColor(copy), Colors::Red);
    EXPECT_EQ(MeshFilterExtensions::GetMeshColor(b.Require<MeshFilter>()), Colors::White);
    EXPECT_EQ(TransformExtensions::GetLongName(&b), "/A/B");
    // B lies at a distance of exactly 2 and is counted; C has a MeshFilter by now but is 6 away.
    EXPECT_EQ(TransformExtensions::GetObjectsWithinProximity<MeshFilter>(root, 2).size(), 1u);

    TransformExtensions::CenterOnChildren(root);
    // The root moves to the mean of 2 and 6, while the children keep their places in the world.
    EXPECT_TRUE(Near(root.Position(), {4, 0, 0}) && Near(b.Position(), {2, 0, 0}));
    // B spans 1 to 3 and C spans 5 to 7 along x, so the size is 6. C counts although its renderer
    // is disabled.
    EXPECT_TRUE(Near(ObjectExtensions::GetBounds(root).Size(), {6, 2, 2}));
    // The ratios are 9 / 6, 1 / 2 and 9 / 2. The smallest is used for all axes, so the shape is
    // kept and fits.
    ObjectExtensions::ScaleToBounds(root, Bounds::Between({0, 0, 0}, {9, 1, 9}));
    EXPECT_TRUE(Near(root.LocalScale(), Vector3(0.5f)));

    // From here on b, c and copy refer to destroyed objects. Without children there is no mean and
    // no size to divide by, so both calls must leave the root alone.
    TransformExtensions::DestroyChildrenImmediate(root);
    TransformExtensions::CenterOnChildren(root);
    ObjectExtensions::ScaleToBounds(root, {});
    EXPECT_TRUE(Near(root.Position(), {4, 0, 0}) && Near(root.LocalScale(), Vector3(0.5f)));
}

TEST_F(Space, AnExplosionWearsOffButItsUpliftDoesNot) {
    const auto bodyAt = [&](float x) -> Rigidbody2D& {
        SceneObject& object = Spawn(R"({"components": {"Rigidbody2D": {}}})");
        object.SetPosition({x, 0, 0});
        return object.Require<Rigidbody2D>();
    };
    // One body lies inside the radius of 4 and one outside it. The third gets no force, and
    // subtracting its velocity removes whatever acts on all three alike.
    Rigidbody2D &near = bodyAt(1), &far = bodyAt(9), &untouched = bodyAt(20);
    Rigidbody2DExtensions::AddExplosionForce(near, 100, {0, 0, 0}, 4);
    Rigidbody2DExtensions::AddExplosionForce(far, 100, {0, 0, 0}, 4, 2);
    RunFrames(2);

    // At 1 of 4 the force has lost a quarter, so 75 of 100 is left and shows as 1.5. At 9 nothing
    // is left of the outward push, and the upward speed comes from the uplift alone.
    EXPECT_TRUE(Near(near.Velocity() - untouched.Velocity(), {1.5f, 0}));
    EXPECT_TRUE(Near(far.Velocity() - untouched.Velocity(), {0, 1}));
}

} // namespace
} // namespace Quorvane::Extensions
