/*
 * Builds, inverts, compares and prints 4x4 transforms that act on row vectors. A matrix that is
 * not given whole starts from the identity, and the setters for the block and the translation go
 * through SetRow, which writes three columns, so column 3 keeps its values. Angles go in through
 * RotateByAngles and come out through ToAngles, which take their axes from the same table.
 * Determinant and Inverse share the 2x2 minors of the upper and the lower pair of rows.
 */
#include "sdk/math/matrix.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <type_traits>

#include "sdk/math/list_text.h"
#include "sdk/math/quaternion.h"
#include "sdk/math/tolerance.h"
#include "sdk/wrap/matrix.h"

// Keeps the matrix interchangeable with a plain array of 16 doubles: a further field or a virtual
// method fails to compile here.
static_assert(std::is_trivially_copyable_v<CTqMat4d> && sizeof(CTqMat4d) == sizeof(double[16]));

namespace {

constexpr CTqMat4d kIdentity;

/// The axes of each `RotationOrder`.
constexpr std::array<std::size_t, 3> kAxesOfOrder[] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2},
                                                       {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};

/// When the cosine of the middle angle is no larger than this, the first and the last axis coincide.
constexpr double kGimbalLockCosine = 0x1p-48;

// Must hold before an order indexes kAxesOfOrder, whose entries follow the enumerators.
bool IsOrder(int order) { return order >= kOrderXYZ && order <= kOrderZYX; }

/// The six 2x2 determinants of two rows, named after their columns.
struct Minors {
    // Both arguments point to the first of the four elements of a row.
    Minors(const double* a, const double* b)
        : m01(a[0] * b[1] - a[1] * b[0]),
          m02(a[0] * b[2] - a[2] * b[0]),
          m03(a[0] * b[3] - a[3] * b[0]),
          m12(a[1] * b[2] - a[2] * b[1]),
          m13(a[1] * b[3] - a[3] * b[1]),
          m23(a[2] * b[3] - a[3] * b[2]) {}

    double m01, m02, m03, m12, m13, m23;
};

// Laplace expansion along two rows: each minor of the upper pair meets the lower minor of the
// other two columns, so m01 goes with m23. For the identity only that product is non-zero, giving
// 1.
double DeterminantOf(const Minors& top, const Minors& bottom) {
    return (top.m01 * bottom.m23 - top.m02 * bottom.m13 + top.m03 * bottom.m12) +
           (top.m12 * bottom.m03 - top.m13 * bottom.m02 + top.m23 * bottom.m01);
}

}  // namespace

CTqMat4d::CTqMat4d(const double (&rows)[4][4]) {
    for (std::size_t row = 0; row < 4; ++row) std::copy_n(rows[row], 4, (*this)[row]);
}

CTqMat4d::CTqMat4d(const double (&columns)[3][3]) {
    for (std::size_t row = 0; row < 3; ++row) SetRow(row, {columns[0][row], columns[1][row], columns[2][row]});
}

CTqMat4d::CTqMat4d(const CTqMat4d& matrix, const CTqVec3d& translation) : CTqMat4d(matrix) {
    SetTranslation(translation);
}

CTqMat4d::CTqMat4d(const CTqVec3d& row0, const CTqVec3d& row1, const CTqVec3d& row2) { SetRows(row0, row1, row2); }

// An unknown order leaves the identity, because the result code is dropped here.
CTqMat4d::CTqMat4d(const CTqVec3d& angles, int order) { RotateByAngles(angles, order); }

CTqMat4d::CTqMat4d(double aboutX, double aboutY, double aboutZ, int order) {
    SetRotation(aboutX, aboutY, aboutZ, order);
}

CTqMat4d::CTqMat4d(const CTqQuat4d& rotation) : CTqMat4d(rotation.ToMatrix()) {}

CTqMat4d::CTqMat4d(const CTqUser_Matrix& hostMatrix) {
    if (Failed(hostMatrix.Read4x4(m_))) SetIdentity();
}

const CTqMat4d& CTqMat4d::StaticIdentity() { return kIdentity; }

