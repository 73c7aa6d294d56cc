/*
 * Checks ray casts and the movement of a dragged body among boxes. Tests either place single boxes
 * with Box or draw a level with Build, which also builds the navigation mesh and starts Pull. From
 * then on a test steers by writing to target: Pull reads it before each physics step and pushes
 * the body towards it. Frames must run before a change of target shows in the body's position.
 */
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Navigation/Navigation.h"
#include "Engine/Physics/BoxCollider.h"
#include "Engine/Physics/RigidBody.h"
#include "Engine/Tasks/Waits.h"
#include "Support/EngineTest.h"

#include <random>

namespace Quorvane {
namespace {

class PhysicsTest : public Testing::EngineTest, public Object {
protected:
    static BoxCollider& Box(SceneObject& parent, std::string name, Vector3 position, Layer layer = DefaultLayer) {
        SceneObject& object = parent.AddChild(std::move(name));
        object.SetLocalPosition(position);
        object.SetLayer(layer);
        return object.Add<BoxCollider>();
    }

    /// `#` is a wall, `o` a cell of the dragged piece, which has its first as pivot. The first row is z = 0.
    void Build(const std::vector<std::string>& rows) {
        for (size_t z = 0; z < rows.size(); ++z) {
            for (size_t x = 0; x < rows[z].size(); ++x) {
                const Vector3 cell(x, 0, z);
                // Floors are triggers, so they feed the navigation mesh without stopping the
                // piece.
                Box(board, "floor", cell + Directions::Down, Layer::Named("Floor")).SetTrigger(true);
                if (rows[z][x] == '#')
                    Box(board, "wall", cell, Layer::Named("Wall"));
                if (rows[z][x] != 'o')
                    continue;
                // True for the first 'o' alone: it places the piece, and later parts are
                // positioned relative to it.
                if (piece.Children().empty())
                    piece.SetPosition(target = cell);
                BoxCollider& part = Box(piece, "part", cell - piece.Position());
                // Slightly smaller than its cell and rounded, which lets the piece slip into a gap
                // of its own width.
                part.SetSize(Vector3(0.98f));
                part.SetRounding(0.35f);
            }
        }
        // Comes after the boxes because the mesh is made from them. The body is released and
        // pulled last, once the level is complete.
        board.Require<NavMeshSurface>().BuildNavMesh();
        body.SetKinematic(false);
        Pull().Detach();
    }

    // Has no end of its own. The force grows with the distance and reaches zero at the target, so
    // the body slows down as it arrives.
    Task<> Pull() {
        for (;;) {
            co_await NextPhysicsStep();
            body.AddForce((target - body.Position()) * 2500.0f);
        }
    }

    bool IsAt(Vector3 place) const { return glm::distance(piece.Position(), place) < 0.05f; }

    /// The names of what a ray along x meets.
    std::string Cast(float fromX = 0, float length = Infinity, size_t capacity = 8) {
        // Its size limits how many hits can be returned; with none, the answer is empty.
        std::vector<RaycastHit> buffer(capacity);
        std::string names;
        for (const RaycastHit& hit : Get<Physics>().Raycast({{fromX, 0, 0}, Directions::Right}, buffer, length))
            names += hit.collider->Owner().Name();
        return names;
    }

    SceneObject& board =
        Spawn(R"({"components": {"NavMeshSurface": {"walkableLayers": ["Floor"], "obstacleLayers": ["Wall"]}}})");
    SceneObject& piece =
        Spawn(R"({"components": {"RigidBody": {"isKinematic": true, "drag": 150, "locks": {"y": true}}}})");
    // Initialized from piece, so it has to stay below it.
    RigidBody& body = piece.Require<RigidBody>();
    Vector3 target{0};
};

// The farthest box is added first, so the expected order must come from distance. Box c is a
// trigger and is reported nevertheless.
TEST_F(PhysicsTest, RaysReportTheNearestHitsButNotWhereTheyStart) {
    Box(board, "d", {9000, 0, 0});
    Box(piece, "a", {0, 0, 0});
    Box(board, "c", {3, 0, 0}).SetTrigger(true);
    Box(piece, "b", {1, 0, 0});
    Box(board, "ignored", {2, 0, 0}, IgnoreRaycastLayer);
    Box(board, "aside", {2, 0, 1});
    for (const bool kinematic : {true, false}) {
        body.SetKinematic(kinematic);
        RunFrames(3);
        // This ray starts inside a, which is therefore missing.
        EXPECT_EQ(Cast(), "bcd");
        EXPECT_EQ(Cast(-1), "abcd");
        // The near face of c lies at 3 - 0.5 = 2.5, just within reach; 2.4 falls short.
        EXPECT_EQ(Cast(0, 2.5f), "bc");
        EXPECT_EQ(Cast(0, 2.4f), "b");
        EXPECT_EQ(Cast(-1, Infinity, 2), "ab");
        EXPECT_EQ(Cast(0, Infinity, 0), "");
    }
}

TEST_F(PhysicsTest, RaysSeeEveryChangeAtOnce) {
    BoxCollider& box = Box(piece, "a", {2, 0, 0});
    SceneObject& object = box.Owner();
    // The changes add up, with no frame between them. Moved aside by 0.6, the box misses the ray
    // with its half width of 0.5. Turned by 45 degrees it reaches 0.71 and is hit, at half scale
    // only 0.35, and with size 2 again 0.71. Changing parents without keeping the world position
    // brings it back from NaN to z = 0.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[] {}, "a"},
        {[&] { piece.SetPosition({0, 0, 0.6f}); }, ""},
        {[&] { object.SetLocalEulerAngles({0, 45, 0}); }, "a"},
        {[&] { object.SetLocalScale(Vector3(0.5f)); }, ""},
        {[&] { box.SetSize(Vector3(2)); }, "a"},
        {[&] { piece.SetPosition(Vector3(NAN)); }, ""},
        {[&] { object.SetParent(&board, false); }, "a"},
        {[&] { object.SetLayer(IgnoreRaycastLayer); }, ""},
        {[&] { object.SetLayer(DefaultLayer); }, "a"},
        {[&] { box.SetEnabled(false); }, ""},
        {[&] { box.SetEnabled(true); }, "a"},
        {[&] { object.DestroyImmediately(); }, ""},
    };
    for (int index = 0; const auto& [change, expected] : changes) {
        change();
        EXPECT_EQ(Cast(), expected) << "after change " << index++;
    }
}

TEST_F(PhysicsTest, APulledBodyGlidesInEveryFrameWithoutOvershootAndStopsWhenKinematic) {
    Build({"o"});
    // The height of 3 is out of reach, because the body's y is locked; it ends at y = 0.
    target = {5, 3, 0};
    RunFrames(1);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = piece.Position().x;
        RunFrames(1);
        EXPECT_GT(piece.Position().x, before);
        // At most 40 units a second, or 0.67 in a frame. At that speed 20 frames would cover 13
        // units, so the body has to brake before 5.
        EXPECT_LE(piece.Position().x, std::min(before + 40.01f / 60, 5.0f));
    }
    EXPECT_TRUE(IsAt({5, 0, 0}));

