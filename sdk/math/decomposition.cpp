#include <algorithm>
#include <array>
#include <cmath>
#include <type_traits>

#include "sdk/math/matrix.h"
#include "sdk/math/tolerance.h"

static_assert(std::is_trivially_copyable_v<MatrixDecomposition> && sizeof(MatrixDecomposition) == sizeof(double[12]));

namespace {

using Rows = std::array<CTqVec3d, 3>;

/// Which rows are not zero.
using RowsGiven = std::array<bool, 3>;

/// Makes a row a unit vector, unless it is zero, and returns the length that it had.
double TakeLength(CTqVec3d& row) {
    const double length = row.Length();
    if (length > 0) row = {row.X() / length, row.Y() / length, row.Z() / length};
    return length;
}

/// Removes from a row what lies along a unit vector, and returns how much that was.
double TakeShareAlong(const CTqVec3d& unit, CTqVec3d& row) {
    const double share = unit.Dot(row);
    row -= unit * share;
    return share;
}

/// Gram-Schmidt: moves scale and shear out of the given rows, which leaves them orthonormal.
void TakeScaleAndShear(Rows& r, const RowsGiven& given, MatrixDecomposition& parts) {
    parts.scale[0] = TakeLength(r[0]);
    if (given[1]) {
        const double xy = TakeShareAlong(r[0], r[1]);
        parts.scale[1] = TakeLength(r[1]);
        parts.shear[0] = xy / parts.scale[1];
    }
    if (given[2]) {
        const double xz = TakeShareAlong(r[0], r[2]);
        const double yz = TakeShareAlong(r[1], r[2]);
        parts.scale[2] = TakeLength(r[2]);
        parts.shear[1] = xz / parts.scale[2];
        parts.shear[2] = yz / parts.scale[2];
    }
}

CTqVec3d UnitCross(const CTqVec3d& a, const CTqVec3d& b) {
    CTqVec3d normal = a.Cross(b);
    TakeLength(normal);
    return normal;
}

/// An axis that spans a plane with a unit row: `usual`, or plus or minus `spare` when the row lies along that.
CTqVec3d AxisAcross(const CTqVec3d& row, const CTqVec3d& usual, const CTqVec3d& spare) {
    const double cosine = row.Dot(usual);
    if (!DiffersWithTolerance(cosine, 1)) return spare;
    if (!DiffersWithTolerance(cosine, -1)) return spare.Negated();
    return usual;
}

void BuildOneRow(Rows& r, const RowsGiven& given) {
    if (!given[0]) r[0] = UnitCross(r[1], r[2]);
    if (!given[1]) r[1] = UnitCross(r[2], r[0]);
    // Deliberately left-handed, so that a matrix with a zero row 2 comes out with a negative first scale.
    if (!given[2]) r[2] = UnitCross(r[1], r[0]);
}

void BuildTwoRows(Rows& r, const RowsGiven& given) {
    if (given[0]) {
        r[2] = UnitCross(r[0], AxisAcross(r[0], {0, 1, 0}, {-1, 0, 0}));
        r[1] = UnitCross(r[2], r[0]);
    } else if (given[1]) {
        r[0] = UnitCross(r[1], AxisAcross(r[1], {0, 0, 1}, {0, -1, 0}));
        r[2] = UnitCross(r[0], r[1]);
    } else {
        r[0] = UnitCross(r[2], AxisAcross(r[2], {0, -1, 0}, {0, 0, -1}));
        r[1] = UnitCross(r[2], r[0]);
    }
}

CTqVec3d AnglesOf(const Rows& r) {
    const CTqVec3d zyx = CTqMat4d::FromRows(r[0], r[1], r[2]).Transposed3x3().ToAngles(kOrderZYX);
    CTqVec3d angles(zyx[2], zyx[1], zyx[0]);
    if (!DiffersWithTolerance(std::abs(r[0].Z()), 1)) {
        // Near gimbal lock the angles about X and Z are each mostly rounding noise. Reading Z after undoing X makes
        // their errors cancel.
        const CTqVec3d row1 = r[1] * std::cos(angles.X()) + r[2] * std::sin(angles.X());
        angles.Z() = std::atan2(row1.X(), row1.Y());
    }
    return angles;
}

MatrixDecomposition PartsOf(const CTqMat4d& matrix) {
    MatrixDecomposition parts;
    matrix.Decompose(parts);
    return parts;
}

}  // namespace

int CTqMat4d::Decompose(MatrixDecomposition& parts) const {
    parts = {};
    if (At(3, 3) == 0 || At(0, 3) != 0 || At(1, 3) != 0 || At(2, 3) != 0) return 0;
    parts.translation = GetTranslation();

    Rows r = {Row(0), Row(1), Row(2)};
    const RowsGiven given = {r[0].Length() != 0, r[1].Length() != 0, r[2].Length() != 0};
    const auto count = std::ranges::count(given, true);
    if (count == 0) return 1;

    TakeScaleAndShear(r, given, parts);
    if (count == 2) BuildOneRow(r, given);
    if (count == 1) BuildTwoRows(r, given);

    // Flipping one row is enough to make a rotation of a mirroring. All that is measured along the row flips with it.
    if (r[0].TripleProduct(r[1], r[2]) < 0) {
        r[0] = r[0].Negated();
        parts.scale[0] *= -1;
        parts.shear[0] *= -1;
        parts.shear[1] *= -1;
    }

    parts.angles = AnglesOf(r);
    return 1;
}

CTqVec3d CTqMat4d::GetScale() const { return PartsOf(*this).scale; }

CTqVec3d CTqMat4d::GetShear() const { return PartsOf(*this).shear; }

CTqMat4d CTqMat4d::ScaleMatrix() const {
    const CTqVec3d scale = GetScale();
    return FromRows({scale.X(), 0, 0}, {0, scale.Y(), 0}, {0, 0, scale.Z()});
}

CTqMat4d CTqMat4d::RotationMatrix() const { return {PartsOf(*this).angles, kOrderZYX}; }
