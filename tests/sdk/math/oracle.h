/*
 * Converts between the library's types and Eigen's, so that a test can compute a result a second
 * way and compare. The two sides differ in storage order, in the position of w and in whether
 * points are rows or columns.
 */
#pragma once

#include <Eigen/Dense>

#include "tests/sdk/math/samples.h"

// Elements keep their row and column. Eigen's points are columns, so its transform of a point needs the transpose.

using RowMajor4d = Eigen::Matrix<double, 4, 4, Eigen::RowMajor>;

inline Eigen::Vector3d ToEigen(const CTqVec3d& v) { return Eigen::Vector3d(v.AsArray()); }
// Matrix4d stores columns first; reading through the row-major type keeps each element at its row
// and column.
inline Eigen::Matrix4d ToEigen(const CTqMat4d& m) { return RowMajor4d(m.AsArray()); }
// Eigen's constructor takes w first, although the library's order is x, y, z, w.
inline Eigen::Quaterniond ToEigen(const CTqQuat4d& q) { return {q.W(), q.X(), q.Y(), q.Z()}; }
inline Eigen::Matrix3d BlockOf(const CTqMat4d& m) { return ToEigen(m).topLeftCorner<3, 3>(); }

inline CTqVec3d VectorFrom(const Eigen::Vector3d& v) { return {v.x(), v.y(), v.z()}; }
inline CTqQuat4d QuaternionFrom(const Eigen::Quaterniond& q) { return {q.x(), q.y(), q.z(), q.w()}; }

inline CTqMat4d MatrixFrom(const Eigen::Matrix4d& m) {
    CTqMat4d matrix;
    RowMajor4d::Map(matrix.AsArray()) = m;
    return matrix;
}

// Without `rest` the block is set into the identity.
inline CTqMat4d WithBlock(const Eigen::Matrix3d& block, const CTqMat4d& rest = {}) {
    Eigen::Matrix4d matrix = ToEigen(rest);
    matrix.topLeftCorner<3, 3>() = block;
    return MatrixFrom(matrix);
}

inline Eigen::Matrix3d Rotation(const CTqVec3d& unitAxis, double angle) {
    return Eigen::AngleAxisd(angle, ToEigen(unitAxis)).toRotationMatrix();
}
