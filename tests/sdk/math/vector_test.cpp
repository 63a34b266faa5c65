/*
 * Tests the double and float vectors: arithmetic against Eigen, normalizing, angles, slerp,
 * tolerant equality, component ranking and text output. Random input covers the general case,
 * while integer directions and extreme magnitudes bring in parallel vectors, ties, overflow and
 * underflow. The text test changes the global locale, and a scope guard puts it back.
 */
#include "sdk/math/vector.h"

#include <iomanip>
#include <locale>
#include <sstream>

#include "tests/sdk/math/oracle.h"
#include "tests/support/thrown.h"

namespace {

TEST(Vector, ArithmeticAgreesWithEigen) {
    Random random;
    for (int i = 0; i < kRandomCases; ++i) {
        const CTqVec3d a = random.Vector(), b = random.Vector(), c = random.Vector();
        const Eigen::Vector3d ea = ToEigen(a), eb = ToEigen(b), ec = ToEigen(c);
        const double s = random.Number();
        CTqVec3d chained = a;
        (((chained += b) *= s) -= c) /= 3;
        ASSERT_THAT(chained, Near(VectorFrom(((ea + eb) * s - ec) / 3)));
        ASSERT_THAT(a.Lerp(b, s), Near(VectorFrom(ea * (1 - s) + eb * s)));
        ASSERT_THAT(a.Cross(b), Near(VectorFrom(ea.cross(eb))));
        ASSERT_THAT(a.Normalized(), Near(VectorFrom(ea.normalized())));
        ASSERT_NEAR(a.TripleProduct(b, c), BlockOf({a, b, c}).determinant(), 1e-12);
        // atan2 of the cross and dot products stays accurate near 0 and a half turn, which makes
        // it a good reference for the angle.
        ASSERT_NEAR(a.AngleTo(b), std::atan2(ea.cross(eb).norm(), ea.dot(eb)), 1e-12);

        const CTqMat4d m = random.Matrix();
        // The point gets w = 1. The random matrix also has a free last column, and the resulting w
        // is dropped without dividing by it.
        const Eigen::Vector4d moved = ToEigen(m).transpose() * ea.homogeneous();
        ASSERT_THAT(a.TransformedBy(m), Near(VectorFrom(moved.head<3>())));
    }
}

TEST(Vector, FloatsAreTransformedInDouble) {
    CTqVec3f v;
    v = CTqVec3d(1, 1, 0.5);
    // x becomes 1e9 + 1 - 1e9 = 1. Floats near 1e9 lie 64 apart, so in float the 1 would be lost
    // and x would come out as 0.
    v.TransformBy({CTqMat4d::FromRows({1e9, 0, 0}, {1, 1, 0}, {0, 0, 1}), {-1e9, 0, 0}});
    EXPECT_EQ(v, CTqVec3f(1, 1, 0.5f));
}

TEST(Vector, ThrowsBareCodes) {
    CTqVec3d v(1, 2, 3);
    EXPECT_EQ(&v[2], &v.Z());
    EXPECT_EQ(ThrownBy([&] { v[3] = 0; }), ResultOutOfRange);
    EXPECT_EQ(ThrownBy([&] { v /= 0; }), ResultInvalidArgument);
    EXPECT_EQ(ThrownBy([&] { CTqVec3d().Normalized(); }), ResultInvalidArgument);
    EXPECT_EQ(ThrownBy([&] { v.AngleTo({}); }), ResultInvalidArgument);
}

template <class T>
class VectorOf : public testing::Test {};
using ElementTypes = testing::Types<double, float>;
// The empty last argument fills the macro's variadic part, which strict compilers want to see.
TYPED_TEST_SUITE(VectorOf, ElementTypes, );

TYPED_TEST(VectorOf, NormalizesEveryMagnitudeButNotZeroOrNaN) {
    using Vector = Vector3<TypeParam>;
    using Limits = std::numeric_limits<TypeParam>;
    // In the type itself, the square of the smallest size is 0 and that of the largest is
    // infinite, so a plain sum of squares would fail. Dividing by 4 lets the component -4 * size
    // just reach the largest finite value.
    for (const TypeParam size : {Limits::denorm_min(), Limits::min(), Limits::max() / 4}) {
        EXPECT_EQ(Vector(size, 0, 0).Normalized(), Vector(1, 0, 0));
        EXPECT_THAT(CTqVec3d((Vector(0, 3, -4) * size).Normalized()),
                    Within(Limits::epsilon(), CTqVec3d(0, 0.6, -0.8)));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        Vector v(1, 2, 3);
        v[i] = Limits::quiet_NaN();
        // Normalize reports by code where Normalized throws, and a zero vector stays as it was.
        EXPECT_EQ(v.Normalize(), ResultFailed);
        v.Clear();
        EXPECT_EQ(v.Normalize(), ResultFailed);
        EXPECT_EQ(v, Vector());
    }
}

TYPED_TEST(VectorOf, ParallelVectorsHaveAnAngleAndASlerp) {
    const double rounding = 16 * std::numeric_limits<TypeParam>::epsilon();
    for (const CTqVec3d& direction : IntegerVectors(4)) {
        const Vector3<TypeParam> a(direction), along(direction * 0.3), opposite(direction * -0.3);
        SCOPED_TRACE(a.ToString());
        // Near 0 and a half turn the cosine is flat: an error e in it shifts the angle by about
        // sqrt(2e). Hence the root in the limit.
        ASSERT_NEAR(a.AngleTo(a), 0, std::sqrt(rounding));
        ASSERT_NEAR(a.AngleTo(opposite), kPi, std::sqrt(rounding));
        ASSERT_EQ(a.Slerp(a, 0.25), a);
        // Exactly opposite vectors define no plane to turn in, so the start is returned whatever t
        // is.
        ASSERT_EQ(a.Slerp(opposite, 0.75), a);
        // The lengths are 1 and 0.3 times the direction's, and halfway between them is 0.65.
        ASSERT_THAT(CTqVec3d(a.Slerp(along, 0.5)), Within(rounding, direction * 0.65));
    }
}

TEST(Vector, SlerpTurnsEvenlyWhileTheLengthChangesLinearly) {
    Random random;
    for (int i = 0; i < kRandomCases; ++i) {
        const CTqVec3d a = random.Vector(), b = random.Vector();
        const double t = random.Number();
        // The reference turns the unit vector of `a` about the normal of both by t times the
        // angle, then gives it the interpolated length. As t runs from -3 to 3, that length can be
        // negative, which flips the vector.
        const Eigen::Vector3d turned = Rotation(a.Cross(b).Normalized(), a.AngleTo(b) * t) * ToEigen(a).normalized();
        ASSERT_THAT(a.Slerp(b, t), Within(1e-10, VectorFrom(turned * std::lerp(a.Length(), b.Length(), t))));
    }
    // Right angle, almost parallel, almost opposite, and a zero vector at either end: the ends
    // must be met in each case.
    const std::pair<CTqVec3d, CTqVec3d> ends[] = {{{2, 0, 0}, {2, 2, 0}},
                                                  {{1, 0, 0}, {1, 1e-9, 0}},
                                                  {{1, 0, 0}, {-1, 1e-9, 0}},
                                                  {{}, {1, 2, 3}},
                                                  {{1, 2, 3}, {}}};
    for (const auto& [a, b] : ends) {
        EXPECT_THAT(a.Slerp(b, 0), Near(a));
        EXPECT_THAT(a.Slerp(b, 1), Near(b));
    }
}

TEST(Vector, OnlyXScalesTheToleranceOfEqualsWithin) {
    // An x of 3360000 alone brings a tolerance of 1, which covers 0.5 and 0.9 despite the limit of
    // 0. The same size in y, below, brings nothing, so the limit of 0.25 decides.
    EXPECT_TRUE(CTqVec3d(-3360000, 0, 0).EqualsWithin({-3360000.5, 0, 0.9}, 0));
    EXPECT_FALSE(CTqVec3d(0, 3360000, 0).EqualsWithin({0, 3360000.5, 0}, 0.25));
    // A difference of exactly the tolerance, either way along any axis, is too much.
    for (std::size_t axis = 0; axis < 3; ++axis) {
        for (const double difference : {0.5, -0.5}) {
            CTqVec3d b;
            b[axis] = difference;
            EXPECT_TRUE(CTqVec3d().EqualsWithin(b, 0.6)) << b.ToString();
            EXPECT_FALSE(CTqVec3d().EqualsWithin(b, 0.5)) << b.ToString();
        }
    }
}

TEST(Vector, TiesGoToTheFirstLargestAndTheLastSmallest) {
    const auto indices = [](const CTqVec3d& v) {
        const auto first = v.AsArray(), last = first + 3;
        // min_element returns the first of equal elements, so searching backwards finds the last.
        // For (1,1,2) it gives index 1.
        const auto smallest = std::min_element(std::reverse_iterator(last), std::reverse_iterator(first));
        return std::pair<std::size_t, std::size_t>(&*smallest - first, std::max_element(first, last) - first);
    };
    for (const CTqVec3d& v : IntegerVectors(2)) {
        ASSERT_EQ(std::pair(v.IndexOfSmallest(), v.IndexOfLargest()), indices(v)) << v.ToString();
        ASSERT_EQ(std::pair(v.IndexOfSmallestAbs(), v.IndexOfLargestAbs()), indices(v.Abs())) << v.ToString();
    }
}

/// Writes numbers as much of Europe does, such as "100.000,5".
struct CommaDecimals : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // The character with value 3 asks for groups of three digits.
    std::string do_grouping() const override { return "\3"; }
};

