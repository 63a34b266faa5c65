#pragma once

#include <cstddef>
#include <iosfwd>

#include "sdk/base/result.h"
#include "sdk/math/vector.h"

class CTqQuat4d;
class CTqUser_Matrix;

/// The sequence in which rotations about the three axes are applied. Any other number is no order.
enum RotationOrder : int { kOrderXYZ, kOrderXZY, kOrderYXZ, kOrderYZX, kOrderZXY, kOrderZYX };

/// The parts of an affine matrix. With r0, r1 and r2 the rows of the rotation, the rows of its block are
///     scale[0] * r0
///     scale[1] * (r1 + shear[0] * r0)
///     scale[2] * (r2 + shear[1] * r0 + shear[2] * r1)
struct MatrixDecomposition {
    /// A mirroring makes the first one negative.
    CTqVec3d scale;
    /// xy, xz and yz.
    CTqVec3d shear;
    /// About X, Y and Z, for `kOrderZYX`.
    CTqVec3d angles;
    CTqVec3d translation;
};

/// A transform of points taken as row vectors, laid out as 16 doubles row after row. The "block" is the upper-left
/// 3x3, row 3 is the translation, and `a * b` applies `a` first. Angles are in radians.
///
/// An index above 3 throws `ResultOutOfRange`, deliberately as a `CTqResult` where a vector throws the bare code.
class CTqMat4d {
public:
    /// The identity. Every other constructor leaves what it is not given as in the identity.
    constexpr CTqMat4d() = default;
    // clang-format off
    constexpr CTqMat4d(double m00, double m01, double m02, double m03,
                       double m10, double m11, double m12, double m13,
                       double m20, double m21, double m22, double m23,
                       double m30, double m31, double m32, double m33)
        : m_{m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33} {}
    // clang-format on
    explicit CTqMat4d(const double (&rows)[4][4]);
    /// The block is the transpose of the array: the reverse of `Get3x3Transposed`.
    explicit CTqMat4d(const double (&columns)[3][3]);
    CTqMat4d(const CTqMat4d& matrix, const CTqVec3d& translation);
    CTqMat4d(const CTqVec3d& row0, const CTqVec3d& row1, const CTqVec3d& row2);
    CTqMat4d(const CTqVec3d& angles, int order);
    CTqMat4d(double aboutX, double aboutY, double aboutZ, int order);
    explicit CTqMat4d(const CTqQuat4d& rotation);
    /// The identity when the handle is unbound or the host's read fails.
    explicit CTqMat4d(const CTqUser_Matrix& hostMatrix);

    static const CTqMat4d& StaticIdentity();
    static CTqMat4d FromRows(const CTqVec3d& row0, const CTqVec3d& row1, const CTqVec3d& row2);
    /// The inverse of a matrix that only rotates and translates.
    static CTqMat4d RigidInverseOf(const CTqMat4d& rigid);

    void SetIdentity() { *this = {}; }
    // clang-format off
    void Set(double m00, double m01, double m02, double m03,
             double m10, double m11, double m12, double m13,
             double m20, double m21, double m22, double m23,
             double m30, double m31, double m32, double m33) {
        *this = {m00, m01, m02, m03, m10, m11, m12, m13, m20, m21, m22, m23, m30, m31, m32, m33};
    }
    // clang-format on
    void SetElement(int row, int column, double value);
    void SetTranslation(const CTqVec3d& translation) { SetRow(3, translation); }

    /// These write the block and nothing else. The axis is not normalised.
    void Set3x3(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
                double m22);
    void SetRows(const CTqVec3d& row0, const CTqVec3d& row1, const CTqVec3d& row2);
    void SetAxisAngle(const CTqVec3d& axis, double angle);

    /// The four elements of a row.
    double* operator[](std::size_t row) { return m_ + 4 * Checked(row); }
    const double* operator[](std::size_t row) const { return m_ + 4 * Checked(row); }
    double* AsArray() { return m_; }
    const double* AsArray() const { return m_; }
    CTqVec3d GetTranslation() const { return Row(3); }
    void Get3x3Transposed(double (&out)[3][3]) const;

