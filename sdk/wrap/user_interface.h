/*
 * Wraps two host interfaces in handle classes. The hint class sends a limit or usage flags
 * straight through the held interface and returns the host's result code, without comparing
 * minimum and maximum itself. The drawing class adds no methods, only a type to pass along.
 */
#pragma once

#include "sdk/abi/user_interface.h"
#include "sdk/wrap/handle.h"

using CTqLoc_UIHints = ClientHandle<vt_ITqUIHints>;

class CTqUser_UIHints : public CTqLoc_UIHints {
public:
    using CTqLoc_UIHints::CTqLoc_UIHints;

    ResultCode SetMinInt(std::int32_t minimum) const { return Held().Call(&vt_ITqUIHints::SetMinInt, minimum); }
    ResultCode SetMaxInt(std::int32_t maximum) const { return Held().Call(&vt_ITqUIHints::SetMaxInt, maximum); }
    ResultCode SetMinFloat(double minimum) const { return Held().Call(&vt_ITqUIHints::SetMinFloat, minimum); }
    ResultCode SetMaxFloat(double maximum) const { return Held().Call(&vt_ITqUIHints::SetMaxFloat, maximum); }
    ResultCode SetChannelUsage(std::uint32_t flags) const {
        return Held().Call(&vt_ITqUIHints::SetChannelUsage, flags);
    }
};

using CTqLoc_StrokeDraw = ClientHandle<vt_ITqStrokeDraw>;

/// Only handed on: the library draws nothing itself.
class CTqUser_StrokeDraw : public CTqLoc_StrokeDraw {
public:
    using CTqLoc_StrokeDraw::CTqLoc_StrokeDraw;
};
