/*
 * Sets and reads a host message: its result code, and the choice of its text by table, key and id.
 */
#pragma once

#include "sdk/abi/message.h"
#include "sdk/wrap/handle.h"

using CTqLoc_Message = ClientHandle<vt_ITqMessage>;

class CTqUser_Message : public CTqLoc_Message {
public:
    using CTqLoc_Message::CTqLoc_Message;

    /* The code comes back as the result itself, so `ResultFailed` can be the message's code or
       mean that the handle is unbound. */
    ResultCode MessageCode() const { return Held().Call(&vt_ITqMessage::MessageCode); }
    ResultCode SetMessageCode(ResultCode code) const { return Held().Call(&vt_ITqMessage::SetMessageCode, code); }
    ResultCode SelectMessage(const char* table, const char* key, std::uint32_t id) const {
        return Held().Call(&vt_ITqMessage::SelectMessage, table, key, id);
    }
};