    piece.SetPosition({50, 0, 0});
    RunFrames(3);
    const Vector3 stoppedAt = body.Position();
    // Three frames back towards 5 at full speed cover about 2 units: 50 - 2 = 48.
    EXPECT_NEAR(stoppedAt.x, 48, 1);
    body.SetKinematic(true);
    RunFrames(5);
    EXPECT_TRUE(IsAt(stoppedAt));
}

TEST_F(PhysicsTest, OnlySolidPartsOnCollidingLayersStopABody) {
    // The parts are on the default layer, so the wall at x = 2 no longer holds them.
    Get<Physics>().SetLayersCollide(DefaultLayer, Layer::Named("Wall"), false);
    Build({"o.#"});
    Box(board, "trigger", {4, 0, 0}).SetTrigger(true);
    BoxCollider& stop = Box(board, "stop", {7, 0, 0});
    target = {10, 0, 0};
    RunSeconds(0.6);
    // Centres of touching boxes are about one unit apart, so the box at 7 stops the piece at 6.
    EXPECT_TRUE(IsAt({6, 0, 0}));

    BoxCollider& nose = Box(piece, "nose", {2, 0, 0});
    Box(board, "end", {11, 0, 0});
    stop.SetTrigger(true);
    RunSeconds(0.6);
    // The nose sits 2 ahead of the pivot and meets the box at 11 when it is at 10, which leaves
    // the piece at 8.
    EXPECT_TRUE(IsAt({8, 0, 0}));
    nose.Owner().Destroy();
    RunSeconds(0.6);
    EXPECT_TRUE(IsAt({10, 0, 0}));
}

TEST_F(PhysicsTest, ABodyEntersACorridorOfItsOwnWidthFromAskew) {
    Build({".oo.", "....", "#..#", "#..#", "#..#"});
    // The limit lies a little above 0.3, so that rounding in the repeated sums does not drop the
    // last offset.
    for (float offset = -0.3f; offset < 0.31f; offset += 0.1f) {
        piece.SetPosition({1 + offset, 0, 0});
        // The target is off centre too, so the corridor's walls must bring the piece to x = 1.
        target = {1 + offset, 0, 4};
        RunSeconds(0.6);
        EXPECT_TRUE(IsAt({1, 0, 4})) << offset;
    }
}

TEST_F(PhysicsTest, ViolentDragsNeverGetThroughAWall) {
    Build({"######", "#oo..#", "#o...#", "#....#", "######"});
    // A fixed seed repeats the same drags in every run.
    std::mt19937 random(1);
    std::uniform_real_distribution<float> anywhere(-500, 500);
    for (int drag = 0; drag < 300; ++drag) {
        target = {anywhere(random), anywhere(random), anywhere(random)};
        RunFrames(1 + drag % 9);
        const Vector3 place = body.Position();
        // The piece reaches one cell beyond its pivot in x and z. Inside cells 1 to 4 by 1 to 3,
        // the pivot can thus be at 1 to 3 by 1 to 2.
        ASSERT_LT(glm::distance(place, glm::clamp(place, {1, 0, 1}, {3, 0, 2})), 0.16f) << drag;
    }
}

TEST_F(PhysicsTest, ABodyAimedAtItsPathsNextTurnGetsThroughAMaze) {
    Build({"#######", //
           "#o..#.#", //
           "###.#.#", //
           "#...#.#", //
           "#.###.#", //
           "#.....#", //
           "#######"});
    const Navigation& navigation = Get<Navigation>();
    NavMeshPath path;
    for (const Vector3 goal : {Vector3(5, 0, 1), Vector3(1, 0, 1)}) {
        const auto steer = [&] {
            navigation.CalculatePath(piece.Position(), navigation.SamplePosition(goal, Infinity).value(), path);
            // The first corner is where the piece is now, so the second is the next turn. With no
            // such corner it heads for the goal itself.
            target = path.Corners().size() > 1 ? path.Corners()[1] : goal;
            return IsAt(goal);
        };
        EXPECT_TRUE(RunUntil(steer, 2));
    }
    // Without the active surface there is no mesh left, and even a path from a point to itself
    // fails.
    board.SetActive(false);
    EXPECT_FALSE(navigation.CalculatePath(target, target, path));
}

} // namespace
} // namespace Quorvane
