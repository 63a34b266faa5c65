#pragma once

#include "sdk/abi/forwarded.h"
#include "sdk/abi/interface.h"

struct vt_ITqVisitor {
    static constexpr Guid kGuid = GuidLiteral("C8FCAD70-DDDF-499E-A03B-A08B906D3E53");

    BaseSlots base;
    ForwardingSlot<ResultCode> RunVisit;
};
TQ_SLOT(vt_ITqVisitor, RunVisit, 3);
