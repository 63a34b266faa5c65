// What a module implements to compute channels.
#pragma once

#include "sdk/abi/forwarded.h"
#include "sdk/abi/interface.h"

struct vt_ITqEvalModifier {
    static constexpr Guid kGuid = GuidLiteral("30AAAF24-9699-4737-8E3B-E264AA4B7A3E");

    BaseSlots base;
    ResultCode (*ScanScene)(HostObject self, HostObject scene);
    /// The next item of the scan, without a reference; null at the end.
    HostObject (*FetchTargetItem)(HostObject self, std::int32_t* index);
    /// `node` can hold a reference even after a failure, so the caller sets it to null first.
    ResultCode (*CreateModifierNode)(HostObject self, HostObject item, std::int32_t index, HostObject evaluation,
                                     HostObject* node);
};
TQ_SLOT(vt_ITqEvalModifier, ScanScene, 3);
TQ_SLOT(vt_ITqEvalModifier, FetchTargetItem, 4);
TQ_SLOT(vt_ITqEvalModifier, CreateModifierNode, 5);

struct vt_ITqModifier {
    static constexpr Guid kGuid = GuidLiteral("8D3BEC86-E10B-426A-8BA3-846250E25AF4");

    BaseSlots base;
    ResultCode (*Compute)(HostObject self);
    /// `ResultNo` asks for a new node.
    ResultCode (*CheckStillValid)(HostObject self, HostObject item);
    ForwardingSlot<ResultCode> OptionalEntry3;
    ResultCode (*CheckCacheFor)(HostObject self, HostObject item, std::int32_t index, std::int32_t second);
    ForwardingSlot<std::uint32_t> OptionalEntry5;
    ForwardingSlot<ResultCode> OptionalEntry6;
    void (*ReleaseCache)(HostObject self, void* cache);
};
TQ_SLOT(vt_ITqModifier, Compute, 3);
TQ_SLOT(vt_ITqModifier, CheckStillValid, 4);
TQ_SLOT(vt_ITqModifier, OptionalEntry3, 5);
TQ_SLOT(vt_ITqModifier, CheckCacheFor, 6);
TQ_SLOT(vt_ITqModifier, OptionalEntry5, 7);
TQ_SLOT(vt_ITqModifier, OptionalEntry6, 8);
TQ_SLOT(vt_ITqModifier, ReleaseCache, 9);

struct vt_ITqSimulationModifier {
    static constexpr Guid kGuid = GuidLiteral("A44F37F3-E94F-4042-85E2-1BBF633E00D2");

    BaseSlots base;
    /// `ResultOk` means yes.
    ResultCode (*IsActive)(HostObject self, HostObject channelRead);
    ForwardingSlot<ResultCode> OptionalEntry2;
    ForwardingSlot<void> OptionalEntry3;
    /// Writes the step through its first argument.
    ForwardingSlot<ResultCode, double*> TimeStep;
    ForwardingSlot<ResultCode> OptionalEntry5;
    ForwardingSlot<ResultCode> OptionalEntry6;
};
TQ_SLOT(vt_ITqSimulationModifier, IsActive, 3);
TQ_SLOT(vt_ITqSimulationModifier, OptionalEntry2, 4);
TQ_SLOT(vt_ITqSimulationModifier, OptionalEntry3, 5);
TQ_SLOT(vt_ITqSimulationModifier, TimeStep, 6);
TQ_SLOT(vt_ITqSimulationModifier, OptionalEntry5, 7);
TQ_SLOT(vt_ITqSimulationModifier, OptionalEntry6, 8);
