/*
 * Checks tweens, which move a value or a property of a scene object from a start to an end over
 * time, along with the easing curves, sequences, loops and waits built on them. Frames are stepped
 * by hand at 60 a second, so expected values follow from frame counts: 30 frames are half a
 * second. TweenTest supplies a linear value tween, a linear slide along X and a string in which
 * callbacks leave their marks. The later tests cover what happens when a callback, a token, a
 * dying object or an engine restart interferes with a running tween.
 */
#include "Engine/Scene/SceneObject.h"
#include "Engine/Serialization/Mapping.h"
#include "Engine/Time/Time.h"
#include "Engine/Tweens/Tweens.h"
#include "Support/EngineTest.h"

#include <gmock/gmock.h>

namespace Quorvane {
namespace {

constexpr float Near = 1e-3f;

TEST(Ease, FollowsTheUsualEquations) {
    // Unset and unknown eases both give 0.75 at half time, which is 1 - 0.5 * 0.5. Elastic and
    // back eases may pass 1 on the way, and a NaN time counts as the start.
    const std::tuple<Ease, float, float> cases[] = {
        {Ease::Unset, 0.5f, 0.75f},         {static_cast<Ease>(999), 0.5f, 0.75f},
        {Ease::InSine, 0.5f, 0.2929f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::InOutQuint, 0.75f, 0.9844f},
        {Ease::InExpo, 0.5f, 0.03125f},     {Ease::OutCirc, 0.5f, 0.866f},
        {Ease::OutElastic, 0.15f, 1.3536f}, {Ease::OutBack, 0.5f, 1.0877f},
        {Ease::OutBounce, 0.5f, 0.7656f},   {Ease::OutBounce, 0.8f, 0.94f},
        {Ease::InOutElastic, 1.0f, 1.0f},   {Ease::InExpo, NAN, 0.0f}};
    for (const auto& [ease, time, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, time), expected, Near) << EnumName(ease);
}

TEST(Curve, IsReadFromDataAndFollowsItsTangents) {
    // A key holds time, value and slope, with an optional fourth number for the slope after the
    // key. These slopes are those of 4t(1 - t), namely 4, 0 and -4, so the curve must match that
    // parabola. The 9 applies beyond the last key and changes nothing here.
    const auto arc = FromJsonText<Curve>("[[0, 0, 4], [0.5, 1], [1, 0, -4, 9]]");
    for (const float time : {0.0f, 0.1f, 0.5f, 0.8f, 1.0f})
        EXPECT_NEAR(arc.Evaluate(time), 4 * time * (1 - time), Near);
    // Outside its keys a curve holds its first or last value.
    EXPECT_EQ(Curve::Linear(2, 3).Evaluate(-1), 2);
    EXPECT_EQ(Curve::Linear(2, 3).Evaluate(9), 3);
    EXPECT_EQ(FromJsonText<Curve>(ToJsonText(arc)), arc);
    // Refused are an object in place of a list, a key without a value, and keys that run backwards
    // in time.
    for (const char* bad : {"{}", "[[0]]", "[[1, 0], [0, 0]]"})
        EXPECT_THROW(FromJsonText<Curve>(bad), DataError) << bad;
}

class TweenTest : public Testing::EngineTest {
protected:
    Tween Count(float seconds = 1) {
        return Tweens::Value(0, 1, seconds, [this](float v) { value = v; }).SetEase(Ease::Linear);
    }
    Tween Slide(float x, float seconds = 1) {
        return Tweens::LocalMove(object, Axis::X, x, seconds).SetEase(Ease::Linear);
    }
    float X() const { return object.LocalPosition().x; }

