/*
 * Supplies the math tests with repeatable input, printing and tolerant matchers. Random covers
 * ordinary values and IntegerVectors the special ones. Within and Near pass through the IsWithin
 * overload for the type at hand, so one matcher serves vectors, matrices and quaternions.
 */
#pragma once

#include <algorithm>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include <gmock/gmock.h>

#include "sdk/math/matrix.h"
#include "sdk/math/quaternion.h"
#include "sdk/math/vector.h"

constexpr double kPi = std::numbers::pi;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kRandomCases = 500;

/// The same numbers between -3 and 3 on every run.
class Random {
public:
    // The distribution is made anew for each number, so the engine holds all the state.
    double Number() { return std::uniform_real_distribution(-3.0, 3.0)(engine_); }
    // Braces evaluate their items from left to right, so x, y and z are drawn in a fixed order;
    // function-call parentheses would leave the order to the compiler.
    CTqVec3d Vector() { return {Number(), Number(), Number()}; }
    CTqQuat4d Quaternion() { return {Number(), Number(), Number(), Number()}; }
    CTqMat4d Affine() { return {CTqMat4d{Vector(), Vector(), Vector()}, Vector()}; }
    CTqMat4d Matrix() {
        CTqMat4d matrix;
        std::generate_n(matrix.AsArray(), 16, [this] { return Number(); });
        return matrix;
    }

private:
    // The fixed seed starts every Random at the same sequence, so two of them in one test would
    // give equal values.
    std::mt19937_64 engine_{1};
};

/// Every vector but zero whose components are integers no larger than `reach`. These meet the ties and exact
/// cancellations that random numbers never do.
inline std::vector<CTqVec3d> IntegerVectors(double reach) {
    std::vector<CTqVec3d> vectors;
    for (double x = -reach; x <= reach; ++x) {
        for (double y = -reach; y <= reach; ++y) {
            for (double z = -reach; z <= reach; ++z) vectors.emplace_back(x, y, z);
        }
    }
    // The loops count in whole steps and hit 0 exactly, so the zero vector is there to remove; a
    // reach of 1 leaves 27 - 1 = 26 vectors.
    std::erase(vectors, CTqVec3d());
    return vectors;
}

// GoogleTest finds PrintTo by argument-dependent lookup, so the overloads belong in the namespace
// of their types.
inline void PrintTo(const CTqVec3d& v, std::ostream* out) { WriteVec3d(*out, v); }
inline void PrintTo(const CTqVec3f& v, std::ostream* out) { WriteVec3f(*out, v); }
inline void PrintTo(const CTqMat4d& m, std::ostream* out) { WriteMat4d(*out, m); }
inline void PrintTo(const CTqQuat4d& q, std::ostream* out) { WriteQuat4d(*out, q); }

// A NaN makes the comparison false, so it never counts as near.
inline bool IsWithin(const CTqVec3d& a, const CTqVec3d& b, double limit) { return a.DistanceTo(b) <= limit; }
inline bool IsWithin(const CTqMat4d& a, const CTqMat4d& b, double limit) { return a.EqualsWithin(b, limit); }
inline bool IsWithin(const CTqQuat4d& a, const CTqQuat4d& b, double limit) { return a.EqualsWithin(b, limit); }

MATCHER_P2(Within, limit, expected, "") { return IsWithin(arg, expected, limit); }

/// Equal but for rounding, and never to a NaN.
template <class T>
auto Near(const T& expected) {
    return Within(1e-12, expected);
}

inline auto ThrowsOutOfRangeObject() {
    return testing::Throws<CTqResult>(testing::Property(&CTqResult::Code, ResultOutOfRange));
}
