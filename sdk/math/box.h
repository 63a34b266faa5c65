#pragma once

#include "sdk/math/matrix.h"
#include "sdk/math/vector.h"

/// An axis-aligned bounding box. It is empty until it has a point, and every query of an empty box throws the bare
/// `ResultFailed`.
class CTqBox3d {
public:
    CTqBox3d() = default;
    /// The box between any two opposite corners.
    CTqBox3d(const CTqVec3d& p, const CTqVec3d& q);

    void Add(const CTqVec3d& point);
    /// Becomes the smallest box around its transformed corners. An empty box stays empty.
    void TransformBy(const CTqMat4d& matrix);

    CTqVec3d Min() const;
    CTqVec3d Max() const;
    CTqVec3d Centre() const;
    CTqVec3d Size() const;

    /// The max side is deliberately open, so a flat box contains nothing.
    bool Contains(const CTqVec3d& point) const;
    /// Boxes that only touch do not overlap. Throws when either is empty.
    bool Overlaps(const CTqBox3d& other) const;
    /// Zero for a point inside.
    double DistanceTo(const CTqVec3d& point) const;
    /// The distance to the farthest corner.
    double FarthestDistance(const CTqVec3d& point) const;

private:
    CTqVec3d min_;
    CTqVec3d max_;
    bool valid_ = false;
};