    CTqMat4d operator*(const CTqMat4d& b) const;
    CTqMat4d& operator*=(const CTqMat4d& b) { return *this = *this * b; }
    void RotateBy(const CTqQuat4d& rotation) { *this = RotatedBy(rotation); }
    CTqMat4d RotatedBy(const CTqQuat4d& rotation) const { return *this * CTqMat4d(rotation); }
    /// Transforms by the block alone.
    CTqVec3d RotateVector(const CTqVec3d& v) const { return Row(0) * v.X() + Row(1) * v.Y() + Row(2) * v.Z(); }

    CTqMat4d Transposed3x3() const;
    double Determinant() const;
    /// A determinant of exactly zero deliberately gives the identity, and no error.
    CTqMat4d Inverse() const;
    /// As `CTqQuat4d::SetFromMatrix`.
    CTqQuat4d ToQuaternion() const;

    /// Multiplies the block from the left by each axis's rotation in turn, without resetting it first. An unknown
    /// order changes nothing and returns `ResultFailed`.
    ResultCode SetRotation(double aboutX, double aboutY, double aboutZ, int order);
    ResultCode RotateByAngles(const CTqVec3d& angles, int order);
    /// The angles in the order's sequence of axes; an unknown order counts as `kOrderXYZ`. It deliberately wants the
    /// transpose of what `SetRotation` builds.
    CTqVec3d ToAngles(int order) const;

    /// Returns 1, or 0 with all parts zero when column 3 is not that of an affine matrix. Zero rows have a scale of
    /// zero; rows that depend on each other deliberately give infinite or NaN shear.
    int Decompose(MatrixDecomposition& parts) const;
    CTqVec3d GetScale() const;
    CTqVec3d GetShear() const;
    CTqMat4d ScaleMatrix() const;
    CTqMat4d RotationMatrix() const;

    /// Compares the elements with `CompareWithTolerance`.
    bool operator==(const CTqMat4d& b) const;
    /// Whether every element differs by at most the magnitude of `tolerance`.
    bool EqualsWithin(const CTqMat4d& b, double tolerance) const;

private:
    static std::size_t Checked(std::size_t index) {
        if (index > 3) throw CTqResult(ResultOutOfRange);
        return index;
    }

    double At(std::size_t row, std::size_t column) const { return m_[4 * row + column]; }
    CTqVec3d Row(std::size_t row) const { return {At(row, 0), At(row, 1), At(row, 2)}; }
    void SetRow(std::size_t row, const CTqVec3d& v) {
        for (std::size_t column = 0; column < 3; ++column) m_[4 * row + column] = v[column];
    }

    double m_[16]{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
};

/// Writes "[[1,0,0,0][0,1,0,0][0,0,1,0][0,0,0,1]]" for the identity.
std::ostream& WriteMat4d(std::ostream& stream, const CTqMat4d& matrix);

inline CTqMat4d CTqMat4d::operator*(const CTqMat4d& b) const {
    const auto e = [&](std::size_t r, std::size_t c) {
        return At(r, 0) * b.At(0, c) + At(r, 1) * b.At(1, c) + At(r, 2) * b.At(2, c) + At(r, 3) * b.At(3, c);
    };
    return {e(0, 0), e(0, 1), e(0, 2), e(0, 3), e(1, 0), e(1, 1), e(1, 2), e(1, 3),
            e(2, 0), e(2, 1), e(2, 2), e(2, 3), e(3, 0), e(3, 1), e(3, 2), e(3, 3)};
}

template <std::floating_point T>
inline Vector3<T> Vector3<T>::TransformedBy(const CTqMat4d& matrix) const {
    return Vector3(matrix.RotateVector(CTqVec3d(*this)) + matrix.GetTranslation());
}
