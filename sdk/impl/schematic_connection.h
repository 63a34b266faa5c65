/*
 * Adapts a C++ class to the host interface that asks about links between schematic items. The
 * class overrides the questions it can answer, and the template exposes the methods as guarded
 * entries in table order. Two entries return plain numbers instead of result codes, so their
 * failures reach the host only as 0.
 */
#pragma once

#include "sdk/abi/user_interface.h"
#include "sdk/impl/entry.h"

class CTqImpl_SchematicConnection {
public:
    virtual ~CTqImpl_SchematicConnection() = default;
    /* The flags come back through the pointer and the return value is only the status. The default
       writes no flags. */
    virtual ResultCode GetItemLinkFlags(HostObject /*item*/, std::uint32_t* /*flags*/) { return ResultNotImplemented; }
    virtual ResultCode AcceptsLinkFrom(HostObject /*item*/) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry3(ForwardedArguments) { return ResultNotImplemented; }
    /* Hands out a pointer instead of filling a buffer, so an override must return text that
       outlives the call, not the contents of a local string. */
    virtual ResultCode ReportLinkGraph(const char** /*graph*/) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry5(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry6(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry7(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry8(ForwardedArguments) { return ResultNotImplemented; }
    virtual std::uint32_t OptionalEntry9(ForwardedArguments) { return 0; }
    virtual ResultCode OptionalEntry10(ForwardedArguments) { return ResultNotImplemented; }
    /* Unlike `OptionalEntry9`, this answers 1 when it is not overridden. */
    virtual std::uint32_t OptionalEntry11(ForwardedArguments) { return 1; }
};

template <class T>
struct CTqSchematicConnectionThunks {
    static constexpr auto GetItemLinkFlags = Entry<T, &CTqImpl_SchematicConnection::GetItemLinkFlags>::Catching;
    static constexpr auto AcceptsLinkFrom = Entry<T, &CTqImpl_SchematicConnection::AcceptsLinkFrom>::Catching;
    static constexpr auto OptionalEntry3 = Entry<T, &CTqImpl_SchematicConnection::OptionalEntry3>::Catching;
    static constexpr auto ReportLinkGraph = Entry<T, &CTqImpl_SchematicConnection::ReportLinkGraph>::Catching;
    static constexpr auto OptionalEntry5 = Entry<T, &CTqImpl_SchematicConnection::OptionalEntry5>::Catching;
    static constexpr auto OptionalEntry6 = Entry<T, &CTqImpl_SchematicConnection::OptionalEntry6>::Catching;
    static constexpr auto OptionalEntry7 = Entry<T, &CTqImpl_SchematicConnection::OptionalEntry7>::Catching;
    static constexpr auto OptionalEntry8 = Entry<T, &CTqImpl_SchematicConnection::OptionalEntry8>::Catching;
    static constexpr auto OptionalEntry9 = Entry<T, &CTqImpl_SchematicConnection::OptionalEntry9>::PassThrough;
    static constexpr auto OptionalEntry10 = Entry<T, &CTqImpl_SchematicConnection::OptionalEntry10>::Catching;
    /* An exception or an orphaned instance gives 0 here, the value-initialized result, and not the
       1 of the base's default. */
    static constexpr auto OptionalEntry11 = Entry<T, &CTqImpl_SchematicConnection::OptionalEntry11>::PassThrough;

    /* Eleven entries follow `base`, and the numbered ones sit at their own number. A method added
       to the base stays out of the host's reach until it also has an entry and a slot here. */
    static constexpr vt_ITqSchematicConnection Table(BaseSlots base) {
        return {base,           GetItemLinkFlags, AcceptsLinkFrom, OptionalEntry3, ReportLinkGraph, OptionalEntry5,
                OptionalEntry6, OptionalEntry7,   OptionalEntry8,  OptionalEntry9, OptionalEntry10, OptionalEntry11};
    }
};
