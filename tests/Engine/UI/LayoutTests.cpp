/*
 * Checks where rectangles land on screen. A test spawns objects from JSON under a canvas, changes
 * the screen, the hierarchy or a component, and compares the covered pixels through the Covers
 * matcher; the fill test reads the drawn vertices instead. Expected edges follow from the canvas
 * scale: 540 by 960 pixels over 1080 by 1920 units gives 0.5, so 200 units span 100 pixels.
 */
#include "Engine/Application/Screen.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/RenderSystem.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Quorvane {
namespace {

// The object needs a RectTransform and a canvas at or above it, since what the search finds is
// dereferenced at once.
MATCHER_P4(Covers, left, bottom, right, top, "") {
    const Canvas& canvas = *arg->template FindInParent<Canvas>();
    const auto corners = arg->template Require<RectTransform>().WorldCorners();
    const Vector4 box(canvas.WorldToScreen(corners[0]), canvas.WorldToScreen(corners[2]));
    *result_listener << box.x << ' ' << box.y << ' ' << box.z << ' ' << box.w;
    // One tolerance for the four edges together: off by 0.03 each, they already fail at 0.06.
    return glm::distance(box, Vector4(left, bottom, right, top)) < 0.05f;
}

/// The screen is 540 by 960, so a unit of the canvas is half a pixel.
class UiLayoutTest : public Testing::EngineTest {
protected:
    // Offsets of 20 and 40 units take 10 and 20 pixels off the top right corner, giving 530 and
    // 940. Being inactive, it also shows that switched-off objects are laid out.
    static constexpr const char* TopRight =
        R"({"active": false, "components": {"RectTransform":
            {"anchorMin": 1, "anchorMax": 1, "pivot": 1, "position": [-20, -40], "size": [200, 100]}}})";

    SceneObject& canvas = Spawn(R"({"components": {"Canvas": {}}})");
};

TEST_F(UiLayoutTest, AnchorsHoldFromTheStartAndThroughMovesCopiesAndResizing) {
    SceneObject& corner = Spawn(TopRight, &canvas);
    EXPECT_THAT(&corner, Covers(430, 890, 530, 940));
    // World units on this canvas are pixels, so 100 of them are 200 canvas units and the anchored
    // x goes from -20 to -220.
    corner.SetPosition(corner.Position() + Vector3(-100, 0, 0));
    EXPECT_EQ(corner.Require<RectTransform>().AnchoredPosition(), Vector2(-220, -40));
    EXPECT_THAT(&canvas.AddChild(corner.Clone()), Covers(330, 890, 430, 940));

    Get<Screen>().SetSize({1080, 2400});
    RunFrames();
    EXPECT_THAT(&corner, Covers(660, 2260, 860, 2360));
    // The smaller ratio sets the scale: 960 / 1920 = 0.5 here, not 1200 / 1080, so the right edge
    // is 1200 - 110 = 1090.
    Get<Screen>().SetSize({1200, 960});
    RunFrames();
    EXPECT_THAT(&corner, Covers(990, 890, 1090, 940));
}

TEST_F(UiLayoutTest, ReparentingKeepsEitherThePlaceOrTheAnchoredPosition) {
    SceneObject& box = Spawn(R"({"components": {"RectTransform": {"size": 400}}})", &canvas);
    SceneObject& corner = Spawn(TopRight);
    corner.SetParent(&canvas, false);
    EXPECT_THAT(&corner, Covers(430, 890, 530, 940));
    // Same pixels, but now anchored to the box's top right corner. Halving the box about its
    // centre lowers its top from 580 to 530, and the corner follows by 50.
    corner.SetParent(&box, true);
    box.Require<RectTransform>().SetSize({400, 200});
    EXPECT_THAT(&corner, Covers(430, 840, 530, 890));
}

TEST_F(UiLayoutTest, APanelThatWasARootCanvasGetsItsOwnRectangleBack) {
    SceneObject& panel = Spawn(R"({"components": {"Canvas": {"referenceResolution": 100},
        "RectTransform": {"anchorMin": 0, "anchorMax": 1, "size": -40}},
        "children": [{"name": "Fill", "components": {"Image": {}}}]})");
    EXPECT_THAT(panel.FindChild("Fill"), Covers(0, 0, 540, 960));
    // As a root the canvas filled the screen whatever its rectangle said. Under a parent, the size
    // of -40 takes 20 units, 10 pixels, off each side.
    panel.SetParent(&canvas);
    EXPECT_THAT(panel.FindChild("Fill"), Covers(10, 10, 530, 950));
    panel.Require<RectTransform>().SetOffsets({0, 100}, {0, 0});
    EXPECT_THAT(panel.FindChild("Fill"), Covers(0, 50, 540, 960));
}

TEST_F(UiLayoutTest, ACameraCanvasFillsItsCamerasView) {
    auto& camera = Spawn(R"({"position": [0, 0, -10], "components": {"Camera": {}}})").Require<Camera>();
    camera.SetOrthographic(true);
    auto& root = canvas.Require<Canvas>();
    root.SetMode(CanvasMode::Camera);
    root.SetWorldCamera(&camera);
    SceneObject& corner = Spawn(TopRight, &canvas);
    EXPECT_THAT(&corner, Covers(430, 890, 530, 940));
    // Of 800 pixels above the inset, a unit is 800 / 1920 of a pixel.
    Get<Screen>().SetBottomInset(160);
    RunFrames();
    EXPECT_THAT(&corner, Covers(448.33f, 901.67f, 531.67f, 943.33f));
    for (const Vector3 world : {Vector3(0), Vector3(1, 2, 0)})
        EXPECT_LT(glm::distance(root.WorldToScreen(world), Vector2(camera.WorldToScreenPoint(world))), 0.01f);
}

