/*
 * Converts rotations between quaternions, axis and angle, pairs of directions and matrices, and
 * multiplies and interpolates them. The work is done on a vector part and a scalar part, split by
 * VectorPart and joined by FromParts, so that the cross and dot products of the vector class can
 * serve.
 */
#include "sdk/math/quaternion.h"

#include <ostream>
#include <type_traits>

#include "sdk/math/list_text.h"
#include "sdk/math/tolerance.h"

static_assert(std::is_trivially_copyable_v<CTqQuat4d> && sizeof(CTqQuat4d) == sizeof(double[4]));

namespace {

constexpr CTqQuat4d kIdentity;

/// A smaller trace belongs to almost a half turn, and is too much rounding noise to divide by.
constexpr double kSmallestSafeTrace = 1e-4;

CTqQuat4d FromParts(const CTqVec3d& v, double w) { return {v.X(), v.Y(), v.Z(), w}; }

CTqVec3d VectorPart(const CTqQuat4d& q) { return {q.X(), q.Y(), q.Z()}; }

// Crossing with the coordinate axis that the direction leans on least keeps the product well away
// from zero. For (1,0,0) that is Z, and the result is (0,-1,0).
CTqVec3d PerpendicularTo(const CTqVec3d& direction) {
    CTqVec3d axis;
    axis[direction.IndexOfSmallestAbs()] = 1;
    return direction.Cross(axis).Normalized();
}

}  // namespace

CTqQuat4d::CTqQuat4d(const CTqVec3d& axis, double angle)
    : CTqQuat4d(FromParts(axis * std::sin(angle / 2), std::cos(angle / 2))) {}

CTqQuat4d::CTqQuat4d(const CTqVec3d& from, const CTqVec3d& to) {
    const CTqVec3d a = from.Normalized();
    const CTqVec3d sum = a + to.Normalized();
    // Between unit vectors, the length of the sum is nearly the angle in radians by which they
    // miss being opposite, so it can be held against kParallelAngle. Below that the cross product
    // gives no usable axis.
    if (sum.Length() < CTqVec3d::kParallelAngle) {
        *this = FromParts(PerpendicularTo(a), 0);
    } else {
        // This is (a x b, 1 + a . b), in a form that keeps its digits when the two are almost opposite.
        *this = FromParts(a.Cross(sum), sum.LengthSquared() / 2).Normalized();
    }
}

const CTqQuat4d& CTqQuat4d::Identity() { return kIdentity; }

// The sum of the diagonal and 1 is 4w² for a rotation, and each skew component is 4w times a
// vector component. A half turn has w = 0, so the second branch starts from the largest component
// instead: diag(1,-1,-1) gives root 2 and the quaternion (1,0,0,0).
void CTqQuat4d::SetFromMatrix(const CTqMat4d& rotation) {
    const CTqMat4d& m = rotation;
    const CTqVec3d skew(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]);
    const double trace = m[0][0] + 1 + m[1][1] + m[2][2];
    if (trace > kSmallestSafeTrace) {
        const double root = std::sqrt(trace);
        *this = FromParts(skew * (0.5 / root), 0.5 * root);
        return;
    }

    // With so small a trace, the largest diagonal element gives a root above 1.
    const std::size_t i = CTqVec3d(m[0][0], m[1][1], m[2][2]).IndexOfLargest(), j = (i + 1) % 3, k = (i + 2) % 3;
    const double root = std::sqrt(1 + m[i][i] - m[j][j] - m[k][k]), factor = 0.5 / root;
    q_[i] = 0.5 * root;
    q_[j] = (m[i][j] + m[j][i]) * factor;
    q_[k] = (m[i][k] + m[k][i]) * factor;
    W() = skew[i] * factor;
}

// Dividing by the squared norm makes scaling harmless: (0,0,2,2) has n = 8 and f = 0.25, and its
// first row is (0,1,0), a quarter turn from X to Y.
CTqMat4d CTqQuat4d::ToMatrix() const {
    const auto [x, y, z, w] = q_;
    const double n = NormSquared(), f = n > 0 ? 2 / n : 0;
    return CTqMat4d::FromRows({1 - (y * y + z * z) * f, (x * y + z * w) * f, (x * z - y * w) * f},
                              {(x * y - z * w) * f, 1 - (x * x + z * z) * f, (y * z + x * w) * f},
                              {(x * z + y * w) * f, (y * z - x * w) * f, 1 - (x * x + y * y) * f});
}

// The right factor turns first, unlike in the matrix product: a.Multiply(b) has the matrix
// b.ToMatrix() * a.ToMatrix().
CTqQuat4d CTqQuat4d::Multiply(const CTqQuat4d& b) const {
    const CTqVec3d u = VectorPart(*this), v = VectorPart(b);
    return FromParts(u.Cross(v) + u * b.W() + v * W(), W() * b.W() - u.Dot(v));
}

CTqQuat4d CTqQuat4d::MultiplyVector(const CTqVec3d& v) const { return Multiply(FromParts(v, 0)); }

CTqQuat4d CTqQuat4d::Slerp(const CTqQuat4d& b, double t) const {
    const double cosine = Dot(b) / std::sqrt(NormSquared() * b.NormSquared());
    // Negated so that the NaN from a zero norm also returns here. Past this line the angle is not
    // zero, and neither is the sine divided by below.
    if (!(std::abs(cosine) < 1)) return *this;
    const CTqQuat4d nearer = cosine < 0 ? b.Negated() : b;
    const double angle = std::acos(std::abs(cosine));
    return (*this * std::sin((1 - t) * angle) + nearer * std::sin(t * angle)) / std::sin(angle);
}

bool CTqQuat4d::EqualsWithin(const CTqQuat4d& b, double tolerance) const { return AllWithin(q_, b.q_, tolerance); }

std::ostream& WriteQuat4d(std::ostream& stream, const CTqQuat4d& q) {
    return stream << ListText({q.X(), q.Y(), q.Z(), q.W()});
}
