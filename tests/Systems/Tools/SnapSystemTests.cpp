/*
 * Checks the snapping helpers: rounding to a step with an offset, reading a Direction from an
 * angle or a vector, and picking the rule for a set of axes.
 */
#include "Support/EngineTest.h"
#include "Systems/Tools/SnapSystem/SnapData.h"
#include "Systems/Tools/SnapSystem/Utilities.h"

namespace Quorvane::SnapSystem::Utilities {
namespace {

using Snapping = Testing::EngineTest;

TEST_F(Snapping, HalvesGoToTheEvenStep) {
    EXPECT_EQ(RoundToNearest(Vector3(2.5, 3.5, -2.5), 1, 0), Vector3(2, 4, -2));
    EXPECT_EQ(RoundToNearestXZ(Vector3(0.7f), 1, 0), Vector3(1, 0.7f, 1));
    // With offset 0.1 the steps are 0.6, 1.1 and 1.6, and 1.3 is nearest to 1.1. A step of zero
    // leaves the value as it is.
    EXPECT_FLOAT_EQ(RoundToNearest(1.3f, 0.5f, 0.1f), 1.1f);
    EXPECT_EQ(RoundToNearest(1.3f, 0, 0.1f), 1.3f);
}

TEST_F(Snapping, Directions) {
    using enum Direction;
    SceneObject& object = Spawn("{}");
    // A few degrees off still count, but 100 is too far from Right and falls back to Up.
    for (const auto& [angle, direction] : {std::pair(357, Up), {93, Right}, {-90, Left}, {176, Down}, {100, Up}}) {
        object.SetLocalEulerAngles({0, angle, 0});
        EXPECT_EQ(ToDirection(object), direction) << angle;
    }
    EXPECT_EQ(ToDirection(Vector3(0)), Down);
    EXPECT_EQ(ToDirection(Vector3(-1, 0, 1)), Up);
    EXPECT_EQ(ToOpposite(Left), Right);
    EXPECT_THROW(ToOpposite(Direction(9)), ArgumentError);
}

TEST_F(Snapping, TheFirstRuleThatCoversTheAxesApplies) {
    const SnapDataContainer rules{{{.axisFlags = Axis::X, .snap = 1}, {.axisFlags = Axis(5), .snap = 2}}};
    // None is covered by any rule, so the first applies. All is covered by neither and gets
    // default data.
    EXPECT_EQ(rules.GetData(Axis::None).snap, 1);
    EXPECT_EQ(rules.GetData(Axis::Z).snap, 2);
    EXPECT_EQ(rules.GetData(Axis::All).snap, 0);
    EXPECT_TRUE(AnyContains(Flatten<int>({{1}, {}, {2, 3}}), std::vector{5, 3}));
}

} // namespace
} // namespace Quorvane::SnapSystem::Utilities
