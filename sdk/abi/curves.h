/*
 * Lays out the tables for walking curves: a group tells its count and hands out a curve by index,
 * and the curve is then moved to a point and asked for the position and tangent there. The current
 * point is state of the curve object, so a move has to precede the reads, and users who share one
 * curve disturb each other.
 */
#pragma once

#include "sdk/abi/interface.h"

struct vt_ITqCurveGroup {
    static constexpr Guid kGuid = GuidLiteral("20F1B298-84E2-4DA2-BA66-8883B4B0D7FF");

    BaseSlots base;
    ReservedSlots<1> reserved3;
    ResultCode (*CurveCount)(HostObject self, std::uint32_t* count);
    ResultCode (*CurveAt)(HostObject self, std::uint32_t index, HostObject* curve);
};
TQ_SLOT(vt_ITqCurveGroup, CurveCount, 4);
TQ_SLOT(vt_ITqCurveGroup, CurveAt, 5);

struct vt_ITqCurve {
    static constexpr Guid kGuid = GuidLiteral("1A832950-B71E-4BCB-8D56-46ECE4F5BC3F");

    BaseSlots base;
    // Covers slots 3 to 8, since 3 + 6 = 9.
    ReservedSlots<6> reserved3;
    ResultCode (*MoveToParameter)(HostObject self, double parameter);
    ReservedSlots<1> reserved10;
    ResultCode (*MoveToFraction)(HostObject self, double fraction);
    /// Both write three doubles.
    ResultCode (*CurrentPosition)(HostObject self, double* position);
    ResultCode (*CurrentTangent)(HostObject self, double* tangent);
    ReservedSlots<1> reserved14;
    /// `ResultOk` means closed.
    ResultCode (*ClosedTest)(HostObject self);
};
TQ_SLOT(vt_ITqCurve, MoveToParameter, 9);
TQ_SLOT(vt_ITqCurve, MoveToFraction, 11);
TQ_SLOT(vt_ITqCurve, CurrentPosition, 12);
TQ_SLOT(vt_ITqCurve, CurrentTangent, 13);
TQ_SLOT(vt_ITqCurve, ClosedTest, 15);
