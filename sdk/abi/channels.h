// Declaring the channels of an item type, and reaching an item's channels outside an evaluation.
#pragma once

#include "sdk/abi/interface.h"
#include "sdk/abi/records.h"

/// Each setting applies to the channel declared last.
struct vt_ITqAddChannel {
    // The identifier belongs to this exact layout. Both sides of the interface must agree on the
    // two together, so a changed slot order under the same identifier would go unnoticed by the
    // other side.
    static constexpr Guid kGuid = GuidLiteral("47C1E8A9-6C76-4068-BD4F-360015683CD0");

    // `BaseSlots` takes slots 0 to 2, so the first entry after it is slot 3, as the `TQ_SLOT`
    // lines state. Calls go by position: moving, inserting or dropping a member shifts all later
    // entries, and a caller would then reach the wrong function.
    BaseSlots base;
    // Has to come before the setters below, which have no parameter that names a channel.
    // Declaring a second channel ends the settings of the first.
    ResultCode (*DeclareChannel)(HostObject self, const char* name, const char* type);
    ResultCode (*SetGradientInput)(HostObject self, const char* type);
    ResultCode (*SetStorageType)(HostObject self, const char* type);
    ResultCode (*SetVectorKind)(HostObject self, const char* componentLetters);
    // One call carries the default in both numeric forms, so the caller has to keep the two
    // consistent.
    ResultCode (*SetDefaultNumbers)(HostObject self, double asFloat, std::int32_t asInt);
    // No count goes with the pointer, so the signature alone doesn't tell how many doubles are
    // read.
    ResultCode (*SetDefaultVector)(HostObject self, const double* components);
    ResultCode (*SetHintTable)(HostObject self, const HintTableEntry* hints);
    // Fills slot 10 so that `DefaultValueObject` stays at 11. The number in a reserved member's
    // name is the first slot it covers.
    ReservedSlots<1> reserved10;
    ResultCode (*DefaultValueObject)(HostObject self, HostObject* value);
    ResultCode (*MarkInternal)(HostObject self);
};
TQ_SLOT(vt_ITqAddChannel, DeclareChannel, 3);
TQ_SLOT(vt_ITqAddChannel, SetGradientInput, 4);
TQ_SLOT(vt_ITqAddChannel, SetStorageType, 5);
TQ_SLOT(vt_ITqAddChannel, SetVectorKind, 6);
TQ_SLOT(vt_ITqAddChannel, SetDefaultNumbers, 7);
TQ_SLOT(vt_ITqAddChannel, SetDefaultVector, 8);
TQ_SLOT(vt_ITqAddChannel, SetHintTable, 9);
TQ_SLOT(vt_ITqAddChannel, DefaultValueObject, 11);
TQ_SLOT(vt_ITqAddChannel, MarkInternal, 12);

// The item is an argument of each read, so the object behind this table isn't tied to one item.
// Values come back through the last parameter, and the return value is left for the result code.
struct vt_ITqChannelRead {
    static constexpr Guid kGuid = GuidLiteral("D5A8C4FD-151C-4D8B-97E1-6E1B4087886B");

    BaseSlots base;
    ResultCode (*ReadObjectChannel)(HostObject self, HostObject item, std::uint32_t channel, HostObject* value);
    ResultCode (*ReadIntChannel)(HostObject self, HostObject item, std::uint32_t channel, std::int32_t* value);
    ResultCode (*ReadFloatChannel)(HostObject self, HostObject item, std::uint32_t channel, double* value);
    // Hands out a pointer instead of filling a buffer of the caller's, unlike `ReadText` of
    // `ITqAttributes`.
    ResultCode (*ReadTextChannel)(HostObject self, HostObject item, std::uint32_t channel, const char** text);
};
TQ_SLOT(vt_ITqChannelRead, ReadObjectChannel, 3);
TQ_SLOT(vt_ITqChannelRead, ReadIntChannel, 4);
TQ_SLOT(vt_ITqChannelRead, ReadFloatChannel, 5);
TQ_SLOT(vt_ITqChannelRead, ReadTextChannel, 6);

struct vt_ITqChannelWrite {
    static constexpr Guid kGuid = GuidLiteral("91BFE3B8-16C6-4195-BFE5-3F0E3C0C5C57");

    BaseSlots base;
    // Covers slots 3 to 6: 3 + 4 = 7, the slot of `ChannelEnvelope`.
    ReservedSlots<4> reserved3;
    // The first step towards a channel's keys: this gives the envelope, whose `KeyEditor` in turn
    // gives the object for the keys.
    ResultCode (*ChannelEnvelope)(HostObject self, HostObject item, std::uint32_t channel, HostObject* envelope);
};
TQ_SLOT(vt_ITqChannelWrite, ChannelEnvelope, 7);

struct vt_ITqEnvelope {
    static constexpr Guid kGuid = GuidLiteral("E39EB451-6C35-47F4-8A7D-FF96671C0DEF");

    BaseSlots base;
    ReservedSlots<1> reserved3;
    ResultCode (*KeyEditor)(HostObject self, HostObject* keys);
};
TQ_SLOT(vt_ITqEnvelope, KeyEditor, 4);

struct vt_ITqKeyframe {
    static constexpr Guid kGuid = GuidLiteral("D1D0261F-22CF-4E5D-822E-76B5DEC98AE4");

    BaseSlots base;
    // Sixteen slots from 3 on end at 18, which puts `SetKeyMode` at 19.
    ReservedSlots<16> reserved3;
    /// Applies to the key inserted last.
    ResultCode (*SetKeyMode)(HostObject self, std::uint32_t mode, std::uint32_t side);
    ReservedSlots<1> reserved20;
    // Comes before `SetKeyMode` in use, though it stands after it in the table.
    ResultCode (*InsertKey)(HostObject self, double input, double value);
};
TQ_SLOT(vt_ITqKeyframe, SetKeyMode, 19);
TQ_SLOT(vt_ITqKeyframe, InsertKey, 21);

struct vt_ITqChannelModSetup {
    static constexpr Guid kGuid = GuidLiteral("75D1C574-C10E-47A0-B6DA-96298AB267E7");

    BaseSlots base;
    ResultCode (*AddChannel)(HostObject self, const char* name, std::uint32_t flags);
    ResultCode (*AddTime)(HostObject self);
    ResultCode (*ChannelValue)(HostObject self, const char* name, HostObject* value);
    // Has the same signature as `ChannelValue` and `ChannelValueWithFlag2`, so swapping any of the
    // three would still compile. Their slots are 5, 6 and 8, with `TimeValue` between them at 7.
    ResultCode (*ChannelValueWithFlag4)(HostObject self, const char* name, HostObject* value);
    ResultCode (*TimeValue)(HostObject self, HostObject* value);
    ResultCode (*ChannelValueWithFlag2)(HostObject self, const char* name, HostObject* value);
};
TQ_SLOT(vt_ITqChannelModSetup, AddChannel, 3);
TQ_SLOT(vt_ITqChannelModSetup, AddTime, 4);
TQ_SLOT(vt_ITqChannelModSetup, ChannelValue, 5);
TQ_SLOT(vt_ITqChannelModSetup, ChannelValueWithFlag4, 6);
TQ_SLOT(vt_ITqChannelModSetup, TimeValue, 7);
TQ_SLOT(vt_ITqChannelModSetup, ChannelValueWithFlag2, 8);
