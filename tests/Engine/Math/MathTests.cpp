/*
 * Checks rotations against known directions and angles, and number casts at the edges of their
 * target types.
 */
#include "Engine/Math/Geometry.h"

#include <gtest/gtest.h>

namespace Quorvane {
namespace {

TEST(Math, EulerAnglesComeBackFromARotation) {
    // Angles are compared as plain numbers, so 350 must not come back as -10. At 90 about x, the
    // turns about y and z share one axis, and the expected answer puts it all into y.
    for (const Vector3 angles : {Vector3(0), Vector3(30, 200, 350), Vector3(300, 90, 10), Vector3(90, 45, 0)})
        EXPECT_LT(glm::distance(ToEulerAngles(FromEulerAngles(angles)), angles), 0.05f) << angles.x;
}

TEST(Math, AQuarterTurnAboutYLooksRight) {
    EXPECT_LT(glm::distance(FromEulerAngles({0, 90, 0}) * Directions::Forward, Directions::Right), 1e-6f);
    for (const Vector3 direction : {Directions::Right, Directions::Back, Directions::Down})
        EXPECT_LT(glm::distance(LookRotation(direction) * Directions::Forward, direction), 1e-6f);
}

TEST(Math, CastsSaturate) {
    EXPECT_EQ(SaturatingCast<int>(1e300), std::numeric_limits<int>::max());
    // The largest 64-bit integer is about 9.22e18, just below this value.
    EXPECT_EQ(SaturatingCast<std::int64_t>(9.3e18), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(SaturatingCast<unsigned>(-1.5), 0u);
    EXPECT_EQ(SaturatingCast<int>(std::nan("")), 0);
    EXPECT_EQ(SaturatingCast<int>(-2.9), -2);
}

} // namespace
} // namespace Quorvane
