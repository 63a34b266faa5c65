#pragma once

#include <cmath>
#include <cstddef>
#include <iosfwd>

#include "sdk/base/result.h"
#include "sdk/math/matrix.h"
#include "sdk/math/vector.h"

/// A rotation, laid out as the vector part x, y, z and then the scalar part w. Dividing by zero and normalising zero
/// are not checked, and give infinities or NaN.
class CTqQuat4d {
public:
    /// The identity.
    constexpr CTqQuat4d() = default;
    constexpr CTqQuat4d(double x, double y, double z, double w) : q_{x, y, z, w} {}
    /// The axis is not normalised.
    CTqQuat4d(const CTqVec3d& axis, double angle);
    /// The shortest turn from one direction to the other; for opposite ones, a half turn about some perpendicular.
    /// Throws as `CTqVec3d::Normalized` does.
    CTqQuat4d(const CTqVec3d& from, const CTqVec3d& to);
    explicit CTqQuat4d(const CTqMat4d& rotation) { SetFromMatrix(rotation); }

    static const CTqQuat4d& Identity();

    void Set(const CTqQuat4d& q) { *this = q; }
    /// Reads the block alone. Its sign convention is deliberately the opposite of that of `ToMatrix`, so a round trip
    /// gives the conjugate.
    void SetFromMatrix(const CTqMat4d& rotation);
    /// The norm does not matter; zero gives the identity.
    CTqMat4d ToMatrix() const;

    double& X() { return q_[0]; }
    double& Y() { return q_[1]; }
    double& Z() { return q_[2]; }
    double& W() { return q_[3]; }
    const double& X() const { return q_[0]; }
    const double& Y() const { return q_[1]; }
    const double& Z() const { return q_[2]; }
    const double& W() const { return q_[3]; }

    /// An index above 3 throws `ResultOutOfRange`, deliberately as a `CTqResult` where a vector throws the bare code.
    double& operator[](std::size_t i) { return q_[Checked(i)]; }
    double operator[](std::size_t i) const { return q_[Checked(i)]; }

    CTqQuat4d operator+(const CTqQuat4d& b) const { return {X() + b.X(), Y() + b.Y(), Z() + b.Z(), W() + b.W()}; }
    CTqQuat4d operator-(const CTqQuat4d& b) const { return *this + b.Negated(); }
    CTqQuat4d operator*(double s) const { return {X() * s, Y() * s, Z() * s, W() * s}; }
    CTqQuat4d operator/(double s) const { return *this * (1 / s); }
    CTqQuat4d& operator*=(double s) { return *this = *this * s; }
    CTqQuat4d& operator/=(double s) { return *this = *this / s; }

    CTqQuat4d Negated() const { return {-X(), -Y(), -Z(), -W()}; }
    CTqQuat4d Conjugated() const { return {-X(), -Y(), -Z(), W()}; }
    void Conjugate() { *this = Conjugated(); }
    double Dot(const CTqQuat4d& b) const { return X() * b.X() + Y() * b.Y() + Z() * b.Z() + W() * b.W(); }
    double NormSquared() const { return Dot(*this); }
    double Norm() const { return std::sqrt(NormSquared()); }
    CTqQuat4d Normalized() const { return *this / Norm(); }
    void Normalize() { *this = Normalized(); }

    /// The Hamilton product, with this quaternion on the left.
    CTqQuat4d Multiply(const CTqQuat4d& b) const;
    /// The product with the quaternion (v, 0). It does not rotate `v`.
    CTqQuat4d MultiplyVector(const CTqVec3d& v) const;
    /// Goes the shorter way round. Gives this quaternion when the two are the same rotation, or either is zero.
    CTqQuat4d Slerp(const CTqQuat4d& b, double t) const;

    bool operator==(const CTqQuat4d&) const = default;
    /// Whether every component differs by at most the magnitude of `tolerance`.
    bool EqualsWithin(const CTqQuat4d& b, double tolerance) const;

private:
    static std::size_t Checked(std::size_t i) {
        if (i > 3) throw CTqResult(ResultOutOfRange);
        return i;
    }

    double q_[4]{0, 0, 0, 1};
};

/// Writes "[0,0,0,1]" for the identity.
std::ostream& WriteQuat4d(std::ostream& stream, const CTqQuat4d& q);
