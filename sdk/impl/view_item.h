/*
 * Adapts a C++ class to the host interface for drawing an item in a 3D view. The drawing methods
 * receive a channel reader and a stroke drawer from the host, and the class overrides the passes
 * that it takes part in. The methods return result codes, so an exception during drawing ends at
 * the entry and becomes a code.
 */
#pragma once

#include "sdk/abi/package.h"
#include "sdk/impl/entry.h"

class CTqImpl_ViewItem3D {
public:
    virtual ~CTqImpl_ViewItem3D() = default;
    virtual ResultCode DrawStrokes(HostObject /*channelRead*/, HostObject /*strokeDraw*/, std::int32_t /*value*/,
                                   const double* /*vector*/) {
        return ResultNotImplemented;
    }
    /* Separate from `DrawStrokes`: overriding one pass leaves the others answering
       `ResultNotImplemented`. */
    virtual ResultCode DrawSecondPass(HostObject /*channelRead*/, HostObject /*strokeDraw*/) {
        return ResultNotImplemented;
    }
    /* Has no output pointer, so the flag and any failure share the one returned code. */
    virtual ResultCode SpaceFlag() { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry4(ForwardedArguments) { return ResultNotImplemented; }
    /* Takes its six words one by one because `ForwardedArguments` holds only three. The general
       `SlotCall` then passes them on in the same order. */
    virtual ResultCode OptionalEntry5(HostWord, HostWord, HostWord, HostWord, HostWord, HostWord) {
        return ResultNotImplemented;
    }
    virtual ResultCode OptionalEntry6(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry7(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry8(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode DrawThirdPass(HostObject /*channelRead*/, HostObject /*strokeDraw*/, std::int32_t /*value*/,
                                     HostWord /*fourth*/) {
        return ResultNotImplemented;
    }
};

template <class T>
struct CTqViewItem3DThunks {
    static constexpr auto DrawStrokes = Entry<T, &CTqImpl_ViewItem3D::DrawStrokes>::Catching;
    static constexpr auto DrawSecondPass = Entry<T, &CTqImpl_ViewItem3D::DrawSecondPass>::Catching;
    static constexpr auto SpaceFlag = Entry<T, &CTqImpl_ViewItem3D::SpaceFlag>::Catching;
    static constexpr auto OptionalEntry4 = Entry<T, &CTqImpl_ViewItem3D::OptionalEntry4>::Catching;
    static constexpr auto OptionalEntry5 = Entry<T, &CTqImpl_ViewItem3D::OptionalEntry5>::Catching;
    static constexpr auto OptionalEntry6 = Entry<T, &CTqImpl_ViewItem3D::OptionalEntry6>::Catching;
    static constexpr auto OptionalEntry7 = Entry<T, &CTqImpl_ViewItem3D::OptionalEntry7>::Catching;
    static constexpr auto OptionalEntry8 = Entry<T, &CTqImpl_ViewItem3D::OptionalEntry8>::Catching;
    static constexpr auto DrawThirdPass = Entry<T, &CTqImpl_ViewItem3D::DrawThirdPass>::Catching;

    /* `DrawThirdPass` belongs in the ninth place after `base`, behind the optional entries and not
       beside the other two passes. */
    static constexpr vt_ITqViewItem3D Table(BaseSlots base) {
        return {base,           DrawStrokes,    DrawSecondPass, SpaceFlag,      OptionalEntry4,
                OptionalEntry5, OptionalEntry6, OptionalEntry7, OptionalEntry8, DrawThirdPass};
    }
};
