/*
 * Drives touches, the mouse and the wheel through the UI and checks who hears them. The fixture
 * puts a root canvas on the screen, and each button it adds appends its name to one shared string,
 * which ClickedAt empties as it reads; a leftover click would show in the next check. Buttons
 * stand at the middle of the screen unless moved, so overlapping canvases compete for one point.
 */
#include "Engine/Input/Input.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollView.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/UiSystem.h"
#include "Support/EngineTest.h"
#include "Support/Touches.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace Quorvane {
namespace {

using enum TouchEvent::Phase;
using testing::ElementsAre;
using Testing::Tap;
using Testing::TapAt;
using Testing::Touch;

constexpr Vector2 Middle{270, 480};
constexpr Vector2 Aside{5, 5};

// Records what reaches its object, in order, in one string. Take empties it, so that the next
// check starts afresh.
struct Listener final : Component, IPointerDownHandler, IPointerUpHandler, IPointerClickHandler {
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }
    std::string Take() { return std::exchange(heard, ""); }

    std::string heard;
};

class UiPointerTest : public Testing::EngineTest {
protected:
    Canvas& AddCanvas(int order, SceneObject* parent = nullptr) {
        auto& added = Spawn(R"({"components": {"Canvas": {}, "CanvasGroup": {}}})", parent).Require<Canvas>();
        added.SetSortingOrder(order);
        return added;
    }

    /// 100 pixels square, in the middle.
    SceneObject& AddButton(const std::string& name, SceneObject& parent) {
        // The text child is a raycast target too, so a touch on it has to find its way up to the
        // button.
        SceneObject& button = Spawn(R"({"components": {"RectTransform": {"size": 200}, "Image": {}, "Button": {}},
                                        "children": [{"components": {"Text": {"raycastTarget": true}}}]})",
                                    &parent);
        button.SetName(name);
        button.FindInChildren<Text>()->SetText(fmt::format("<b>{}!</b>", name));
        // The name is captured by value, as the parameter is a reference that may not outlive the
        // call; the subscription is kept with the button.
        button.Keep(button.Require<Button>().Clicked().Subscribe([this, name] { clicks += name; }));
        return button;
    }

    std::string ClickedAt(Vector2 point) {
        TapAt(point);
        return std::exchange(clicks, "");
    }

    UiSystem& ui = Get<UiSystem>();
    // AddCanvas runs here before clicks is constructed, so it must not touch that string.
    SceneObject& root = AddCanvas(0).Owner();
    std::string clicks;
};

TEST_F(UiPointerTest, TheTopmostCanvasTakesTheTouch) {
    Canvas& high = AddCanvas(5);
    Canvas& nested = AddCanvas(9, &root);
    AddButton("A", high.Owner());
    AddButton("B", nested.Owner());
    AddButton("C", root);
    // Without its own sorting the nested canvas is drawn in its place within the root, before C,
    // and its order of 9 counts for nothing.
    EXPECT_THAT(ui.VisibleTexts(), ElementsAre("B!", "C!", "A!"));
    EXPECT_EQ(ClickedAt(Middle), "A");
    nested.SetOverrideSorting(true);
    EXPECT_EQ(ClickedAt(Middle), "B");
    nested.SetEnabled(false);
    EXPECT_EQ(ClickedAt(Middle), "A");
    // A group that is not interactive still stops the touch; C below is reached once the group no
    // longer blocks raycasts.
    high.Owner().Require<CanvasGroup>().SetInteractable(false);
    EXPECT_EQ(ClickedAt(Middle), "");
    high.Owner().Require<CanvasGroup>().SetBlocksRaycasts(false);
    EXPECT_EQ(ClickedAt(Middle), "C");
}

TEST_F(UiPointerTest, EveryDownHasItsUpButOnlyALiftInPlaceClicks) {
    SceneObject& button = AddButton("A", root);
    auto& listener = button.Add<Listener>();
    // 49 pixels is just inside the button's half size of 50.
    const std::tuple<TouchEvent::Phase, Vector2, const char*> endings[] = {
        {Up, Middle + 49.0f, "down up click "}, {Up, Aside, "down up "}, {Cancel, Middle, "down up "}};
    for (const auto& [phase, point, heard] : endings) {
        Touch(Down, Middle);
        Touch(phase, point);
        EXPECT_EQ(listener.Take(), heard);
    }
    clicks.clear();
    button.Require<Button>().SetInteractable(false);
    EXPECT_EQ(ClickedAt(Middle), "");
    EXPECT_EQ(listener.Take(), "down up click ");

    // The pressed object is gone by the time the finger lifts, and the lift still has to be
    // handled.
    Touch(Down, Middle);
    button.Destroy();
    RunFrames();
    Touch(Up, Middle);
}

TEST_F(UiPointerTest, FingerListenersSeeTheNewSelectionAndWhereTheFingerLanded) {
    SceneObject& button = AddButton("A", root);
    std::vector<std::pair<SceneObject*, bool>> seen;
    // By the time these listeners run, the selection has already changed: a touch on nothing
    // clears it.
    const Subscription listening = Get<Input>().FingerDown().Subscribe(
        [&](const Finger& finger) { seen.emplace_back(ui.Selected(), finger.startedOverUi); });
    TapAt(Middle);
    TapAt(Aside);
    EXPECT_THAT(seen, ElementsAre(std::pair(&button, true), std::pair(nullptr, false)));
}

