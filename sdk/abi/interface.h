// What every interface has in common. The headers of this folder are the whole contract with the host:
//  - A `vt_` structure is the function table of one interface. Every slot that has a name is pinned by `TQ_SLOT`.
//  - An object handed out through a `HostObject*` carries a reference for the caller. It need not be the interface
//    that the caller wants, so it is queried before use. An object passed in is only lent for the call.
//  - A text handed out through a `const char**` stays its owner's.
//  - After a failure an out-pointer holds nothing of use.
#pragma once

#include <cstddef>
#include <cstdint>

#include "sdk/base/guid.h"
#include "sdk/base/result.h"

struct HostInterface;

/// A pointer to one interface of an object, be it the host's or a module's.
using HostObject = HostInterface*;

/// The first three slots of every function table.
struct BaseSlots {
    ResultCode (*QueryInterface)(HostObject self, const Guid* guid, HostObject* found);
    std::uint32_t (*AddRef)(HostObject self);
    std::uint32_t (*Release)(HostObject self);
};

struct HostInterface {
    const BaseSlots* table;
};

using AnySlot = void (*)();

/// Methods of the host that no module calls. A member of this type is named after its first slot.
template <std::size_t Count>
struct ReservedSlots {
    AnySlot slots[Count];
};

/// The whole function table of an object that is known to be of that interface.
template <class Table>
const Table& TableOf(HostObject object) {
    return *reinterpret_cast<const Table*>(object->table);
}

#define TQ_SLOT(Table, Method, slot) static_assert(offsetof(Table, Method) == (slot) * sizeof(AnySlot))

TQ_SLOT(BaseSlots, QueryInterface, 0);
TQ_SLOT(BaseSlots, AddRef, 1);
TQ_SLOT(BaseSlots, Release, 2);
