/*
 * Drops a 2D crate into a cup drawn as a concave polygon, and checks that a force lasts for one
 * physics step.
 */
#include "Engine/Physics2D/PolygonCollider2D.h"
#include "Engine/Physics2D/Rigidbody2D.h"
#include "Support/EngineTest.h"

namespace Quorvane {
namespace {

using Physics2DTest = Testing::EngineTest;

// A square from -1 to 1 at scale 0.5, so one unit wide. Its centre rests half a unit above what it
// lies on.
constexpr std::string_view Crate = R"({"position": [0, 4, 7], "components": {"Rigidbody2D": {"mass": 2}},
    "children": [{"scale": 0.5, "components": {"PolygonCollider2D": {"paths": [[[-1,-1], [1,-1], [1,1], [-1,1]]]}}}]})";

TEST_F(Physics2DTest, ABodyFallsIntoAConcaveShapeAndOutWhenItsPathChanges) {
    // The cup's inner floor is at y = 0. The second path is a mere sliver, which must not spoil
    // the first.
    auto& cup = Spawn(R"({"components": {"PolygonCollider2D": {"paths": [
        [[-2,-1], [2,-1], [2,3], [1,3], [1,0], [-1,0], [-1,3], [-2,3]], [[5,5], [5.001,5], [6,6]]]}}})")
                    .Require<PolygonCollider2D>();
    const SceneObject& crate = Spawn(Crate);
    RunSeconds(3);
    EXPECT_LT(glm::distance(crate.Position(), {0, 0.5f, 7}), 0.05f);

    // The crate has come to rest by now and must start to fall again.
    cup.SetPath(0, {});
    RunSeconds(1);
    EXPECT_LT(crate.Position().y, -3);
    EXPECT_THROW(cup.SetPath(2, {}), ArgumentError);
}

TEST_F(Physics2DTest, AForceActsForOneStepOnTheAuthoredMass) {
    auto& body = Spawn(Crate).Require<Rigidbody2D>();
    RunFrames(3);
    body.SetEnabled(false);
    RunFrames(3);
    body.SetEnabled(true);
    body.AddForce({100, 0});
    RunFrames(10);
    // A step of 0.02 seconds gives 100 / 2 * 0.02 = 1, however many frames follow. Switching the
    // body off and on must not lose its mass of 2.
    EXPECT_FLOAT_EQ(body.Velocity().x, 1);
}

} // namespace
} // namespace Quorvane
