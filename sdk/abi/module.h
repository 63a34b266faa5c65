// The interfaces through which the host meets a module.
#pragma once

#include "sdk/abi/forwarded.h"
#include "sdk/abi/interface.h"
#include "sdk/abi/records.h"

struct vt_ITqModule {
    static constexpr Guid kGuid = GuidLiteral("4DB9C543-B192-4EDD-A65D-DD012FC27416");

    BaseSlots base;
    /// `guid` is the server's first interface.
    ResultCode (*CreateServer)(HostObject self, const char* name, const Guid* guid, HostObject* server);
    ForwardingSlot<ResultCode> OptionalEntry2;
};
TQ_SLOT(vt_ITqModule, CreateServer, 3);
TQ_SLOT(vt_ITqModule, OptionalEntry2, 4);

struct vt_ITqTagDescription {
    static constexpr Guid kGuid = GuidLiteral("5582E0EE-D682-47BC-BF3D-FB14D59948C1");

    BaseSlots base;
    std::uint32_t (*CountTags)(HostObject self);
    ResultCode (*GetTag)(HostObject self, std::uint32_t index, TagRecord* tag);
};
TQ_SLOT(vt_ITqTagDescription, CountTags, 3);
TQ_SLOT(vt_ITqTagDescription, GetTag, 4);

struct vt_ITqNeedContext {
    static constexpr Guid kGuid = GuidLiteral("7D30408C-74AB-4D87-B71C-C6280883863C");

    BaseSlots base;
    /// The host hands over one reference with the context.
    ResultCode (*ReceiveContext)(HostObject self, HostObject context);
};
TQ_SLOT(vt_ITqNeedContext, ReceiveContext, 3);
