/*
 * Checks the comparison that treats nearly equal numbers as equal, its ordering of triples and the
 * sorting of floats into NaN, infinite and finite. The cases sit just on either side of the limit.
 */
#include "sdk/math/tolerance.h"

#include "tests/sdk/math/samples.h"

namespace {

TEST(Tolerance, GrowsWithTheLargerMagnitudeFromAFloor) {
    // The tolerance is the larger magnitude divided by 3360000, but at least 1e-10. At 3360000 it
    // is 1: a difference of exactly 1 counts, and 0.9999999 does not. A NaN compares as equal.
    const struct {
        double a, b;
        int order;
    } cases[] = {{1, 1 + 1e-7, 0},  {1, 1 + 1e-6, -1}, {1000, 1000.0002, 0},     {-1000, -1000.0003, 1},
                 {0, 0.9e-10, 0},   {0, 1e-10, -1},    {3360000, 3359999, 1},    {3360000, 3359999.0000001, 0},
                 {kInfinity, 1, 1}, {kNaN, 1, 0},      {kInfinity, kInfinity, 0}};
    for (const auto& [a, b, order] : cases) {
        SCOPED_TRACE(testing::Message() << a << " and " << b);
        EXPECT_EQ(CompareWithTolerance(a, b), order);
        EXPECT_EQ(CompareWithTolerance(b, a), -order);
        EXPECT_EQ(DiffersWithTolerance(a, b), order != 0);
    }
    EXPECT_EQ(ToleranceFor(-6720000), 2);
}

TEST(Tolerance, TheFirstComponentThatDiffersOrdersTriples) {
    // The x of a and b differ by 1e-7, within the tolerance of about 3e-7, and y is equal, so z
    // decides: 3 < 4.
    const CTqVec3d a(1 + 1e-7, 2, 3), b(1, 2, 4), c(1, 3, 0);
    EXPECT_TRUE(LessWithTolerance(a, b));
    EXPECT_TRUE(LessWithTolerance(CTqVec3f(a), CTqVec3f(b)));
    EXPECT_FALSE(LessWithTolerance(c, b));
    EXPECT_FALSE(LessWithTolerance({1, 2, 3}, a));
}

TEST(Tolerance, ClassifiesFloats) {
    using Limits = std::numeric_limits<float>;
    const std::pair<float, int> cases[] = {{Limits::quiet_NaN(), -1}, {Limits::signaling_NaN(), -1},
                                           {Limits::infinity(), 1},   {-Limits::infinity(), 1},
                                           {Limits::max(), 0},        {Limits::denorm_min(), 0}};
    for (const auto& [x, kind] : cases) EXPECT_EQ(ClassifyFloat(x), kind) << x;
}

}  // namespace
