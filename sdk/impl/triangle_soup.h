/*
 * Adapts a C++ class to the host interface that delivers a mesh as segments, vertices and
 * triangles. Host calls pass through guarded entries to virtual methods.
 */
#pragma once

#include "sdk/abi/particles.h"
#include "sdk/impl/entry.h"

class CTqImpl_TriangleSoup {
public:
    virtual ~CTqImpl_TriangleSoup() = default;
    virtual std::uint32_t OptionalEntry1(ForwardedArguments) { return 1; }
    /* Accepts any segment by default, so a class that does not care about segments need not
       override it. Vertices and triangles are declined until their methods are overridden. */
    virtual ResultCode BeginSegment(std::uint32_t /*id*/, std::uint32_t /*type*/) { return ResultOk; }
    virtual ResultCode AddVertex(const float* /*vertex*/, std::uint32_t* /*index*/) { return ResultNotImplemented; }
    virtual ResultCode AddTriangle(ForwardedArguments) { return ResultNotImplemented; }
    virtual void OptionalEntry5(ForwardedArguments) {}
};

template <class T>
struct CTqTriangleSoupThunks {
    /* Gives 0 after an exception or for an orphaned instance, though the base's own answer is 1. */
    static constexpr auto OptionalEntry1 = Entry<T, &CTqImpl_TriangleSoup::OptionalEntry1>::PassThrough;
    static constexpr auto BeginSegment = Entry<T, &CTqImpl_TriangleSoup::BeginSegment>::Catching;
    static constexpr auto AddVertex = Entry<T, &CTqImpl_TriangleSoup::AddVertex>::Catching;
    static constexpr auto AddTriangle = Entry<T, &CTqImpl_TriangleSoup::AddTriangle>::Catching;
    static constexpr auto OptionalEntry5 = Entry<T, &CTqImpl_TriangleSoup::OptionalEntry5>::PassThrough;

    static constexpr vt_ITqTriangleSoup Table(BaseSlots base) {
        return {base, OptionalEntry1, BeginSegment, AddVertex, AddTriangle, OptionalEntry5};
    }
};