CTqMat4d CTqMat4d::FromRows(const CTqVec3d& row0, const CTqVec3d& row1, const CTqVec3d& row2) {
    return {row0, row1, row2};
}

// The transpose undoes a block only if its rows are orthonormal; a scaled or sheared one needs
// Inverse. Since p' = p * R + t, the way back is p = (p' - t) * R^T, so the new translation is -t
// turned by the transpose. FromRows leaves out the old translation.
CTqMat4d CTqMat4d::RigidInverseOf(const CTqMat4d& rigid) {
    const CTqMat4d unrotate = FromRows(rigid.Row(0), rigid.Row(1), rigid.Row(2)).Transposed3x3();
    return {unrotate, unrotate.RotateVector(rigid.GetTranslation().Negated())};
}

// A negative index becomes a huge unsigned one in the cast, so the check that rejects 4 also
// rejects -1. Unchecked, column 4 would land in the next row.
void CTqMat4d::SetElement(int row, int column, double value) {
    (*this)[static_cast<std::size_t>(row)][Checked(static_cast<std::size_t>(column))] = value;
}

void CTqMat4d::Set3x3(double m00, double m01, double m02, double m10, double m11, double m12, double m20, double m21,
                      double m22) {
    SetRows({m00, m01, m02}, {m10, m11, m12}, {m20, m21, m22});
}

void CTqMat4d::SetRows(const CTqVec3d& row0, const CTqVec3d& row1, const CTqVec3d& row2) {
    SetRow(0, row0);
    SetRow(1, row1);
    SetRow(2, row2);
}

// Turns in the same sense as RotateByAngles. The axis must have unit length for the result to be a
// rotation: (0,0,2) with a quarter turn puts about 4 in the last diagonal element.
void CTqMat4d::SetAxisAngle(const CTqVec3d& axis, double angle) {
    const double x = axis.X(), y = axis.Y(), z = axis.Z();
    const double s = std::sin(angle), c = std::cos(angle), t = 1 - c;
    SetRow(0, {x * x * t + c, x * y * t - z * s, x * z * t + y * s});
    SetRow(1, {y * x * t + z * s, y * y * t + c, y * z * t - x * s});
    SetRow(2, {z * x * t - y * s, z * y * t + x * s, z * z * t + c});
}

void CTqMat4d::Get3x3Transposed(double (&out)[3][3]) const {
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) out[column][row] = At(row, column);
    }
}

// Works on a copy, so the reads still see the old block while rows are written; translation and
// column 3 carry over.
CTqMat4d CTqMat4d::Transposed3x3() const {
    CTqMat4d transposed = *this;
    for (std::size_t i = 0; i < 3; ++i) transposed.SetRow(i, {At(0, i), At(1, i), At(2, i)});
    return transposed;
}

double CTqMat4d::Determinant() const { return DeterminantOf({m_, m_ + 4}, {m_ + 8, m_ + 12}); }

CTqMat4d CTqMat4d::Inverse() const {
    const Minors top(m_, m_ + 4), bottom(m_ + 8, m_ + 12);
    const double determinant = DeterminantOf(top, bottom);
    // Only an exact zero stops here; a tiny determinant is still inverted, into large elements.
    if (determinant == 0) return {};
    const double reciprocal = 1 / determinant;

    // Column k of the adjugate expands the row that is paired with row k against the minors of the other pair.
    // Laying those rows side by side first lets the compiler work on two columns at once. GCC 12 does so only
    // with `int` indices: measure before reshaping these loops.
    constexpr int kPairedRow[] = {1, 0, 3, 2};
    double e[4][4];
    for (int i = 0; i < 4; ++i) {
        for (int k = 0; k < 4; ++k) e[i][k] = m_[4 * kPairedRow[k] + i];
    }

    CTqMat4d inverse;
    // Each pass fills one column of the inverse. For the identity with translation (5,0,0), k = 0
    // takes row 1, (0,1,0,0), and the lower minor m02 = 0 * 0 - 1 * 5 = -5, so inverse[3][0]
    // becomes -5.
    for (int k = 0; k < 4; ++k) {
        const Minors& m = k < 2 ? bottom : top;
        const double factor = k % 2 == 0 ? reciprocal : -reciprocal;
        inverse[0][k] = (e[1][k] * m.m23 - e[2][k] * m.m13 + e[3][k] * m.m12) * factor;
        inverse[1][k] = (e[2][k] * m.m03 - e[0][k] * m.m23 - e[3][k] * m.m02) * factor;
        inverse[2][k] = (e[0][k] * m.m13 - e[1][k] * m.m03 + e[3][k] * m.m01) * factor;
        inverse[3][k] = (e[1][k] * m.m02 - e[0][k] * m.m12 - e[2][k] * m.m01) * factor;
    }
    return inverse;
}

