/*
 * Builds lists of channels and evaluates channels on demand. In ChannelDeclarations,
 * DeclareChannel appends a channel and the setters called after it work on that latest
 * declaration, so the order of calls matters. ChannelAccess reads channels of an item at its fixed
 * time, and each read goes through Channel::Evaluate, which may run a modifier or follow a link to
 * another channel. Values are shared, so keys inserted through an Envelope land in the very
 * gradient that was read.
 */
#include "host/channels.h"

#include "host/evaluation.h"
#include "host/scene.h"
#include "host/table.h"
#include "sdk/abi/channels.h"

namespace host {
namespace {

/// A gradient channel's envelope, which is its own key editor.
class Envelope : public Object {
public:
    Envelope(Monitor& monitor, std::shared_ptr<Gradient> gradient) : Object(monitor), gradient_(std::move(gradient)) {
        static const auto envelope = MakeTable<vt_ITqEnvelope>([](auto& t) { HOST_SERVE(t, Envelope, KeyEditor); });
        static const auto keys = MakeTable<vt_ITqKeyframe>([](auto& t) {
            HOST_SERVE(t, Envelope, InsertKey);
            HOST_SERVE(t, Envelope, SetKeyMode);
        });
        Offer(envelope);
        Offer(keys);
    }

    ResultCode KeyEditor(HostObject* keys) { return HandOut(this, keys); }
    ResultCode SetKeyMode(std::uint32_t /*mode*/, std::uint32_t /*side*/) { return ResultOk; }
    ResultCode InsertKey(double input, double value) {
        // Keys stay in the order of insertion; they are neither sorted nor merged when two have
        // the same input.
        gradient_->content.emplace_back(input, value);
        return ResultOk;
    }

private:
    std::shared_ptr<Gradient> gradient_;
};

}  // namespace

ValuePtr Channel::Evaluate(double time) {
    // Running the writer is what refreshes the value, so it is returned only after a successful
    // run. A failed run gives null, not the stale value of an earlier one.
    if (writer) return Succeeded(writer->Run(time)) ? value : nullptr;
    if (source) return Fitted(source->Evaluate(time));
    return animation ? Fitted(animation(time)) : value;
}

ValuePtr Channel::Fitted(ValuePtr other) const {
    // Null passes through unwrapped, so that a failure upstream still reaches the caller as null.
    // Only a value of another type going into a "+generic" channel needs the reference.
    if (!other || value->Type() != "+generic" || other->Type() == "+generic") return other;
    // A channel has no monitor of its own, so the reference is made with that of the incoming
    // value. This has to happen before the value is moved from.
    auto reference = other->Watcher().Make<Reference>("+generic");
    reference->content = std::move(other);
    return reference;
}

ChannelDeclarations::ChannelDeclarations(Monitor& monitor) : Object(monitor) {
    static const auto table = MakeTable<vt_ITqAddChannel>([](auto& t) {
        HOST_SERVE(t, ChannelDeclarations, DeclareChannel);
        HOST_SERVE(t, ChannelDeclarations, SetGradientInput);
        HOST_SERVE(t, ChannelDeclarations, SetStorageType);
        HOST_SERVE(t, ChannelDeclarations, SetVectorKind);
        HOST_SERVE(t, ChannelDeclarations, SetDefaultNumbers);
        HOST_SERVE(t, ChannelDeclarations, SetDefaultVector);
        HOST_SERVE(t, ChannelDeclarations, SetHintTable);
        HOST_SERVE(t, ChannelDeclarations, DefaultValueObject);
        HOST_SERVE(t, ChannelDeclarations, MarkInternal);
    });
    Offer(table);
}

ResultCode ChannelDeclarations::DeclareChannel(const char* name, const char* type) {
    // Set before anything can fail. If the type is unknown nothing is appended, latest_ equals
    // channels.size(), and the setters that follow find no channel to change instead of altering
    // the previous declaration.
    latest_ = channels.size();
    latestType_ = type;
    ValuePtr value = MakeValueOfType(Watcher(), type);
    if (!value) return ResultNotFound;
    channels.push_back({name, std::move(value)});
    return ResultOk;
}

ResultCode ChannelDeclarations::SetGradientInput(const char* /*type*/) {
    if (latest_ == channels.size()) return ResultFailed;
    // Puts a new value object in place, so one fetched earlier through DefaultValueObject no
    // longer belongs to the channel.
    channels.back().value = MakeValueOfType(Watcher(), "gradient");
    return ResultOk;
}

ResultCode ChannelDeclarations::SetStorageType(const char* type) {
    if (latest_ < channels.size() && latestType_ != type)
        Watcher().Complain("a channel was given another storage type than its own type");
    return ResultOk;
}

ResultCode ChannelDeclarations::SetVectorKind(const char* componentLetters) {
    if (latest_ == channels.size()) return ResultFailed;
    // A copy, because pop_back destroys the original. Declaring "pos" with the letters "xyz" turns
    // one channel into "pos.x", "pos.y" and "pos.z", and latest_ still marks the first of them.
    // Each gets a clone, as a shared value would make a default set on one component change all
    // three.
    const Channel whole = channels.back();
    channels.pop_back();
    for (const char letter : std::string_view(componentLetters))
        channels.push_back({whole.name + '.' + letter, whole.value->Clone()});
    return ResultOk;
}

ResultCode ChannelDeclarations::SetDefaultNumbers(double asFloat, std::int32_t asInt) {
    for (std::size_t i = latest_; i < channels.size(); ++i) {
        Value& value = *channels[i].value;
        // Integer and boolean channels take asInt, the others asFloat. Each component of a vector
        // gets the same number.
        value.WriteFloat(value.Type() == "integer" || value.Type() == "boolean" ? asInt : asFloat);
    }
    return ResultOk;
}

ResultCode ChannelDeclarations::SetDefaultVector(const double* components) {
    // The components count from the start of the declaration: with latest_ at 4, channel 6 takes
    // components[2]. The array must hold a number for each channel of the declaration.
    for (std::size_t i = latest_; i < channels.size(); ++i) channels[i].value->WriteFloat(components[i - latest_]);
    return ResultOk;
}

ResultCode ChannelDeclarations::DefaultValueObject(HostObject* value) {
    return latest_ == channels.size() ? ResultFailed : HandOut(channels.back().value, value);
}

ChannelAccess::ChannelAccess(Monitor& monitor, double time) : Object(monitor), time_(time) {
    static const auto read = MakeTable<vt_ITqChannelRead>([](auto& t) {
        HOST_SERVE(t, ChannelAccess, ReadObjectChannel);
        HOST_SERVE(t, ChannelAccess, ReadIntChannel);
        HOST_SERVE(t, ChannelAccess, ReadFloatChannel);
        HOST_SERVE(t, ChannelAccess, ReadTextChannel);
    });
    static const auto write =
        MakeTable<vt_ITqChannelWrite>([](auto& t) { HOST_SERVE(t, ChannelAccess, ChannelEnvelope); });
    Offer(read);
    Offer(write);
}

ValuePtr ChannelAccess::Read(HostObject item, std::uint32_t channel) const {
    return Item::ChannelOf(item, channel).Evaluate(time_);
}

ResultCode ChannelAccess::ReadObjectChannel(HostObject item, std::uint32_t channel, HostObject* value) {
    return HandOut(Read(item, channel), value);
}

ResultCode ChannelAccess::ReadIntChannel(HostObject item, std::uint32_t channel, std::int32_t* value) {
    const ValuePtr read = Read(item, channel);
    // Read gives null when a modifier upstream fails, so this test has to come before the value is
    // used.
    return read ? read->ReadInt(value) : ResultFailed;
}

ResultCode ChannelAccess::ReadFloatChannel(HostObject item, std::uint32_t channel, double* value) {
    const ValuePtr read = Read(item, channel);
    return read ? read->ReadFloat(value) : ResultFailed;
}

ResultCode ChannelAccess::ReadTextChannel(HostObject item, std::uint32_t channel, const char** text) {
    // The cast gives null both for a failed evaluation and for a value that is not a Text, so one
    // test covers both.
    const auto read = std::dynamic_pointer_cast<Text>(Read(item, channel));
    if (!read) return ResultFailed;
    *text = read->content.c_str();
    return ResultOk;
}

ResultCode ChannelAccess::ChannelEnvelope(HostObject item, std::uint32_t channel, HostObject* envelope) {
    auto gradient = std::dynamic_pointer_cast<Gradient>(Read(item, channel));
    // The envelope becomes a co-owner of the gradient, which therefore lives at least as long as
    // the envelope does.
    return gradient ? HandOut(Watcher().Make<Envelope>(std::move(gradient)), envelope) : ResultFailed;
}

}  // namespace host