    SceneObject& object = Spawn("{}");
    // Lies outside the 0 to 1 that Count produces, so a tween that never wrote is noticed.
    float value = -1;
    std::string events;
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactlyOnTime) {
    // No ease is set, so the default applies, which is three quarters of the way at half time. The
    // start is read when the delay ends, after the object was moved to -0.1: at frame 45 that
    // makes -0.1 + 0.75 * 0.8 = 0.5.
    const Tween tween = Tweens::Move(object, {0.7f, 0, 0}, 0.5f).SetDelay(0.5f).OnComplete([&] { events += "done"; });
    RunFrames(20);
    object.SetPosition({-0.1f, 0, 0});
    RunFrames(25);
    EXPECT_NEAR(X(), 0.5f, Near);
    RunFrames(14);
    EXPECT_EQ(events, "");
    RunFrames(1);
    // Compared exactly, because the last step must write the end value itself and not a rounded
    // interpolation.
    EXPECT_EQ(X(), 0.7f);
    EXPECT_EQ(events, "done");
    EXPECT_FALSE(tween.IsAlive());
}

TEST_F(TweenTest, FollowsTheTimeScale) {
    Count();
    Get<Time>().SetScale(0.5f);
    RunFrames(60);
    EXPECT_NEAR(value, 0.5f, Near);
}

TEST_F(TweenTest, FromRelativeSnappingAndCurvesShapeTheValues) {
    Color color;
    // From sets the start value at once, even though the tween is paused and no frame has run.
    Tweens::Scale(object, 1, 1).From(0.5f).Pause();
    EXPECT_EQ(object.LocalScale(), Vector3(0.5f));
    // Relative to X = 0 this runs from 10 to 15. A quarter of the way is 11.25, which snapping
    // rounds to 11.
    Slide(5).From(10).SetRelative().SetSnapping();
    // The curve runs from 1 down to 0, so after a quarter of the time the colour is three quarters
    // of the way to red.
    Tweens::Value<Color>(Colors::Clear, Colors::Red, 1, [&](Color c) { color = c; }).SetEase(Curve::Linear(1, 0));
    RunFrames(15);
    EXPECT_EQ(X(), 11);
    EXPECT_NEAR(color.a, 0.75f, Near);
}

TEST_F(TweenTest, RotationTakesTheWayOfItsMode) {
    // All start at 50 degrees. Shortest goes back 80 to reach 330 and passes 10; Beyond360 goes up
    // to 360 and passes 205; Add turns by -360, so halfway is -130, read as 230.
    const std::tuple<RotateMode, float, float> cases[] = {
        {RotateMode::Shortest, 330, 10}, {RotateMode::Beyond360, 360, 205}, {RotateMode::Add, -360, 230}};
    for (const auto& [mode, end, halfway] : cases) {
        object.SetLocalEulerAngles({0, 50, 0});
        const Tween tween = Tweens::LocalRotate(object, {0, end, 0}, 1, mode).SetEase(Ease::Linear);
        RunFrames(30);
        EXPECT_NEAR(object.LocalEulerAngles().y, halfway, 0.01f);
        // Half of the turn is still to come and would disturb the next case.
        tween.Kill();
    }
}

TEST_F(TweenTest, LoopsRepeatReturnOrAddUp) {
    // 75 frames are one and a quarter loops. Restart is then at 0.25 again, Yoyo is on its way
    // back at 0.75, and Incremental adds the finished loop to reach 1.25.
    const std::tuple<LoopType, float, float> cases[] = {
        {LoopType::Restart, 0.25f, 1}, {LoopType::Yoyo, 0.75f, 0}, {LoopType::Incremental, 1.25f, 2}};
    for (const auto& [type, inSecondLoop, atEnd] : cases) {
        const Tween tween = Count().SetLoops(2, type);
        RunFrames(75);
        EXPECT_NEAR(value, inSecondLoop, Near);
        tween.Complete();
        EXPECT_EQ(value, atEnd);
    }
    // Loops without length or end must not trap Complete or a frame in an endless count. Complete
    // has no end to jump to, so the tween plays on.
    const Tween endless = Count(0).SetLoops(EndlessLoops);
    endless.Complete();
    RunFrames(3);
    EXPECT_TRUE(endless.IsPlaying());
    // A step that never ends would leave no time at which a following step could begin.
    EXPECT_THROW(Tweens::NewSequence().Append(endless), ArgumentError);
}

TEST_F(TweenTest, AShakeStaysNearAndComesHome) {
    const Vector3 home{1, 2, 3};
    object.SetLocalPosition(home);
    float farthest = 0;
    Tweens::ShakePosition(object, 0.5f, {.strength = 0.25f, .vibrato = 20}).OnUpdate([&] {
        farthest = std::max(farthest, glm::distance(object.LocalPosition(), home));
    });
    // The shake takes 30 frames, and one more lets it settle exactly on its starting point.
    RunFrames(31);
    EXPECT_NEAR(farthest, 0.25f, 0.01f);
    EXPECT_EQ(object.LocalPosition(), home);
}

TEST_F(TweenTest, ASequenceLaysOutItsStepsAndCanRunAgain) {
    // The joined count starts with the slide but waits half a second, so it ends at 1.5 seconds
    // and sets the length so far. The interval then puts the callback at 2 seconds and the second
    // slide from 2 to 3.
    const Sequence sequence = Tweens::NewSequence().Append(Slide(1)).Join(Count().SetDelay(0.5f));
    sequence.AppendInterval(0.5f).AppendCallback([&] { events += "c"; }).Append(Slide(3));
    // Without SetAutoKill(false) the sequence would die at its first end and the second run would
    // have nothing to restart.
    sequence.SetAutoKill(false).OnComplete([&] { events += "d"; }).Pause();
    RunFrames(10);
    for (int run = 0; run < 2; ++run) {
        events.clear();
        sequence.Restart();
        EXPECT_EQ(X(), 0);
        RunFrames(45);
        EXPECT_NEAR(X(), 0.75f, Near);
        EXPECT_NEAR(value, 0.25f, Near);
        // This is frame 119, one before the callback is due.
        RunFrames(74);
        EXPECT_EQ(events, "");
        RunFrames(31);
        EXPECT_NEAR(X(), 2, Near);
        RunFrames(40);
        EXPECT_EQ(events, "cd");
    }
}

TEST_F(TweenTest, ALoopingSequenceEndsEachLoop) {
    const auto make = [&] {
        return Tweens::NewSequence().Append(Slide(1).From(0)).Append(Slide(3)).AppendCallback([&] { events += "c"; });
    };
    // One pass takes 2 seconds. After 3.5 seconds the second loop has come back to the 0.5 second
    // mark, where X is 0.5.
    const Tween yoyo = make().SetLoops(2, LoopType::Yoyo);
    RunFrames(210);
    EXPECT_NEAR(X(), 0.5f, Near);
    yoyo.Complete();
    EXPECT_EQ(X(), 0);
    // The callback ran once over both loops, and Complete didn't add another.
    EXPECT_EQ(events, "c");

    make().SetLoops(3);
    RunFrames(150);
    EXPECT_NEAR(X(), 0.5f, Near);
    RunFrames(300);
    // Three loops add three marks to the one from the yoyo.
    EXPECT_EQ(events, "cccc");
}

TEST_F(TweenTest, KeysFindTweensByTargetOrId) {
    SceneObject& panel = Spawn("{}");
    // The id may be another object, so the tween scales object but is found through panel.
    const Tween pulse = Tweens::Scale(object, 2, 1).SetLoops(EndlessLoops, LoopType::Yoyo).SetId(panel);
    const Tween named = Count().SetId("jump");
    RunFrames(30);
    // Restart puts the scale back to 1 at once, and Kill leaves it wherever it is.
    Tweens::Restart(panel);
    Tweens::Kill(panel);
    Tweens::Kill("");
    EXPECT_EQ(object.LocalScale(), Vector3(1));
    EXPECT_FALSE(pulse.IsAlive());
    EXPECT_TRUE(named.IsAlive());

    Tweens::Kill("jump");
    Slide(4).OnComplete([&] { Slide(9); });
    // Completing the first slide starts a second one on the same object, which must survive this
    // call; X is therefore 4 now and 9 a second later.
    Tweens::CompleteAndKill(object);
    EXPECT_EQ(X(), 4);
    RunFrames(60);
    EXPECT_EQ(X(), 9);
    // The count was killed after 30 frames and its value stayed at one half.
    EXPECT_NEAR(value, 0.5f, Near);
}

TEST_F(TweenTest, NothingTouchesAnObjectThatIsGone) {
    const Tween linked = Count().SetLink(object).OnComplete([&] { events += "linked"; });
    // The slide loses its object, but the sequence keeps its timing and still reaches the
    // callback.
    const Tween sequence = Tweens::NewSequence().Append(Slide(1)).AppendCallback([&] { events += "rest"; });
    const Tween direct = Slide(1).OnComplete([&] { events += "direct"; });
    const Task<> waiting = direct.Wait();
    object.Destroy();
    RunFrames(1);
    sequence.Restart();
    direct.Complete();
    RunFrames(70);
    EXPECT_EQ(events, "rest");
    EXPECT_FALSE(linked.IsAlive());
    // A killed tween ends a plain wait as a success; only a cancelled token makes it throw.
    EXPECT_TRUE(waiting.HasSucceeded());
}

TEST_F(TweenTest, CallbacksMayDoAnything) {
    Tween victim;
    Tween self = Count(0.1f);
    // Starts a thousand tweens in the middle of an update, so the engine's list may grow while it
    // is being walked. It then replaces the very callback that is running, which must stay alive
    // until it has written "first ".
    self.OnComplete([&] {
        for (int i = 0; i < 1000; ++i)
            Count();
        // The victim is due in the same frame but comes later, so killing it here must still
        // suppress its callback.
        victim.Kill();
        self.OnComplete([&] { events += "second "; }).Restart();
        events += "first ";
    });
    victim = Count(0.1f).OnComplete([&] { events += "victim "; });
    const Sequence sequence = Tweens::NewSequence();
    // The sequence kills itself in its first callback, so the second one, due at the same moment,
    // must not run.
    sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback([&] { events += "late "; });
    const Tween thrower = Count().OnUpdate([] { throw Error("broken"); });
    RunFrames(20);
    EXPECT_EQ(events, "first second ");
    EXPECT_FALSE(self.IsAlive() || thrower.IsAlive());
    // The exception kills the tween, so it is counted once and not on each of the 20 frames.
    EXPECT_EQ(TakeUnhandledErrors(), 1);
}

TEST_F(TweenTest, AWaitEndsWithTheTweenAndItsTokenKillsIt) {
    const Tween kept = Count(0.1f).SetAutoKill(false);
    Finish(kept.Wait());
    EXPECT_EQ(value, 1);
    // The tween is kept but finished, so the wait is over at once.
    EXPECT_TRUE(kept.Wait().HasSucceeded());

    const Task<> killed = kept.Restart().Wait();
    EXPECT_FALSE(killed.IsDone());
    kept.Kill();
    EXPECT_TRUE(killed.HasSucceeded());

    const CancellationSource source;
    const Tween tween = Count();
    Task<> cancelled = tween.Wait(source.Token());
    // Cancelling works both ways: the tween dies and the waiting task ends with CancelledError.
    source.Cancel();
    EXPECT_FALSE(tween.IsAlive());
    EXPECT_THROW(cancelled.Result(), CancelledError);
    // A token that was cancelled beforehand ends the wait without a frame.
    EXPECT_THROW(Count().Wait(source.Token()).Result(), CancelledError);

    // The object's own lifetime serves as the token, so its destruction is reported as a
    // cancellation.
    Task<> bound = Slide(1).Wait(object.Lifetime());
    object.DestroyImmediately();
    EXPECT_THROW(bound.Result(), CancelledError);
}

TEST_F(TweenTest, AHandleOutlivesItsEngine) {
    const Tween tween = Count();
    Restart(DefaultOptions());
    // The handle refers to a tween of the engine that has shut down; calls on it do nothing and it
    // counts as finished.
    EXPECT_FALSE(tween.Restart().IsAlive());
    EXPECT_TRUE(tween.Wait().HasSucceeded());
}

TEST_F(TweenTest, AuthoredTweensWaitToBePlayed) {
    // The second entry names no kind and moves its target, and without a duration it takes one
    // second.
    SceneObject& lid = Spawn(R"({"active": false, "children": [{"name": "Hinge"}], "components": {"AuthoredTweens": {
        "tweens": [{"kind": "Scale", "from": 0, "to": 1, "duration": 0.5, "ease": "OutBack"},
                   {"target": "Hinge", "to": [0, 2, 0], "delay": 0.5, "curve": [[0, 0, 1], [1, 1, 1]]}]}}})");
    lid.SetActive(true);
    RunFrames(10);
    // The from value shows as soon as the object is active, although nothing has been played yet.
    EXPECT_EQ(lid.LocalScale(), Vector3(0));
    Tweens::Play(lid);
    RunFrames(60);
    EXPECT_EQ(lid.LocalScale(), Vector3(1));
    // After its delay of 0.5 seconds the hinge has moved for half a second, halfway to 2.
    EXPECT_NEAR(lid.FindChild("Hinge")->LocalPosition().y, 1, Near);
}

} // namespace
} // namespace Quorvane
