/*
 * Checks quaternion algebra and conversions against Eigen, then goes through the input where a
 * formula can break down: half turns, opposite directions, zero quaternions and zero vectors. A
 * quaternion and its negative mean the same rotation, so the tests either keep to angles where the
 * sign is settled, accept both signs, or compare the rotated vector instead.
 */
#include "sdk/math/quaternion.h"

#include "tests/sdk/math/oracle.h"
#include "tests/support/thrown.h"

namespace {

TEST(Quaternion, AlgebraAgreesWithEigen) {
    Random random;
    for (int i = 0; i < kRandomCases; ++i) {
        const CTqQuat4d a = random.Quaternion(), b = random.Quaternion();
        const Eigen::Quaterniond ea = ToEigen(a), eb = ToEigen(b);
        const CTqVec3d v = random.Vector();
        const double t = random.Number();
        ASSERT_THAT(a * t - b / 3, Near(QuaternionFrom(Eigen::Quaterniond(ea.coeffs() * t - eb.coeffs() / 3))));
        ASSERT_THAT(a.Multiply(b), Near(QuaternionFrom(ea * eb)));
        ASSERT_THAT(a.MultiplyVector(v), Near(QuaternionFrom(ea * Eigen::Quaterniond(0, v.X(), v.Y(), v.Z()))));
        // t runs from -3 to 3, so this covers going beyond both ends as well.
        ASSERT_THAT(a.Normalized().Slerp(b.Normalized(), t),
                    Near(QuaternionFrom(ea.normalized().slerp(t, eb.normalized()))));
    }
}

TEST(Quaternion, ConversionsAgreeWithEigen) {
    Random random;
    for (int i = 0; i < kRandomCases; ++i) {
        const CTqVec3d from = random.Vector(), to = random.Vector(), axis = from.Normalized();
        const double angle = random.Number();
        ASSERT_THAT(CTqQuat4d(from, to),
                    Near(QuaternionFrom(Eigen::Quaterniond().setFromTwoVectors(ToEigen(from), ToEigen(to)))));

        const CTqQuat4d q(axis, angle);
        const Eigen::Matrix3d rotation = Rotation(axis, angle);
        ASSERT_THAT(q, Near(QuaternionFrom(Eigen::Quaterniond(Eigen::AngleAxisd(angle, ToEigen(axis))))));
        // The angle stays within 3, less than a half turn, so w is positive and the sign is
        // settled. The random rest shows that nothing outside the block is read.
        ASSERT_THAT(WithBlock(rotation, random.Matrix()).ToQuaternion(), Near(q));
        // ToMatrix builds a matrix for row points while the constructor reads one for column
        // points, so the round trip gives the inverse rotation.
        ASSERT_THAT(CTqQuat4d(q.ToMatrix()), Near(q.Conjugated()));

        const CTqMat4d m = random.Matrix();
        // The factor 5 must cancel, since a quaternion's length plays no part in the rotation.
        ASSERT_THAT(m.RotatedBy(q * 5), Near(m * WithBlock(rotation.transpose())));
    }
}

TEST(Quaternion, ReadsHalfTurnsAndTheirNeighboursFromAMatrix) {
    for (const CTqVec3d& direction : IntegerVectors(4)) {
        for (const double shortfall : {0.0, 1e-8, 1e-5, 0.009, 0.011}) {
            const CTqVec3d axis = direction.Normalized();
            const CTqQuat4d expected(axis, kPi - shortfall), q(WithBlock(Rotation(axis, kPi - shortfall)));
            // At a half turn w is 0 and rounding may tip it either way, so both signs are right.
            ASSERT_THAT(q, testing::AnyOf(Within(2e-11, expected), Within(2e-11, expected.Negated())));
        }
    }
}

TEST(Quaternion, TurnsOntoOppositeAndAlmostOppositeDirections) {
    for (const CTqVec3d& from : IntegerVectors(3)) {
        for (const double factor : {-1.0, -3.0, -0.3, 2.0}) {
            for (const double nudge : {0.0, 1e-15, 1e-14, 1e-12, 1e-8}) {
                // Negative factors give opposite directions, and the nudge moves them slightly off
                // the line. The factor 2 covers the same for equal directions.
                const CTqVec3d to = from * factor + CTqVec3d(1, 2, 3) * nudge;
                const CTqQuat4d q(from, to);
                ASSERT_NEAR(q.Norm(), 1, 1e-12);
                // The axis of a half turn between opposite vectors is a free choice, so the test
                // looks at where the vector ends up, not at the quaternion.
                ASSERT_THAT(from.Normalized().TransformedBy(q.ToMatrix()), Near(to.Normalized()));
            }
        }
    }
}

TEST(Quaternion, HasStatedAnswersForDegenerateInput) {
    const CTqQuat4d q(1, 2, 3, 4), zero(0, 0, 0, 0);
    for (const CTqQuat4d& b : {q, q.Negated(), zero}) EXPECT_EQ(q.Slerp(b, 0.5), q);
    // Only a negative dot product turns the far end round; at exactly 0 it stays as given.
    EXPECT_THAT(CTqQuat4d().Slerp({1, 0, 0, 0}, 0.5), Near(CTqQuat4d(std::sqrt(0.5), 0, 0, std::sqrt(0.5))));
    // The zero quaternion has no direction: its matrix is the identity, while normalizing it
    // yields NaN without throwing.
    EXPECT_THAT(zero.ToMatrix(), Near(CTqMat4d()));
    EXPECT_TRUE(std::isnan(zero.Normalized().W()));
    EXPECT_EQ(CTqQuat4d({1, 0, 0}, {2, 0, 0}), CTqQuat4d::Identity());
    // diag(1,-1,-1) is a half turn about X, which makes w exactly 0.
    EXPECT_EQ(CTqMat4d::FromRows({1, 0, 0}, {0, -1, 0}, {0, 0, -1}).ToQuaternion(), CTqQuat4d(1, 0, 0, 0));
    EXPECT_EQ(ThrownBy([] { CTqQuat4d({1, 0, 0}, CTqVec3d()); }), ResultInvalidArgument);
    EXPECT_EQ(q[3], 4);
    EXPECT_THAT([&] { return q[4]; }, ThrowsOutOfRangeObject());
}

}  // namespace
