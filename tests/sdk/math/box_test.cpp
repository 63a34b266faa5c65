/*
 * Compares the box with Eigen's AlignedBox3d on random points, then settles by hand what random
 * points hardly ever meet. Each random round grows the box, queries it and only then transforms
 * it, so the last two checks see the refitted corners. Contact at the max faces and the box
 * without points have their own tests.
 */
#include "sdk/math/box.h"

#include "tests/sdk/math/oracle.h"
#include "tests/support/thrown.h"

namespace {

TEST(Box, AgreesWithEigen) {
    Random random;
    for (int i = 0; i < kRandomCases; ++i) {
        const CTqVec3d p = random.Vector(), q = random.Vector(), r = random.Vector(), probe = random.Vector();
        CTqBox3d box(p, q);
        box.Add(r);
        Eigen::AlignedBox3d expected(ToEigen(p));
        expected.extend(ToEigen(q)).extend(ToEigen(r));
        ASSERT_THAT(box.Centre(), Near(VectorFrom(expected.center())));
        ASSERT_THAT(box.Size(), Near(VectorFrom(expected.sizes())));
        ASSERT_EQ(box.Contains(probe), expected.contains(ToEigen(probe)));
        ASSERT_NEAR(box.DistanceTo(probe), expected.exteriorDistance(ToEigen(probe)), 1e-12);
        // On each axis the farther face lies at the distance from the centre plus half the size,
        // so the three sums form the vector to the farthest corner.
        ASSERT_NEAR(box.FarthestDistance(probe), ((probe - box.Centre()).Abs() + box.Size() / 2).Length(), 1e-12);

        const CTqMat4d m = random.Affine();
        box.TransformBy(m);
        expected.transform(Eigen::Affine3d(ToEigen(m).transpose()));
        ASSERT_THAT(box.Min(), Near(VectorFrom(expected.min())));
        ASSERT_THAT(box.Max(), Near(VectorFrom(expected.max())));
    }
}

TEST(Box, IsOpenOnTheMaxSide) {
    const CTqBox3d box({0, 0, 0}, {1, 1, 1});
    EXPECT_TRUE(box.Contains({0, 0, 0}));
    for (const CTqVec3d& step : {CTqVec3d(1, 0, 0), CTqVec3d(0, 1, 0), CTqVec3d(0, 0, 1)}) {
        // The x step gives a box from (1,0,0) to (2,1,1), which shares just the face x = 1;
        // starting at 0.9 instead makes the two overlap.
        const CTqBox3d touching(step, box.Max() + step);
        EXPECT_FALSE(box.Contains(step));
        EXPECT_FALSE(box.Overlaps(touching));
        EXPECT_FALSE(touching.Overlaps(box));
        EXPECT_TRUE(box.Overlaps({step * 0.9, box.Max() + step}));
    }
}

TEST(Box, StaysEmptyUntilItHasAPoint) {
    const CTqBox3d full({-1, -1, -1}, {1, 1, 1});
    CTqBox3d box;
    box.TransformBy({CTqMat4d(), {1, 2, 3}});
    const ResultCode thrown[] = {
        ThrownBy([&] { box.Min(); }),
        ThrownBy([&] { box.Max(); }),
        ThrownBy([&] { box.Centre(); }),
        ThrownBy([&] { box.Size(); }),
        ThrownBy([&] { box.Contains({}); }),
        ThrownBy([&] { box.Overlaps(full); }),
        ThrownBy([&] { full.Overlaps(box); }),
        ThrownBy([&] { box.DistanceTo({}); }),
        ThrownBy([&] { box.FarthestDistance({}); }),
    };
    EXPECT_THAT(thrown, testing::Each(ResultFailed));

    // A corner that started at zero would show here: 4 could not become the minimum, nor -5 the
    // maximum.
    box.Add({4, -5, 6});
    EXPECT_EQ(box.Min(), CTqVec3d(4, -5, 6));
    EXPECT_EQ(box.Max(), CTqVec3d(4, -5, 6));
}

}  // namespace
