/*
 * Wraps the host interfaces that declare, read, key and modify an item's channels in handles with
 * typed methods. Each method makes one call through `Held()`, so on an unbound handle it fails
 * without reaching the host. Objects come back in handles that own their reference, either as the
 * return value, where a failure shows only as an unbound handle, or through a
 * `CTqLocalizedObject&`, where the result code is kept. Keying runs down a chain:
 * `CTqUser_ChannelWrite` gives an envelope, the envelope gives a key editor, and that inserts the
 * keys.
 */
#pragma once

#include "sdk/abi/channels.h"
#include "sdk/wrap/handle.h"
#include "sdk/wrap/value.h"

using CTqLoc_AddChannel = ClientHandle<vt_ITqAddChannel>;

// Nothing is remembered between calls: a failed setter shows only in its own result, so a caller
// that must know has to check each one.
class CTqUser_AddChannel : public CTqLoc_AddChannel {
public:
    using CTqLoc_AddChannel::CTqLoc_AddChannel;

    ResultCode DeclareChannel(const char* name, const char* type) const {
        return Held().Call(&vt_ITqAddChannel::DeclareChannel, name, type);
    }
    ResultCode SetGradientInput(const char* type) const {
        return Held().Call(&vt_ITqAddChannel::SetGradientInput, type);
    }
    ResultCode SetStorageType(const char* type) const { return Held().Call(&vt_ITqAddChannel::SetStorageType, type); }
    ResultCode SetVectorKind(const char* componentLetters) const {
        return Held().Call(&vt_ITqAddChannel::SetVectorKind, componentLetters);
    }
    ResultCode SetDefaultNumbers(double asFloat, std::int32_t asInt) const {
        return Held().Call(&vt_ITqAddChannel::SetDefaultNumbers, asFloat, asInt);
    }
    // No count goes with the pointer, so the array must hold as many doubles as the host will read
    // for this channel.
    ResultCode SetDefaultVector(const double* components) const {
        return Held().Call(&vt_ITqAddChannel::SetDefaultVector, components);
    }
    ResultCode SetHintTable(const HintTableEntry* hints) const {
        return Held().Call(&vt_ITqAddChannel::SetHintTable, hints);
    }
    CTqUser_Value DefaultValueObject() const {
        return Held().Take<CTqUser_Value>(&vt_ITqAddChannel::DefaultValueObject);
    }
    ResultCode MarkInternal() const { return Held().Call(&vt_ITqAddChannel::MarkInternal); }
};

using CTqLoc_ChannelRead = ClientHandle<vt_ITqChannelRead>;

class CTqUser_ChannelRead : public CTqLoc_ChannelRead {
public:
    using CTqLoc_ChannelRead::CTqLoc_ChannelRead;

    // `value` loses what it held even on failure: a failed call unbinds it, and an object without
    // the handle's interface gives `ResultNoInterface` and also leaves it unbound.
    ResultCode ReadObjectChannel(HostObject item, std::uint32_t channel, CTqLocalizedObject& value) const {
        return Held().TakeInto(value, &vt_ITqChannelRead::ReadObjectChannel, item, channel);
    }
    // On an unbound handle `*value` is not written, so initialize it or check the result first.
    ResultCode ReadIntChannel(HostObject item, std::uint32_t channel, std::int32_t* value) const {
        return Held().Call(&vt_ITqChannelRead::ReadIntChannel, item, channel, value);
    }
    ResultCode ReadFloatChannel(HostObject item, std::uint32_t channel, double* value) const {
        return Held().Call(&vt_ITqChannelRead::ReadFloatChannel, item, channel, value);
    }
    /// Null when the channel cannot be read.
    const char* ReadTextChannel(HostObject item, std::uint32_t channel) const {
        // The pointer is passed on as the host gave it; nothing is copied or freed here.
        return Held().Get<const char*>(&vt_ITqChannelRead::ReadTextChannel, item, channel);
    }
};

using CTqLoc_Keyframe = ClientHandle<vt_ITqKeyframe>;

class CTqUser_Keyframe : public CTqLoc_Keyframe {
public:
    using CTqLoc_Keyframe::CTqLoc_Keyframe;

    ResultCode InsertKey(double input, double value) const {
        return Held().Call(&vt_ITqKeyframe::InsertKey, input, value);
    }
    ResultCode SetKeyMode(std::uint32_t mode, std::uint32_t side) const {
        return Held().Call(&vt_ITqKeyframe::SetKeyMode, mode, side);
    }
};

using CTqLoc_Envelope = ClientHandle<vt_ITqEnvelope>;

class CTqUser_Envelope : public CTqLoc_Envelope {
public:
    using CTqLoc_Envelope::CTqLoc_Envelope;

    CTqUser_Keyframe KeyEditor() const { return Held().Take<CTqUser_Keyframe>(&vt_ITqEnvelope::KeyEditor); }
};

using CTqLoc_ChannelWrite = ClientHandle<vt_ITqChannelWrite>;

class CTqUser_ChannelWrite : public CTqLoc_ChannelWrite {
public:
    using CTqLoc_ChannelWrite::CTqLoc_ChannelWrite;

    // Calls can be chained without a test in between: if the envelope is refused, `KeyEditor()` on
    // the unbound handle makes no host call and returns an unbound editor, and `InsertKey` on that
    // returns `ResultFailed`.
    CTqUser_Envelope ChannelEnvelope(HostObject item, std::uint32_t channel) const {
        return Held().Take<CTqUser_Envelope>(&vt_ITqChannelWrite::ChannelEnvelope, item, channel);
    }
};

using CTqLoc_ChannelModSetup = ClientHandle<vt_ITqChannelModSetup>;

class CTqUser_ChannelModSetup : public CTqLoc_ChannelModSetup {
public:
    using CTqLoc_ChannelModSetup::CTqLoc_ChannelModSetup;

    ResultCode AddChannel(const char* name, std::uint32_t flags) const {
        return Held().Call(&vt_ITqChannelModSetup::AddChannel, name, flags);
    }
    ResultCode AddTime() const { return Held().Call(&vt_ITqChannelModSetup::AddTime); }
    // Consumes the reference that the host hands out, after querying the object for the interface
    // that `value` wants. The type of handle passed in therefore decides which objects are
    // accepted.
    ResultCode ChannelValue(const char* name, CTqLocalizedObject& value) const {
        return Held().TakeInto(value, &vt_ITqChannelModSetup::ChannelValue, name);
    }
    ResultCode ChannelValueWithFlag2(const char* name, CTqLocalizedObject& value) const {
        return Held().TakeInto(value, &vt_ITqChannelModSetup::ChannelValueWithFlag2, name);
    }
    ResultCode ChannelValueWithFlag4(const char* name, CTqLocalizedObject& value) const {
        return Held().TakeInto(value, &vt_ITqChannelModSetup::ChannelValueWithFlag4, name);
    }
    ResultCode TimeValue(CTqLocalizedObject& value) const {
        return Held().TakeInto(value, &vt_ITqChannelModSetup::TimeValue);
    }
};
