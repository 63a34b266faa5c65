/*
 * Connects the host's module interface, and the interface that receives a context, to overridable
 * C++ methods. In both, a method left alone answers `ResultNotImplemented`, and a failure inside
 * an override returns as a result code.
 */
#pragma once

#include "sdk/abi/module.h"
#include "sdk/impl/entry.h"

class CTqImpl_Module {
public:
    virtual ~CTqImpl_Module() = default;
    virtual ResultCode CreateServer(const char* /*name*/, const Guid* /*guid*/, HostObject* /*server*/) {
        return ResultNotImplemented;
    }
    /* The host passes three separate words; `SlotCall` packs them into the one
       `ForwardedArguments` seen here. */
    virtual ResultCode OptionalEntry2(ForwardedArguments) { return ResultNotImplemented; }
};

template <class T>
struct CTqModuleThunks {
    static constexpr auto CreateServer = Entry<T, &CTqImpl_Module::CreateServer>::Catching;
    static constexpr auto OptionalEntry2 = Entry<T, &CTqImpl_Module::OptionalEntry2>::Catching;

    static constexpr vt_ITqModule Table(BaseSlots base) { return {base, CreateServer, OptionalEntry2}; }
};

class CTqImpl_NeedContext {
public:
    virtual ~CTqImpl_NeedContext() = default;
    virtual ResultCode ReceiveContext(HostObject /*context*/) { return ResultNotImplemented; }
};

template <class T>
struct CTqNeedContextThunks {
    static constexpr auto ReceiveContext = Entry<T, &CTqImpl_NeedContext::ReceiveContext>::Catching;

    static constexpr vt_ITqNeedContext Table(BaseSlots base) { return {base, ReceiveContext}; }
};
