#pragma once

#include "sdk/abi/interface.h"

struct vt_ITqMessage {
    static constexpr Guid kGuid = GuidLiteral("DDDBF46A-0865-4AB7-9962-72E7B477FD22");

    BaseSlots base;
    /// Returns the code that the message holds.
    ResultCode (*MessageCode)(HostObject self);
    ResultCode (*SetMessageCode)(HostObject self, ResultCode code);
    ResultCode (*SelectMessage)(HostObject self, const char* table, const char* key, std::uint32_t id);
};
TQ_SLOT(vt_ITqMessage, MessageCode, 3);
TQ_SLOT(vt_ITqMessage, SetMessageCode, 4);
TQ_SLOT(vt_ITqMessage, SelectMessage, 5);
