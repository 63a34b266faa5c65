#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <span>

/// Two numbers count as equal when they differ by less than the larger magnitude over this divisor, or by less than
/// the floor.
constexpr double kToleranceDivisor = 3360000;
constexpr double kToleranceFloor = 1e-10;

inline double ToleranceFor(double x) { return std::max(std::abs(x) / kToleranceDivisor, kToleranceFloor); }

/// 1 when `a` is greater, -1 when it is smaller, 0 within the tolerance. A NaN deliberately equals everything.
inline int CompareWithTolerance(double a, double b) {
    const double tolerance = ToleranceFor(std::max(std::abs(a), std::abs(b)));
    const double difference = a - b;
    return (-tolerance < difference) - (difference < tolerance);
}

inline int DiffersWithTolerance(double a, double b) { return CompareWithTolerance(a, b) != 0; }

/// Orders two triples by the first component in which they differ beyond the tolerance.
template <std::floating_point T>
int LessWithTolerance(const T a[3], const T b[3]) {
    for (int i = 0; i < 3; ++i) {
        if (DiffersWithTolerance(a[i], b[i])) return a[i] < b[i];
    }
    return 0;
}

/// Whether each pair of numbers is at most the magnitude of `limit` apart. A NaN is near nothing.
inline bool AllWithin(std::span<const double> a, std::span<const double> b, double limit) {
    return std::ranges::equal(a, b,
                              [limit](double x, double y) { return x == y || std::abs(x - y) <= std::abs(limit); });
}

/// -1 for a NaN, 1 for an infinity of either sign, 0 for anything else.
inline int ClassifyFloat(float x) { return std::isnan(x) ? -1 : std::isinf(x) ? 1 : 0; }
