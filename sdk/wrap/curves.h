/*
 * Reads positions and tangents along the host's curves, and gets the curves of a group by index.
 * The current place is kept by the host's curve and not by the handle, so move first and then
 * read.
 */
#pragma once

#include "sdk/abi/curves.h"
#include "sdk/wrap/handle.h"

using CTqLoc_Curve = ClientHandle<vt_ITqCurve>;

class CTqUser_Curve : public CTqLoc_Curve {
public:
    using CTqLoc_Curve::CTqLoc_Curve;

    ResultCode MoveToParameter(double parameter) const { return Held().Call(&vt_ITqCurve::MoveToParameter, parameter); }
    ResultCode MoveToFraction(double fraction) const { return Held().Call(&vt_ITqCurve::MoveToFraction, fraction); }
    /// Both write three doubles.
    ResultCode CurrentPosition(double* position) const { return Held().Call(&vt_ITqCurve::CurrentPosition, position); }
    ResultCode CurrentTangent(double* tangent) const { return Held().Call(&vt_ITqCurve::CurrentTangent, tangent); }
    // Anything but `ResultOk` counts as open, including a failed call and an unbound handle.
    bool IsClosed() const { return Held().Call(&vt_ITqCurve::ClosedTest) == ResultOk; }
};

using CTqLoc_CurveGroup = ClientHandle<vt_ITqCurveGroup>;

class CTqUser_CurveGroup : public CTqLoc_CurveGroup {
public:
    using CTqLoc_CurveGroup::CTqLoc_CurveGroup;

    /// 0 when the host cannot say.
    std::uint32_t CurveCount() const { return Held().Get<std::uint32_t>(&vt_ITqCurveGroup::CurveCount); }
    // The returned handle holds its own reference, so it does not depend on the group handle
    // staying bound.
    CTqUser_Curve CurveAt(std::uint32_t index) const {
        return Held().Take<CTqUser_Curve>(&vt_ITqCurveGroup::CurveAt, index);
    }
};
