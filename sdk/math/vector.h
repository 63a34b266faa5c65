#pragma once

#include <cmath>
#include <concepts>
#include <cstddef>
#include <iosfwd>
#include <limits>
#include <string>

#include "sdk/base/result.h"
#include "sdk/math/tolerance.h"

class CTqMat4d;

/// A point, a direction or three factors, laid out as an array of three. Failures are thrown as bare result codes.
template <std::floating_point T>
class Vector3 {
public:
    /// Directions less than this many radians from parallel differ by rounding alone, and so span no plane.
    static constexpr T kParallelAngle = 8 * std::numeric_limits<T>::epsilon();

    constexpr Vector3() = default;
    constexpr Vector3(T x, T y, T z) : v_{x, y, z} {}

    template <class Other>
    constexpr explicit Vector3(const Vector3<Other>& other)
        : Vector3(static_cast<T>(other.X()), static_cast<T>(other.Y()), static_cast<T>(other.Z())) {}

    template <class Other>
    Vector3& operator=(const Vector3<Other>& other) {
        return *this = Vector3(other);
    }

    void Set(T x, T y, T z) { *this = {x, y, z}; }
    void Set(T all) { Set(all, all, all); }
    void Clear() { Set(0); }

    constexpr T& X() { return v_[0]; }
    constexpr T& Y() { return v_[1]; }
    constexpr T& Z() { return v_[2]; }
    constexpr const T& X() const { return v_[0]; }
    constexpr const T& Y() const { return v_[1]; }
    constexpr const T& Z() const { return v_[2]; }
    T* AsArray() { return v_; }
    const T* AsArray() const { return v_; }

    /// Throws `ResultOutOfRange` for an index above 2.
    T& operator[](std::size_t i) { return v_[Checked(i)]; }
    const T& operator[](std::size_t i) const { return v_[Checked(i)]; }

    Vector3 operator+(const Vector3& b) const { return {X() + b.X(), Y() + b.Y(), Z() + b.Z()}; }
    Vector3 operator-(const Vector3& b) const { return {X() - b.X(), Y() - b.Y(), Z() - b.Z()}; }
    Vector3 operator*(T s) const { return {X() * s, Y() * s, Z() * s}; }
    /// Throws `ResultInvalidArgument` for a divisor of zero.
    Vector3 operator/(T s) const {
        ThrowUnless(s != 0, ResultInvalidArgument);
        return *this * (1 / s);
    }
    Vector3& operator+=(const Vector3& b) { return *this = *this + b; }
    Vector3& operator-=(const Vector3& b) { return *this = *this - b; }
    Vector3& operator*=(T s) { return *this = *this * s; }
    Vector3& operator/=(T s) { return *this = *this / s; }

    Vector3 Negated() const { return {-X(), -Y(), -Z()}; }
    Vector3 Abs() const { return {std::abs(X()), std::abs(Y()), std::abs(Z())}; }
    T Dot(const Vector3& b) const { return X() * b.X() + Y() * b.Y() + Z() * b.Z(); }
    Vector3 Cross(const Vector3& b) const {
        return {Y() * b.Z() - Z() * b.Y(), Z() * b.X() - X() * b.Z(), X() * b.Y() - Y() * b.X()};
    }
    T TripleProduct(const Vector3& b, const Vector3& c) const { return Dot(b.Cross(c)); }
    T LengthSquared() const { return Dot(*this); }
    T Length() const { return std::sqrt(LengthSquared()); }
    T DistanceTo(const Vector3& b) const { return (b - *this).Length(); }
    Vector3 Lerp(const Vector3& b, T t) const { return *this + (b - *this) * t; }

    /// Turns towards `b` by the fraction `t` of the angle between the two, while the length changes linearly.
    /// Opposite directions have no plane to turn in, and give this vector for every `t`.
    Vector3 Slerp(const Vector3& b, T t) const;

    /// Returns `ResultFailed` and changes nothing when there is no direction: the vector is zero or holds a NaN.
    ResultCode Normalize();
    /// Throws `ResultInvalidArgument` when there is no direction.
    Vector3 Normalized() const;
    /// In radians. Throws `ResultInvalidArgument` when either has no direction.
    T AngleTo(const Vector3& b) const;

    /// Takes the vector as a point, without perspective division. Defined in matrix.h, where the matrix is complete.
    inline Vector3 TransformedBy(const CTqMat4d& matrix) const;
    void TransformBy(const CTqMat4d& matrix) { *this = TransformedBy(matrix); }

    bool operator==(const Vector3&) const = default;
    /// Whether every component differs by less than `tolerance`, or than the relative tolerance of x if that is
    /// larger. It is deliberate that y and z do not scale the tolerance.
    bool EqualsWithin(const Vector3& b, T tolerance) const;

    /// Of equal components the last counts as the smallest, and the first as the largest.
    std::size_t IndexOfSmallest() const { return X() < Y() ? (X() < Z() ? 0 : 2) : (Y() < Z() ? 1 : 2); }
    std::size_t IndexOfLargest() const { return X() < Y() ? (Y() < Z() ? 2 : 1) : (X() < Z() ? 2 : 0); }
    std::size_t IndexOfSmallestAbs() const { return Abs().IndexOfSmallest(); }
    std::size_t IndexOfLargestAbs() const { return Abs().IndexOfLargest(); }

    /// Such as "[1,2.5,-3]".
    std::string ToString() const;

private:
    static std::size_t Checked(std::size_t i) {
        ThrowUnless(i < 3, ResultOutOfRange);
        return i;
    }

    T v_[3]{};
};

extern template class Vector3<double>;
extern template class Vector3<float>;

using CTqVec3d = Vector3<double>;
using CTqVec3f = Vector3<float>;

template <class T>
int LessWithTolerance(const Vector3<T>& a, const Vector3<T>& b) {
    return LessWithTolerance(a.AsArray(), b.AsArray());
}

/// These write the text of `ToString`, whatever the stream's precision and locale.
std::ostream& WriteVec3d(std::ostream& stream, const CTqVec3d& v);
std::ostream& WriteVec3f(std::ostream& stream, const CTqVec3f& v);