TEST_F(UiLayoutTest, ABottomInsetIsLeftEmptyButByACanvasThatCoversIt) {
    SceneObject& fill = Spawn(R"({"components": {"Image": {}}})", &canvas);
    SceneObject& bottom = Spawn(R"({"components": {"Image": {}, "RectTransform":
        {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0], "size": [240, 120]}}})",
                                &canvas);
    auto& ui = Get<UiSystem>();
    Get<Screen>().SetBottomInset(160);
    RunFrames();
    EXPECT_THAT(&fill, Covers(0, 160, 540, 960));
    EXPECT_THAT(&bottom, Covers(220, 160, 320, 210));
    EXPECT_EQ(ui.ObjectAt({270, 150}), nullptr);
    EXPECT_EQ(ui.ObjectAt({270, 170}), &bottom);
    // Ten pixels above the inset are 10 / (800 / 1920) = 24 units from the pivot on the bottom
    // edge.
    const Vector3 aboveTheMiddle = canvas.Require<Canvas>().ScreenToWorld({270, 170});
    EXPECT_LT(glm::distance(bottom.InverseTransformPoint(aboveTheMiddle), Vector3(0, 24, 0)), 0.01f);

    // Covering the inset, this canvas is scaled by the full height, so 320 units at 0.5 fill
    // exactly the 160 pixels.
    SceneObject& banner = Spawn(R"({"components": {"Canvas": {"coversInset": true}},
        "children": [{"name": "Strip", "components": {"Image": {}, "RectTransform":
            {"anchorMin": 0, "anchorMax": [1, 0], "pivot": [0.5, 0], "size": [0, 320]}}}]})");
    EXPECT_THAT(banner.FindChild("Strip"), Covers(0, 0, 540, 160));
    EXPECT_EQ(ui.ObjectAt({270, 150}), banner.FindChild("Strip"));

    Get<Screen>().SetBottomInset(0);
    RunFrames();
    EXPECT_THAT(&fill, Covers(0, 0, 540, 960));
    EXPECT_THAT(&bottom, Covers(210, 0, 330, 60));
}

// The inactive and the ignored child take neither width nor spacing. Of 1080 units, 40 go to
// padding, 40 to two gaps and 100 to A; B and C split the other 900 as 300 and 600.
TEST_F(UiLayoutTest, ARowSharesWhatItsFixedChildrenLeave) {
    SceneObject& row = Spawn(R"({"components": {"RectTransform": {"size": [1080, 200]},
        "LayoutGroup": {"direction": "Horizontal", "spacing": 20, "padding": {"left": 40}, "alignment": [0, 1]}},
        "children": [{"name": "A", "components": {"RectTransform": {}}},
                     {"active": false, "components": {"RectTransform": {}}},
                     {"components": {"RectTransform": {}, "LayoutItem": {"ignored": true}}},
                     {"name": "B", "components": {"RectTransform": {}, "LayoutItem": {"flexible": 1}}},
                     {"name": "C", "components": {"RectTransform": {"pivot": 0}, "LayoutItem": {"flexible": 2}}}]})",
                             &canvas);
    EXPECT_THAT(row.FindChild("A"), Covers(20, 480, 70, 530));
    EXPECT_THAT(row.FindChild("B"), Covers(80, 480, 230, 530));
    EXPECT_THAT(row.FindChild("C"), Covers(240, 480, 540, 530));
}

TEST_F(UiLayoutTest, AColumnFollowsItsWrappedTextInOneFrame) {
    SceneObject& column = Spawn(R"({"components": {"RectTransform": {"size": 300},
        "LayoutGroup": {"stretch": true}, "ContentFitter": {}},
        "children": [{"components": {"Text": {"fontSize": 80, "text": "one"}, "ContentFitter": {}}},
                     {"name": "Foot", "components": {"RectTransform": {}}}]})",
                                &canvas);
    EXPECT_THAT(&column, Covers(195, 430, 345, 530));
    // Wrapped to three lines of 100 units, the text and Foot need 400 units: 200 pixels about the
    // centre at 480, with Foot in the lowest 50.
    column.FindInChildren<Text>()->SetText("three three three");
    RunFrames();
    EXPECT_THAT(column.FindChild("Foot"), Covers(195, 380, 345, 430));
}

TEST_F(UiLayoutTest, FillingCutsAPlainSpriteAndShortensASlicedOne) {
    const auto sprite = std::make_shared<Sprite>(
        Sprite::Settings{.texture = std::make_shared<Texture>(Bitmap({40, 40})), .border = Vector4(10)});
    // Both end at a quarter of 540 pixels, 135. The plain sprite is cut at u 0.25, while the
    // sliced one keeps its right border and so reaches u 1.
    for (const auto& [json, rightU] : {std::pair(R"({"components": {"Image": {}}})", 0.25f),
                                       std::pair(R"({"components": {"Image": {"sliced": true}}})", 1.0f)}) {
        auto& image = Spawn(json, &canvas).Require<Image>();
        image.SetSprite(sprite);
        image.SetFillAmount(0.25f);
        RunFrames();
        Vector2 right(0);
        for (const DrawList::PackedVertex& packed : Get<RenderSystem>().Overlay().Vertices())
            right = glm::max(right, {packed.vertex.position.x, packed.vertex.uv.x});
        EXPECT_EQ(right, Vector2(135, rightU));
        // Removed at once, or its vertices would mix with the next image's.
        image.Owner().DestroyImmediately();
    }
}

} // namespace
} // namespace Quorvane
