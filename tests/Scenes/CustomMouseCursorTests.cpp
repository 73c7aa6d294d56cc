/*
 * Checks the pointer that the game draws in place of the system's, first on a small canvas with
 * two sprites and then in the shipped game scene. Input events are pushed into the engine and
 * frames are run, after which position, scale, sprite and pivot are read back from the cursor
 * object. The frame counts matter, because the press animation is checked on both sides of its
 * end.
 */
#include "CustomCursor/CustomCursorTypes.h"
#include "Engine/Application/Application.h"
#include "Engine/Input/Input.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "GameSupport/GameTest.h"
#include "Scenes/SceneTest.h"

namespace Quorvane::Testing {
namespace {

// The two sprites differ in texture and pivot, so a step between them shows in both. The base
// scale of 2 is not 1, so a swelling that ignored it would be noticed.
constexpr std::string_view TwoCursors = R"({"name": "CursorCanvas",
    "components": {
        "RectTransform": {},
        "Canvas": {"sortingOrder": 32000},
        "CustomMouseCursor": {
            "cursorTransform": "Cursor", "cursorImage": "Cursor", "defaultCursorVisible": false,
            "cursorSetting": {"baseScale": 2, "cursorSprites": [
                {"texture": "ui/cursors/Finger.png", "rect": [0, 0, 64, 128], "pivot": [0.25, 1]},
                {"texture": "ui/cursors/Arrow.png", "pivot": [0.2, 0.9]}]}}},
    "children": [{"name": "Cursor", "components": {"RectTransform": {"size": 80}, "Image": {"raycastTarget": false}}}]})";

class MouseCursor : public SceneTest {
protected:
    MouseCursor() {
        // The component types must be registered before the canvas is spawned, since its JSON
        // names one of them.
        RegisterCustomCursorTypes(Engine().Types());
        _canvas = &Spawn(TwoCursors);
        _cursor = _canvas->FindChild("Cursor");
        RunFrames();
    }

    // An event is only queued by the input, so frames are run before the test looks at the result.
    void Push(const InputEvent& event) {
        Get<Input>().Push(event);
        RunFrames();
    }
    float Scale() const { return _cursor->LocalScale().x; }
    std::string Shown() const { return _cursor->Require<Image>().GetSprite()->GetTexture()->Name(); }
    Vector2 Pivot() const { return RectTransform::Of(*_cursor).Pivot(); }

    SceneObject* _canvas = nullptr;
    SceneObject* _cursor = nullptr;
};

TEST_F(MouseCursor, StandsInForTheSystemPointerWithThePivotOfItsSpriteAtTheMouse) {
    EXPECT_FALSE(Get<Application>().IsCursorVisible());
    EXPECT_EQ(Shown(), "Finger");
    EXPECT_EQ(Pivot(), Vector2(0.25f, 1)) << "measured in the sprite's own rectangle";
    Push(MouseMoveEvent{{120, 340}});
    // The object's position is the mouse position itself; the pivot decides which point of the
    // sprite lies there.
    EXPECT_EQ(_cursor->Position(), Vector3(120, 340, 0));
    EXPECT_EQ(_cursor->LocalScale(), Vector3(2));

    _canvas->SetActive(false);
    EXPECT_TRUE(Get<Application>().IsCursorVisible()) << "the system pointer comes back where this one is gone";
}

TEST_F(MouseCursor, SwellsByATenthInAnEighthOfASecondWhileTheButtonIsHeld) {
    Push(MouseButtonEvent{MouseButton::Left, true});
    // The counts fit frames of a sixtieth of a second. The frame in Push and two times three make
    // 7/60, about 0.117 seconds, just short of 0.125; the eighth frame, at about 0.133, passes it.
    RunFrames(3);
    EXPECT_GT(Scale(), 2);
    EXPECT_LT(Scale(), 2.2f);
    RunFrames(3);
    EXPECT_LT(Scale(), 2.2f) << "not before an eighth of a second";
    RunFrames(1);
    EXPECT_FLOAT_EQ(Scale(), 2.2f);
    // Holding the button longer adds nothing: the scale rests at 2 * 1.1 = 2.2.
    RunSeconds(1);
    EXPECT_FLOAT_EQ(Scale(), 2.2f);

    Push(MouseButtonEvent{MouseButton::Left, false});
    RunFrames(3);
    EXPECT_LT(Scale(), 2.2f);
    EXPECT_GT(Scale(), 2);
    RunFrames(3);
    EXPECT_GT(Scale(), 2);
    RunFrames(1);
    EXPECT_FLOAT_EQ(Scale(), 2);
}

TEST_F(MouseCursor, AQuickClickEndsAtTheBaseScale) {
    Push(MouseButtonEvent{MouseButton::Left, true});
    // The release arrives while the cursor is still swelling. The shrinking must take over from
    // there, or the cursor would stay enlarged.
    Push(MouseButtonEvent{MouseButton::Left, false});
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(Scale(), 2);
}

TEST_F(MouseCursor, TheNextCursorKeyStepsThroughTheSpritesAndWrapsAround) {
    // The finger shows at the start, so the first key press gives the arrow and the second wraps
    // back to the finger. The pivot must change together with the sprite.
    for (const auto& [shown, pivot] : {std::pair{"Arrow", Vector2(0.2f, 0.9f)}, {"Finger", Vector2(0.25f, 1)}}) {
        Push(KeyEvent{Key::A, true});
        // The key is released again so that the next round brings a new press.
        Push(KeyEvent{Key::A, false});
        EXPECT_EQ(Shown(), shown);
        EXPECT_EQ(Pivot(), pivot);
    }
}

class ShippedCursor : public GameTest {};

TEST_F(ShippedCursor, TheGameSceneDrawsItsOwnPointerAboveEverything) {
    Boot();
    EXPECT_FALSE(Get<Application>().IsCursorVisible());
    Get<Input>().Push(MouseMoveEvent{{200, 300}});
    RunFrames();
    const SceneObject* cursor = nullptr;
    for (const auto& object : GameScene().Objects()) {
        if (object->Name() == "CursorCanvas")
            cursor = object->FindChild("Cursor");
    }
    // Null here means that either the canvas or its child is absent from the game scene, and the
    // check stops the test before the pointer is used.
    ASSERT_TRUE(cursor);
    EXPECT_EQ(cursor->Position(), Vector3(200, 300, 0));
}

} // namespace
} // namespace Quorvane::Testing
