/*
 * Tests the 4x4 matrix from element layout up to inverses, Euler angles and comparison. Layout and
 * comparison use a matrix of the numbers 1 to 16, while algebra and rotations are checked against
 * Eigen on random input. A fake host object stands in for a matrix read through the plug-in
 * interface, so that a failing read can be tried as well.
 */
#include "sdk/math/matrix.h"

#include <numeric>
#include <string_view>

#include "sdk/wrap/matrix.h"
#include "tests/sdk/math/oracle.h"

namespace {

// All elements differ, so a swapped pair cannot go unnoticed.
constexpr CTqMat4d kCounting(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
constexpr std::string_view kAxesOfOrder[] = {"XYZ", "XZY", "YXZ", "YZX", "ZXY", "ZYX"};

// Gives the index of the axis that an order turns about at a step. Order 3 is "YZX", so its step 0
// gives 1, for Y.
std::size_t AxisAt(int order, std::size_t step) { return std::string_view("XYZ").find(kAxesOfOrder[order][step]); }

TEST(Matrix, PutsEveryElementInItsPlace) {
    EXPECT_EQ(kCounting[1][2], 7);
    const double rows[4][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    EXPECT_EQ(CTqMat4d(rows), kCounting);
    EXPECT_EQ(kCounting.Transposed3x3(), CTqMat4d(1, 5, 9, 4, 2, 6, 10, 8, 3, 7, 11, 12, 13, 14, 15, 16));

    double columns[3][3];
    kCounting.Get3x3Transposed(columns);
    EXPECT_THAT(columns[0], testing::ElementsAre(1, 5, 9));
    // Unlike the 4x4 array above, a 3x3 array is taken as columns, so the transposed block comes
    // back the right way round.
    EXPECT_EQ(CTqMat4d(columns), CTqMat4d(1, 2, 3, 0, 5, 6, 7, 0, 9, 10, 11, 0, 0, 0, 0, 1));

    CTqMat4d m = CTqMat4d::StaticIdentity();
    m.Set(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_EQ(m, kCounting);
    m.Set3x3(-1, -2, -3, -4, -5, -6, -7, -8, -9);
    m.SetElement(1, 3, 0);
    // The new translation replaces just the first three elements of the last row; the last column,
    // 4, 0, 12 and 16, is carried over.
    EXPECT_EQ(CTqMat4d(m, {20, 21, 22}), CTqMat4d(-1, -2, -3, 4, -4, -5, -6, 0, -7, -8, -9, 12, 20, 21, 22, 16));
}

TEST(Matrix, ThrowsAResultObjectForABadIndex) {
    CTqMat4d m;
    EXPECT_THAT([&] { return m[4]; }, ThrowsOutOfRangeObject());
    EXPECT_THAT([&] { m.SetElement(4, 0, 1); }, ThrowsOutOfRangeObject());
    EXPECT_THAT([&] { m.SetElement(0, -1, 1); }, ThrowsOutOfRangeObject());
}

/// Writes the numbers 1 to 16, whatever it then answers.
struct FakeHostMatrix : HostInterface {
    // The base is initialised before `slots` and takes just its address. The member's own
    // initialiser then zeroes the table, so the entries can be set no earlier than in the body.
    explicit FakeHostMatrix(ResultCode readAnswer) : HostInterface{&slots.base}, answer(readAnswer) {
        slots.base.QueryInterface = [](HostObject self, const Guid*, HostObject* found) {
            *found = self;
            return ResultOk;
        };
        // The object is a local of the test, so releasing it must not destroy anything.
        slots.base.Release = [](HostObject) { return 1u; };
        slots.Read4x4 = [](HostObject self, double* elements) {
            std::iota(elements, elements + 16, 1);
            return static_cast<FakeHostMatrix*>(self)->answer;
        };
    }

    vt_ITqMatrix slots{};
    ResultCode answer;
};

TEST(Matrix, IsTheIdentityWhenTheHostGivesNone) {
    FakeHostMatrix working(ResultOk), failing(ResultFailed);
    EXPECT_EQ(CTqMat4d(CTqUser_Matrix(&working)), kCounting);
    // The failing host has already written its 16 numbers by the time it reports failure, and none
    // of them may show in the result.
    EXPECT_EQ(CTqMat4d(CTqUser_Matrix(&failing)), CTqMat4d());
    EXPECT_EQ(CTqMat4d(CTqUser_Matrix()), CTqMat4d());
}

TEST(Matrix, AlgebraAgreesWithEigen) {
    Random random;
    for (int i = 0; i < kRandomCases; ++i) {
        CTqMat4d a = random.Matrix();
        const CTqMat4d b = random.Matrix();
        const Eigen::Matrix4d ea = ToEigen(a);
        ASSERT_THAT(a * b, Near(MatrixFrom(ea * ToEigen(b))));
        ASSERT_NEAR(a.Determinant(), ea.determinant(), 1e-12);
        // A nearly singular matrix has an inverse with large elements, so this comparison is
        // relative to their size.
        ASSERT_TRUE(ToEigen(a.Inverse()).isApprox(ea.inverse(), 1e-10));
        // Here the target is also the right operand, so elements overwritten too early would spoil
        // the product.
        ASSERT_THAT(a *= a, Near(MatrixFrom(ea * ea)));

        // The quaternion is not of unit length, yet its matrix has to be a pure rotation for the
        // rigid inverse to match the full one.
        const CTqMat4d rigid(CTqMat4d(random.Quaternion()), random.Vector());
        ASSERT_THAT(CTqMat4d::RigidInverseOf(rigid), Near(MatrixFrom(ToEigen(rigid).inverse())));
    }
}

TEST(Matrix, OnlyADeterminantOfExactlyZeroGivesTheIdentityAsInverse) {
    // The rows of kCounting are evenly spaced and thus dependent, and its small integers make the
    // determinant exactly 0. A determinant of 1e-100 is still inverted, and a NaN one, being
    // unequal to 0, lets NaN through.
    EXPECT_THAT(kCounting.Inverse(), Near(CTqMat4d()));
    EXPECT_DOUBLE_EQ(CTqMat4d::FromRows({1e-100, 0, 0}, {0, 1, 0}, {0, 0, 1}).Inverse()[0][0], 1e100);
    EXPECT_TRUE(std::isnan(CTqMat4d(CTqMat4d(), {kNaN, 0, 0}).Inverse()[0][0]));
}

TEST(Matrix, RotationsAgreeWithEigenAndTouchOnlyTheBlock) {
    Random random;
    for (int i = 0; i < kRandomCases; ++i) {
        const int order = i % 6;
        const CTqVec3d angles = random.Vector();
        CTqMat4d m = random.Matrix();
        Eigen::Matrix3d block = BlockOf(m);
        for (std::size_t step = 0; step < 3; ++step) {
            CTqVec3d axis;
            axis[AxisAt(order, step)] = 1;
            // The angles are stored by axis, not by step; the dot product with the unit axis picks
            // the one that belongs to this step.
            block = Rotation(axis, angles.Dot(axis)) * block;
        }
        const CTqMat4d expected = WithBlock(block, m);
        // SetRotation turns the block that is already there, which is why `expected` starts from
        // it. SetAxisAngle below replaces the block instead.
        ASSERT_EQ(m.SetRotation(angles.X(), angles.Y(), angles.Z(), order), ResultOk);
        ASSERT_THAT(m, Near(expected));

        const CTqVec3d axis = random.Vector().Normalized();
        m.SetAxisAngle(axis, angles.X());
        ASSERT_THAT(m, Near(WithBlock(Rotation(axis, angles.X()), expected)));
    }
}

TEST(Matrix, ToAnglesOfTheTransposeGivesTheAnglesInTheirSequence) {
    Random random;
    for (int order = kOrderXYZ; order <= kOrderZYX; ++order) {
        // With the middle angle at a quarter turn the outer two turn about the same line, so many
        // pairs would do; the expected answer puts everything in the first and 0 in the last.
        std::vector<CTqVec3d> cases = {{}, {0.7, kPi / 2, 0}, {0.7, -kPi / 2, 0}};
        // Halving keeps the middle angle within 1.5, short of a quarter turn at about 1.571, so
        // that the answer is unique.
        for (int i = 0; i < 100; ++i) cases.push_back({random.Number(), random.Number() / 2, random.Number()});
        for (const CTqVec3d& inSequence : cases) {
            CTqVec3d angles;
            // For order "YZX" the sequence (a, b, c) is stored as (c, a, b).
            for (std::size_t step = 0; step < 3; ++step) angles[AxisAt(order, step)] = inSequence[step];
            ASSERT_THAT(CTqMat4d(angles, order).Transposed3x3().ToAngles(order), Near(inSequence)) << order;
        }
    }
}

TEST(Matrix, AnUnknownOrderRotatesNothingAndReadsAsTheFirst) {
    for (const int order : {-1, 6}) {
        CTqMat4d m = kCounting;
        EXPECT_EQ(m.RotateByAngles({1, 2, 3}, order), ResultFailed);
        EXPECT_EQ(m, kCounting);
        EXPECT_EQ(m.ToAngles(order), m.ToAngles(kOrderXYZ));
    }
}

TEST(Matrix, EqualityIsRelativeWhereEqualsWithinIsAbsolute) {
    CTqMat4d m = kCounting;
    EXPECT_TRUE(m.EqualsWithin(kCounting, 0));
    m[3][3] = 16 + 1e-6;
    EXPECT_TRUE(m == kCounting);
    EXPECT_FALSE(m.EqualsWithin(kCounting, 1e-7));
    m[3][3] = 16.5;
    EXPECT_TRUE(m != kCounting);
    // The sign of the limit is ignored, and a difference equal to the limit still passes.
    EXPECT_TRUE(m.EqualsWithin(kCounting, -0.5));
    m[3][3] = kNaN;
    // The tolerant comparison finds no difference against a NaN, so == holds, whereas EqualsWithin
    // rejects it.
    EXPECT_TRUE(m == kCounting);
    EXPECT_FALSE(m.EqualsWithin(kCounting, 1));
}

}  // namespace