TEST_F(UiPointerTest, AModalCanvasEndsADragAndKeepsTouchesFromAllBelow) {
    AddButton("A", root).SetLocalPosition({400, 0, 0});
    std::string game;
    const Subscription downs = Get<Input>().FingerDown().Subscribe([&](const Finger&) { game += "down "; });
    const Subscription ups = Get<Input>().FingerUp().Subscribe([&](const Finger&) { game += "up "; });
    Touch(Down, Aside);
    Canvas& modal = AddCanvas(1);
    modal.SetModal(true);
    const Subscription closing =
        AddButton("B", modal.Owner()).Require<Button>().Clicked().Subscribe([&] { modal.SetEnabled(false); });
    // The finger at Aside is not lifted by the test: opening the modal canvas is what raises the
    // up.
    RunFrames();
    EXPECT_EQ(std::exchange(game, ""), "down up ");

    const Vector2 overA = Middle + Vector2(200, 0);
    EXPECT_EQ(ClickedAt(overA), "");
    EXPECT_EQ(ClickedAt(Middle), "B");
    EXPECT_EQ(game, "");
    EXPECT_EQ(ClickedAt(overA), "A");
}

TEST_F(UiPointerTest, OnlyWhatAFingerCanPressIsTappable) {
    const std::pair<const char*, std::function<void(SceneObject&)>> obstacles[] = {
        {"inactive", [](SceneObject& button) { button.SetActive(false); }},
        {"folded", [](SceneObject& button) { button.SetLocalScale(Vector3(0)); }},
        {"off screen", [](SceneObject& button) { button.SetLocalPosition({5000, 0, 0}); }},
        {"faded", [](SceneObject& button) { button.Add<CanvasGroup>().SetAlpha(0); }},
        {"switched off", [](SceneObject& button) { button.Require<Button>().SetInteractable(false); }},
        {"covered", [&](SceneObject&) { Spawn(R"({"components": {"Image": {}}})", &root); }},
    };
    // Tap finds the button by its name and by its text. It must succeed both ways first, so that a
    // later failure is due to the obstacle.
    for (const auto& [name, obstruct] : obstacles) {
        SceneObject& button = AddButton("A", root);
        EXPECT_TRUE(Tap("A") && Tap("A!"));
        EXPECT_EQ(std::exchange(clicks, ""), "AA");
        obstruct(button);
        EXPECT_FALSE(Tap("A") || Tap("A!")) << name;
        button.DestroyImmediately();
    }
}

TEST_F(UiPointerTest, ASliderFollowsTheFingerWithinItsRange) {
    auto& slider = Spawn(R"({"components": {"Image": {}, "Slider": {"minValue": 10, "maxValue": 20, "handle": "H"}},
                             "children": [{"name": "H", "components": {"RectTransform": {}}}]})",
                         &root)
                       .Require<Slider>();
    std::vector<float> values;
    const Subscription listening = slider.ValueChanged().Subscribe([&](float value) { values.push_back(value); });
    Touch(Down, Middle);
    Touch(Move, {900, 0});
    Touch(Up, {950, 0});
    // The middle of 540 pixels is half of the range from 10 to 20; beyond the right edge the value
    // stays at 20, and the lift there reports no further change.
    EXPECT_THAT(values, ElementsAre(15, 20));
    EXPECT_EQ(slider.Owner().FindChild("H")->Position().x, 540);
}

TEST_F(UiPointerTest, AScrollViewClipsTakesOverADragAndStopsAtItsEnds) {
    auto& view = Spawn(R"({"components": {"RectTransform": {"size": 160}, "ScrollView": {"content": "Content"}},
                           "children": [{"name": "Content", "components": {"RectTransform": {"size": 400}}}]})",
                       &root)
                     .Require<ScrollView>();
    auto& listener = AddButton("A", view.Content()->Owner()).Add<Listener>();
    // 45 pixels up is inside the 100-pixel button but outside the 80-pixel view, so the touch is
    // clipped.
    EXPECT_EQ(ClickedAt(Middle + Vector2(0, 45)), "");

    Touch(Down, Middle);
    Touch(Move, Middle + 30.0f);
    // The content overhangs by 200 - 80 = 120 pixels, so 30 pixels upwards take 30 / 120 = 0.25
    // off the starting 0.5. Sideways it does not move.
    EXPECT_EQ(view.NormalizedPosition(), Vector2(0.5f, 0.25f));
    Touch(Up, Middle + 30.0f);
    EXPECT_EQ(listener.Take(), "down up ");
    // The scroll runs on after the lift and ends at 0.
    RunSeconds(1);
    EXPECT_EQ(view.NormalizedPosition().y, 0);

    view.SetNormalizedPosition({0, 0.5f});
    Get<Input>().Push(MouseMoveEvent{Middle});
    Get<Input>().Push(WheelEvent{{0, 5}});
    RunFrames();
    EXPECT_EQ(view.NormalizedPosition().y, 1);
}

} // namespace
} // namespace Quorvane
