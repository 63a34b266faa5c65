/*
 * Implements a bounding box that grows point by point and answers distance, containment and
 * overlap queries. The queries read the corners through `Min` and `Max`, which is where an empty
 * box throws.
 */
#include "sdk/math/box.h"

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>

#include "sdk/base/result.h"

// Two corners of three doubles, plus the flag padded to a seventh, make 56 bytes.
static_assert(std::is_trivially_copyable_v<CTqBox3d> && sizeof(CTqBox3d) == sizeof(double[7]));

namespace {

CTqVec3d Lower(const CTqVec3d& a, const CTqVec3d& b) {
    return {std::min(a.X(), b.X()), std::min(a.Y(), b.Y()), std::min(a.Z(), b.Z())};
}

CTqVec3d Upper(const CTqVec3d& a, const CTqVec3d& b) {
    return {std::max(a.X(), b.X()), std::max(a.Y(), b.Y()), std::max(a.Z(), b.Z())};
}

template <class Relation>
bool OnEveryAxis(const CTqVec3d& a, Relation holds, const CTqVec3d& b) {
    return holds(a.X(), b.X()) && holds(a.Y(), b.Y()) && holds(a.Z(), b.Z());
}

}  // namespace

CTqBox3d::CTqBox3d(const CTqVec3d& p, const CTqVec3d& q) : min_(Lower(p, q)), max_(Upper(p, q)), valid_(true) {}

// The flag is set last because both lines above it need its old value: the first point replaces
// the corners instead of merging with them.
void CTqBox3d::Add(const CTqVec3d& point) {
    min_ = valid_ ? Lower(min_, point) : point;
    max_ = valid_ ? Upper(max_, point) : point;
    valid_ = true;
}

// Empties the box first so that `Add` starts afresh from the eight corners. Turning a box that
// spans -1 to 1 in X and Y by 45 degrees about Z widens it to about -1.41 to 1.41, and turning it
// back gives -2 to 2, not the original.
void CTqBox3d::TransformBy(const CTqMat4d& matrix) {
    if (!valid_) return;
    const CTqBox3d old = std::exchange(*this, {});
    for (const double x : {old.min_.X(), old.max_.X()}) {
        for (const double y : {old.min_.Y(), old.max_.Y()}) {
            for (const double z : {old.min_.Z(), old.max_.Z()}) Add(CTqVec3d(x, y, z).TransformedBy(matrix));
        }
    }
}

CTqVec3d CTqBox3d::Min() const {
    ThrowUnless(valid_, ResultFailed);
    return min_;
}

CTqVec3d CTqBox3d::Max() const {
    ThrowUnless(valid_, ResultFailed);
    return max_;
}

CTqVec3d CTqBox3d::Centre() const { return (Min() + Max()) * 0.5; }

CTqVec3d CTqBox3d::Size() const { return Max() - Min(); }

bool CTqBox3d::Contains(const CTqVec3d& point) const {
    return OnEveryAxis(Min(), std::less_equal(), point) && OnEveryAxis(point, std::less(), Max());
}

bool CTqBox3d::Overlaps(const CTqBox3d& other) const {
    return OnEveryAxis(other.Min(), std::less(), Max()) && OnEveryAxis(Min(), std::less(), other.Max());
}

// For a box from 0 to 1 on each axis and the point (4, 5, 0.5), the larger differences are (3, 4,
// -0.5). Raising negatives to zero leaves (3, 4, 0), a distance of 5.
double CTqBox3d::DistanceTo(const CTqVec3d& point) const {
    return Upper(Upper(Min() - point, point - Max()), {}).Length();
}

// Takes the farther side on each axis separately, which picks the farthest corner without visiting
// all eight.
double CTqBox3d::FarthestDistance(const CTqVec3d& point) const {
    return Upper((point - Min()).Abs(), (point - Max()).Abs()).Length();
}
