#pragma once

#include <deque>
#include <functional>
#include <string>

#include "host/values.h"
#include "sdk/abi/records.h"

namespace host {

class Evaluation;

struct Channel {
    std::string name;
    /// Never null.
    ValuePtr value;
    /// Each of these, when set, supplies the value instead; the last that is set wins.
    std::function<ValuePtr(double time)> animation = nullptr;
    Channel* source = nullptr;
    Evaluation* writer = nullptr;

    /// Pulls the value, which runs the modifiers upstream. Null when one of them fails.
    ValuePtr Evaluate(double time);
    /// Sets the value; a "+generic" channel takes a reference to it.
    void Set(ValuePtr newValue) { value = Fitted(std::move(newValue)); }

private:
    ValuePtr Fitted(ValuePtr other) const;
};

/// A deque, so that links to a channel survive the adding of others.
using Channels = std::deque<Channel>;

/// What a package declares its channels on.
class ChannelDeclarations : public Object {
public:
    explicit ChannelDeclarations(Monitor& monitor);

    /// With their default values. A vector is one channel for each component.
    Channels channels;

    ResultCode DeclareChannel(const char* name, const char* type);
    ResultCode SetGradientInput(const char* type);
    /// Every channel is stored as its own type.
    ResultCode SetStorageType(const char* type);
    ResultCode SetVectorKind(const char* componentLetters);
    ResultCode SetDefaultNumbers(double asFloat, std::int32_t asInt);
    ResultCode SetDefaultVector(const double* components);
    ResultCode SetHintTable(const HintTableEntry* /*hints*/) { return ResultOk; }
    ResultCode DefaultValueObject(HostObject* value);
    ResultCode MarkInternal() { return ResultOk; }

private:
    /// Where the channels of the latest declaration start; the end, if that failed.
    std::size_t latest_ = 0;
    std::string latestType_;
};

/// Reads and writes the channels of any item, at one time.
class ChannelAccess : public Object {
public:
    ChannelAccess(Monitor& monitor, double time);

    ResultCode ReadObjectChannel(HostObject item, std::uint32_t channel, HostObject* value);
    ResultCode ReadIntChannel(HostObject item, std::uint32_t channel, std::int32_t* value);
    ResultCode ReadFloatChannel(HostObject item, std::uint32_t channel, double* value);
    ResultCode ReadTextChannel(HostObject item, std::uint32_t channel, const char** text);
    ResultCode ChannelEnvelope(HostObject item, std::uint32_t channel, HostObject* envelope);

private:
    ValuePtr Read(HostObject item, std::uint32_t channel) const;

    double time_;
};

}  // namespace host
