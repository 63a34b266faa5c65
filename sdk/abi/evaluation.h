// The two interfaces of the evaluation object that the host gives each modifier node.
#pragma once

#include "sdk/abi/interface.h"
#include "sdk/abi/records.h"

/// The flags of a channel request.
constexpr std::uint32_t kRequestRead = 1;
// The flags are separate bits, so a channel that is both read and written is requested with 1 | 2
// = 3.
constexpr std::uint32_t kRequestWrite = 2;

/// A request gives the index under which `ITqAttributes` then reads or writes the channel.
struct vt_ITqEvaluation {
    static constexpr Guid kGuid = GuidLiteral("FB552E5F-746E-4D74-885C-40A931B82B84");

    BaseSlots base;
    // Differs from `RequestChannel` just in naming the channel by number instead of by text. The
    // number passed in and the index written to `attribute` are different things, and the later
    // reads and writes take the index.
    ResultCode (*RequestChannelAt)(HostObject self, HostObject item, std::uint32_t channel, std::uint32_t flags,
                                   std::uint32_t* attribute);
    ResultCode (*RequestChannel)(HostObject self, HostObject item, const char* name, std::uint32_t flags,
                                 std::uint32_t* attribute);
    // Takes neither item nor flags, but gives an index of the same kind as the channel requests.
    ResultCode (*RequestTime)(HostObject self, std::uint32_t* attribute);
    ResultCode (*SetEvalTime)(HostObject self, double seconds);
    // Covers slots 7 and 8, so that `StoreCache` stays at 9.
    ReservedSlots<2> reserved7;
    /// The host keeps the cache until it hands it to the node's `ReleaseCache`.
    ResultCode (*StoreCache)(HostObject self, void* cache);
    // Returns the pointer itself, with no result code beside it. The type is lost on the way, so
    // the node has to cast back to the type it stored.
    void* (*FetchCache)(HostObject self);
};
TQ_SLOT(vt_ITqEvaluation, RequestChannelAt, 3);
TQ_SLOT(vt_ITqEvaluation, RequestChannel, 4);
TQ_SLOT(vt_ITqEvaluation, RequestTime, 5);
TQ_SLOT(vt_ITqEvaluation, SetEvalTime, 6);
TQ_SLOT(vt_ITqEvaluation, StoreCache, 9);
TQ_SLOT(vt_ITqEvaluation, FetchCache, 10);

/// Modules implement this one too.
struct vt_ITqAttributes {
    static constexpr Guid kGuid = GuidLiteral("117957D0-5A13-11D7-A18C-000A95765C9E");

    // Because modules also fill in this table, the order binds both directions: an entry out of
    // place would make the host call the wrong function of a module.
    BaseSlots base;
    // Returns the count directly, so unlike most entries here it has no way to report a failure.
    std::uint32_t (*AttrCount)(HostObject self);
    ResultCode (*AttrName)(HostObject self, std::uint32_t index, const char** name);
    // Turns a name into the index that the other entries take.
    ResultCode (*AttrFind)(HostObject self, const char* name, std::uint32_t* index);
    ResultCode (*AttrTypeCode)(HostObject self, std::uint32_t index, std::int32_t* type);
    ResultCode (*AttrTypeName)(HostObject self, std::uint32_t index, const char** type);
    const HintTableEntry* (*AttrHints)(HostObject self, std::uint32_t index);
    // `writable` is a 32-bit integer rather than a `bool`, which keeps its width fixed across the
    // interface.
    ResultCode (*AttrValueObject)(HostObject self, std::uint32_t index, HostObject* value, std::int32_t writable);
    ResultCode (*ReadInt)(HostObject self, std::uint32_t index, std::int32_t* value);
    ResultCode (*WriteInt)(HostObject self, std::uint32_t index, std::int32_t value);
    ResultCode (*ReadFloat)(HostObject self, std::uint32_t index, double* value);
    ResultCode (*WriteFloat)(HostObject self, std::uint32_t index, double value);
    // The caller supplies the buffer and its length, whereas `AttrName` and `AttrTypeName` hand
    // out a pointer.
    ResultCode (*ReadText)(HostObject self, std::uint32_t index, char* buffer, std::uint32_t length);
    ResultCode (*WriteText)(HostObject self, std::uint32_t index, const char* text);
};
TQ_SLOT(vt_ITqAttributes, AttrCount, 3);
TQ_SLOT(vt_ITqAttributes, AttrName, 4);
TQ_SLOT(vt_ITqAttributes, AttrFind, 5);
TQ_SLOT(vt_ITqAttributes, AttrTypeCode, 6);
TQ_SLOT(vt_ITqAttributes, AttrTypeName, 7);
TQ_SLOT(vt_ITqAttributes, AttrHints, 8);
TQ_SLOT(vt_ITqAttributes, AttrValueObject, 9);
TQ_SLOT(vt_ITqAttributes, ReadInt, 10);
TQ_SLOT(vt_ITqAttributes, WriteInt, 11);
TQ_SLOT(vt_ITqAttributes, ReadFloat, 12);
TQ_SLOT(vt_ITqAttributes, WriteFloat, 13);
TQ_SLOT(vt_ITqAttributes, ReadText, 14);
TQ_SLOT(vt_ITqAttributes, WriteText, 15);