/// Makes a locale the global one for its scope.
class GlobalLocale {
public:
    // std::locale::global returns the locale it replaces, so one call both installs the new one
    // and saves the old.
    explicit GlobalLocale(const std::locale& locale) : previous_(std::locale::global(locale)) {}
    // A copy would restore the old locale a second time, perhaps in the middle of another scope.
    GlobalLocale(const GlobalLocale&) = delete;
    GlobalLocale& operator=(const GlobalLocale&) = delete;
    ~GlobalLocale() { std::locale::global(previous_); }

private:
    std::locale previous_;
};

TEST(MathText, HasSixDigitsWhateverTheStreamAndTheLocaleAreSetTo) {
    // The locale owns the facet and deletes it, so the bare `new` needs no counterpart.
    const std::locale commas(std::locale::classic(), new CommaDecimals);
    // Streams made from here on start with commas, including one that ToString might create for
    // itself.
    const GlobalLocale global(commas);
    std::ostringstream text;
    text.imbue(commas);
    // Left in force, these settings would turn 0.333333 into "0,3".
    text << std::fixed << std::setprecision(1);
    WriteVec3d(text, {1.0 / 3, 1e6, -1e-5}) << ' ';
    WriteVec3f(text, {0.1f, 100000, 0.0001f}) << ' ';
    WriteQuat4d(text, {1, 2.5, -3, 4}) << ' ';
    WriteMat4d(text, {CTqMat4d(), {5, 6, 7}});
    EXPECT_EQ(text.str(),
              "[0.333333,1e+06,-1e-05] [0.1,100000,0.0001] [1,2.5,-3,4] [[1,0,0,0][0,1,0,0][0,0,1,0][5,6,7,1]]");
    EXPECT_EQ(CTqVec3d(1234.5, 0.25, -1e6).ToString(), "[1234.5,0.25,-1e+06]");
    EXPECT_EQ(CTqVec3f(1234.5f, 0.25f, -1e6f).ToString(), "[1234.5,0.25,-1e+06]");
}

}  // namespace
