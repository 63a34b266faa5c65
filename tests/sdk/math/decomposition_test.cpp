/*
 * Checks that splitting an affine matrix into scale, shear, rotation and translation loses nothing
 * and picks the expected answer where several would do. Recomposed multiplies the parts back
 * together, and the tests with random, zero and gimbal-locked rows compare its product with the
 * input. Recomposing cannot tell equivalent answers apart, so a table fixes the choice.
 */
#include "sdk/math/matrix.h"
#include "tests/sdk/math/oracle.h"

namespace {

CTqMat4d Recomposed(const CTqMat4d& m) {
    MatrixDecomposition parts;
    EXPECT_EQ(m.Decompose(parts), 1);
    // Points are rows, so the leftmost factor acts first: scale, then shear, then rotation.
    // shear[0] adds a share of axis 1 to row 2, while shear[1] and shear[2] add shares of axes 1
    // and 2 to row 3.
    const CTqMat4d shear({1, 0, 0}, {parts.shear[0], 1, 0}, {parts.shear[1], parts.shear[2], 1});
    return {m.ScaleMatrix() * shear * m.RotationMatrix(), parts.translation};
}

TEST(Decomposition, AgreesWithEigensQrAndRecomposes) {
    Random random;
    for (int i = 0; i < kRandomCases; ++i) {
        const CTqMat4d m = random.Affine();
        // With the rows of m as columns, R's diagonal holds what is left of each row's length once
        // the directions of the earlier rows are taken out. Its signs depend on the Householder
        // steps, hence the absolute values.
        Eigen::Vector3d scale = BlockOf(m).transpose().householderQr().matrixQR().diagonal().cwiseAbs();
        // A rotation cannot mirror, so a negative determinant needs a negative scale, and X is the
        // one that carries it.
        if (BlockOf(m).determinant() < 0) scale.x() *= -1;
        ASSERT_THAT(m.GetScale(), Near(VectorFrom(scale)));
        ASSERT_THAT(Recomposed(m), Within(1e-10, m));
    }
}

TEST(Decomposition, RecomposesIndependentRowsWhereverTheZeroRowsAre) {
    std::vector<CTqVec3d> rows = IntegerVectors(1);
    rows.insert(rows.end(), {{}, {0, 0, 49}, {0.3, -1.7, 2.9}, {1e-4, 1, 0}});
    for (const CTqVec3d& a : rows) {
        for (const CTqVec3d& b : rows) {
            for (const CTqVec3d& c : rows) {
                const int given = (a != CTqVec3d()) + (b != CTqVec3d()) + (c != CTqVec3d());
                if (given == 3 && std::abs(a.TripleProduct(b, c)) < 0.01) continue;
                // Products with the zero row vanish, so the sum is the cross product of the two
                // given rows, wherever they stand.
                if (given == 2 && (a.Cross(b) + b.Cross(c) + c.Cross(a)).Length() < 0.01) continue;
                const CTqMat4d m({a, b, c}, {5, 6, 7});
                ASSERT_THAT(Recomposed(m), Within(1e-10, m));
            }
        }
    }
}

TEST(Decomposition, RecomposesAtAndNearGimbalLock) {
    Random random;
    for (const double shortfall : {0.0, 1e-15, 1e-14, 1e-12, 1e-8}) {
        for (int i = 0; i < kRandomCases; ++i) {
            const CTqMat4d shear({1, 0, 0}, {random.Number(), 1, 0}, {random.Number(), random.Number(), 1});
            const double aboutY = (i % 2 ? 1 : -1) * (kPi / 2 - shortfall);
            const CTqMat4d tilt(random.Vector(), kOrderXYZ);
            // The detour through `tilt` leaves the rounding noise that a matrix out of a hierarchy has.
            const CTqMat4d m =
                shear * CTqMat4d(random.Number(), aboutY, random.Number(), kOrderZYX) * tilt * tilt.Transposed3x3();
            ASSERT_THAT(Recomposed(m), Within(1e-10, m)) << shortfall;
        }
    }
}

TEST(Decomposition, ChoosesAmongEquivalentAnswers) {
    const double quarter = kPi / 2;
    // For example, diag(1,2,-3) mirrors: the scale becomes (-1,2,3), and a half turn about Y
    // negates x and z, which gives back 1, 2 and -3. In the third case the last row is 4 * (0.25 *
    // (0,1,0) + (0,0,1)) = (0,1,4).
    const struct {
        CTqMat4d matrix;
        CTqVec3d scale, shear;
        CTqMat4d rotation;
    } cases[] = {
        {{{1, 0, 0}, {0, 2, 0}, {0, 0, -3}}, {-1, 2, 3}, {}, {0, kPi, 0, kOrderZYX}},
        {{{-1, 0, 0}, {1, 1, 0}, {0, 0, 1}}, {-1, 1, 1}, {1, 0, 0}, {}},
        {{{}, {0, 2, 0}, {0, 1, 4}}, {0, 2, 4}, {0, 0, 0.25}, {}},
        {{{2, 0, 0}, {}, {1, 0, 4}}, {2, 0, 4}, {0, 0.25, 0}, {}},
        {{{2, 0, 0}, {1, 4, 0}, {}}, {-2, 4, 0}, {-0.25, 0, 0}, {0, kPi, 0, kOrderZYX}},
        {{{5, 0, 0}, {}, {}}, {5, 0, 0}, {}, {}},
        {{{0, 5, 0}, {}, {}}, {5, 0, 0}, {}, {0, 0, -quarter, kOrderZYX}},
        {{{0, -5, 0}, {}, {}}, {5, 0, 0}, {}, {0, 0, quarter, kOrderZYX}},
        {{{}, {0, 5, 0}, {}}, {0, 5, 0}, {}, {}},
        {{{}, {0, 0, 5}, {}}, {0, 5, 0}, {}, {-quarter, 0, 0, kOrderZYX}},
        {{{}, {}, {0, 0, 5}}, {0, 0, 5}, {}, {}},
        {{{}, {}, {0, 5, 0}}, {0, 0, 5}, {}, {quarter, 0, 0, kOrderZYX}},
        {{CTqVec3d(), CTqVec3d(), CTqVec3d()}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.matrix));
        EXPECT_EQ(c.matrix.GetScale(), c.scale);
        EXPECT_EQ(c.matrix.GetShear(), c.shear);
        EXPECT_THAT(c.matrix.RotationMatrix(), Near(c.rotation));
    }
    // The second row is twice the first, so nothing of it is left to scale and its shear becomes
    // infinite.
    EXPECT_EQ(CTqMat4d::FromRows({1, 0, 0}, {2, 0, 0}, {0, 0, 1}).GetShear().X(), kInfinity);
}

TEST(Decomposition, RefusesWhatIsNotAffineAndClearsTheParts) {
    // The last column must be exactly 0, 0, 0, 1; even -1e-300 is refused.
    for (const auto& [row, value] : {std::pair(0, 1.0), {1, -1e-300}, {2, kNaN}, {3, 0.0}}) {
        CTqMat4d m = Random().Affine();
        MatrixDecomposition parts;
        ASSERT_EQ(m.Decompose(parts), 1);
        m.SetElement(row, 3, value);
        EXPECT_EQ(m.Decompose(parts), 0);
        EXPECT_THAT((std::array{parts.scale, parts.shear, parts.angles, parts.translation}), testing::Each(CTqVec3d()));
    }
}

}  // namespace
