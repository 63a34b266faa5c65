/*
 * Adapts a C++ class to the host's visitor interface, whose single method gets three forwarded
 * words and answers `ResultNotImplemented` unless overridden.
 */
#pragma once

#include "sdk/abi/visitor.h"
#include "sdk/impl/entry.h"

class CTqImpl_Visitor {
public:
    virtual ~CTqImpl_Visitor() = default;
    virtual ResultCode RunVisit(ForwardedArguments) { return ResultNotImplemented; }
};

template <class T>
struct CTqVisitorThunks {
    static constexpr auto RunVisit = Entry<T, &CTqImpl_Visitor::RunVisit>::Catching;

    static constexpr vt_ITqVisitor Table(BaseSlots base) { return {base, RunVisit}; }
};
