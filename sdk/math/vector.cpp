/*
 * Holds the longer vector operations, which rest on Normalize: it reports a missing direction as a
 * code, Normalized turns that into an exception, and Slerp falls back to Lerp.
 */
#include "sdk/math/vector.h"

#include <algorithm>
#include <ostream>
#include <type_traits>

#include "sdk/math/list_text.h"
#include "sdk/math/matrix.h"

static_assert(std::is_trivially_copyable_v<CTqVec3d> && sizeof(CTqVec3d) == sizeof(double[3]));
static_assert(std::is_trivially_copyable_v<CTqVec3f> && sizeof(CTqVec3f) == sizeof(float[3]));

template <std::floating_point T>
Vector3<T> Vector3<T>::Slerp(const Vector3& b, T t) const {
    Vector3 from = *this, to = b;
    if (Failed(from.Normalize()) || Failed(to.Normalize())) return Lerp(b, t);

    const Vector3 normal = from.Cross(to);
    const double sine = normal.Length(), cosine = from.Dot(to);
    // Parallel vectors differ in length alone, so a straight blend is enough.
    if (sine < kParallelAngle) return cosine > 0 ? Lerp(b, t) : *this;

    // The arc cosine alone would lose half the digits of a small angle.
    const double angle = std::atan2(sine, cosine) * t;
    // This is the part of the target direction at right angles to the start. From (2,0,0) to
    // (0,4,0) with t = 0.5 it is Y, and the result has length 3 at 45 degrees.
    Vector3 sideways = normal.Cross(from);
    sideways.Normalize();
    const Vector3 direction = from * static_cast<T>(std::cos(angle)) + sideways * static_cast<T>(std::sin(angle));
    return direction * std::lerp(Length(), b.Length(), t);
}

template <std::floating_point T>
ResultCode Vector3<T>::Normalize() {
    const T largest = std::abs(v_[IndexOfLargestAbs()]);
    // NaN needs its own tests, because the search for the largest can pass over it: (1,NaN,2)
    // yields 2. Checking before the division leaves a failed vector untouched.
    if (largest == 0 || std::isnan(X()) || std::isnan(Y()) || std::isnan(Z())) return ResultFailed;

    // Scaling first keeps the squares in range. It divides, because the reciprocal of a denormal overflows.
    for (T& component : v_) component /= largest;
    // (3e200,4e200,0) is (0.75,1,0) by now, with length 1.25, and ends as (0.6,0.8,0).
    const double factor = 1.0 / Length();
    for (T& component : v_) component = static_cast<T>(component * factor);
    return ResultOk;
}

template <std::floating_point T>
Vector3<T> Vector3<T>::Normalized() const {
    Vector3 unit = *this;
    ThrowCodeIfFailed(unit.Normalize(), ResultInvalidArgument);
    return unit;
}

template <std::floating_point T>
T Vector3<T>::AngleTo(const Vector3& b) const {
    // Rounding can push the dot product just past 1, where the arc cosine is NaN.
    return std::acos(std::clamp<T>(Normalized().Dot(b.Normalized()), -1, 1));
}

template <std::floating_point T>
bool Vector3<T>::EqualsWithin(const Vector3& b, T tolerance) const {
    // With x = 3360 the limit is at least 0.001, for all three components.
    const T limit = std::max(std::abs(X()) / static_cast<T>(kToleranceDivisor), tolerance);
    const Vector3 gap = (*this - b).Abs();
    return gap.X() < limit && gap.Y() < limit && gap.Z() < limit;
}

template <std::floating_point T>
std::string Vector3<T>::ToString() const {
    return ListText({X(), Y(), Z()});
}

// The header declares these instantiations extern, so users link against the ones made here. They
// must follow the member definitions above.
template class Vector3<double>;
template class Vector3<float>;

std::ostream& WriteVec3d(std::ostream& stream, const CTqVec3d& v) { return stream << v.ToString(); }
std::ostream& WriteVec3f(std::ostream& stream, const CTqVec3f& v) { return stream << v.ToString(); }