CTqQuat4d CTqMat4d::ToQuaternion() const { return CTqQuat4d(*this); }

ResultCode CTqMat4d::SetRotation(double aboutX, double aboutY, double aboutZ, int order) {
    return RotateByAngles({aboutX, aboutY, aboutZ}, order);
}

// The angles are indexed by axis, X first, whatever the order, while ToAngles lists them in the
// order's sequence. A quarter turn about Z takes i = 0 and j = 1, and turns the identity's first
// two rows into about (0,-1,0) and (1,0,0).
ResultCode CTqMat4d::RotateByAngles(const CTqVec3d& angles, int order) {
    if (!IsOrder(order)) return ResultFailed;
    for (const std::size_t axis : kAxesOfOrder[order]) {
        if (angles[axis] == 0) continue;
        // A rotation about one axis mixes the rows of the other two.
        const std::size_t i = (axis + 1) % 3, j = (axis + 2) % 3;
        const double s = std::sin(angles[axis]), c = std::cos(angles[axis]);
        // Both rows are copied first, because the new row j still needs the old row i.
        const CTqVec3d rowI = Row(i), rowJ = Row(j);
        SetRow(i, rowI * c - rowJ * s);
        SetRow(j, rowI * s + rowJ * c);
    }
    return ResultOk;
}

CTqVec3d CTqMat4d::ToAngles(int order) const {
    const auto [i, j, k] = kAxesOfOrder[IsOrder(order) ? order : kOrderXYZ];
    // The root is never negative, so the middle angle stays within a quarter turn of zero. When it
    // vanishes, only the combined turn of the outer axes can be known: the first angle takes all
    // of it and the last is 0.
    const double cosine = std::sqrt(At(i, i) * At(i, i) + At(i, j) * At(i, j));
    const double middle = std::atan2(-At(i, k), cosine);
    const CTqVec3d angles = cosine > kGimbalLockCosine
                                ? CTqVec3d(std::atan2(At(j, k), At(k, k)), middle, std::atan2(At(i, j), At(i, i)))
                                : CTqVec3d(std::atan2(-At(k, j), At(j, j)), middle, 0);
    // The formulas fit the cyclic orders XYZ, YZX and ZXY; the others see every turn mirrored. For
    // the transpose of a turn by 0.3 about Z, kOrderXZY finds a middle angle of -0.3, and negating
    // restores 0.3.
    const bool rightHanded = j == (i + 1) % 3;
    return rightHanded ? angles : angles.Negated();
}

// The tolerance grows with the elements: 1000 and 1000.0002 are equal, as 1000 / 3360000 is about
// 0.0003. Equality is therefore not transitive, and a NaN element matches anything, whereas
// EqualsWithin rejects it.
bool CTqMat4d::operator==(const CTqMat4d& b) const {
    return std::ranges::equal(m_, b.m_, [](double x, double y) { return !DiffersWithTolerance(x, y); });
}

bool CTqMat4d::EqualsWithin(const CTqMat4d& b, double tolerance) const { return AllWithin(m_, b.m_, tolerance); }

std::ostream& WriteMat4d(std::ostream& stream, const CTqMat4d& matrix) {
    std::string text = "[";
    for (std::size_t r = 0; r < 4; ++r) text += ListText({matrix[r][0], matrix[r][1], matrix[r][2], matrix[r][3]});
    // One insertion of the finished text makes a field width set on the stream apply to the whole
    // matrix.
    return stream << text + "]";
}
