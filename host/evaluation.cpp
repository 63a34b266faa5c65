/*
 * Runs one modifier and gives it the channels it asked for. Requests come first, each yielding an
 * attribute index. Attach then makes this evaluation the writer of the channels requested for
 * writing, so that pulling one of them calls Run and through it the modifier's Compute. The
 * indices lead to values through Input and Output, and reading an input may run further modifiers
 * upstream.
 */
#include "host/evaluation.h"

#include <bit>

#include "host/scene.h"
#include "host/table.h"
#include "sdk/abi/evaluation.h"
#include "sdk/abi/modifier.h"

namespace host {

Evaluation::Evaluation(Monitor& monitor) : Object(monitor) {
    static const auto evaluation = MakeTable<vt_ITqEvaluation>([](auto& t) {
        HOST_SERVE(t, Evaluation, RequestChannelAt);
        HOST_SERVE(t, Evaluation, RequestChannel);
        HOST_SERVE(t, Evaluation, RequestTime);
        HOST_SERVE(t, Evaluation, SetEvalTime);
        HOST_SERVE(t, Evaluation, StoreCache);
        HOST_SERVE(t, Evaluation, FetchCache);
    });
    static const auto attributes = MakeTable<vt_ITqAttributes>([](auto& t) {
        HOST_SERVE(t, Evaluation, AttrValueObject);
        HOST_SERVE(t, Evaluation, ReadInt);
        HOST_SERVE(t, Evaluation, WriteInt);
        HOST_SERVE(t, Evaluation, ReadFloat);
        HOST_SERVE(t, Evaluation, WriteFloat);
        HOST_SERVE(t, Evaluation, ReadText);
        HOST_SERVE(t, Evaluation, WriteText);
    });
    Offer(evaluation);
    Offer(attributes);
}

void Evaluation::Attach(HostObject node) {
    node_ = node;
    // A null node detaches the evaluation by clearing the writers again. A request added after
    // this call gets no writer until the next Attach.
    for (const Request& request : requests_) {
        if (request.written) request.channel->writer = node ? this : nullptr;
    }
}

ResultCode Evaluation::Run(double startTime) {
    // Set before Compute because Input evaluates at this time. SetEvalTime may have changed it
    // during an earlier run.
    time = startTime;
    return TableOf<vt_ITqModifier>(node_).Compute(node_);
}

// The index is the position in requests_ plus kFirstIndex, so the third request gets kFirstIndex +
// 2. RequestAt reverses this.
ResultCode Evaluation::Add(Request request, std::uint32_t* attribute) {
    *attribute = kFirstIndex + static_cast<std::uint32_t>(requests_.size());
    requests_.push_back(request);
    return ResultOk;
}

ResultCode Evaluation::RequestChannelAt(HostObject item, std::uint32_t channel, std::uint32_t flags,
                                        std::uint32_t* attribute) {
    // At least one of the two bits must be set and no other. A request with both counts as
    // written.
    if ((flags & (kRequestRead | kRequestWrite)) == 0 || (flags & ~(kRequestRead | kRequestWrite)) != 0) {
        Watcher().Complain("a channel was requested neither for reading nor for writing");
        return ResultInvalidArgument;
    }
    return Add({&Item::ChannelOf(item, channel), (flags & kRequestWrite) != 0}, attribute);
}

ResultCode Evaluation::RequestChannel(HostObject item, const char* name, std::uint32_t flags,
                                      std::uint32_t* attribute) {
    auto* owner = From<Item>(item);
    std::uint32_t channel = 0;
    if (!owner || Failed(owner->FindChannel(name, &channel))) return ResultNotFound;
    // Going on by index puts the flags through the same check as a direct request.
    return RequestChannelAt(item, channel, flags, attribute);
}

ResultCode Evaluation::SetEvalTime(double seconds) {
    time = seconds;
    return ResultOk;
}

ResultCode Evaluation::StoreCache(void* stored) {
    cache = stored;
    return ResultOk;
}

ResultCode Evaluation::AttrValueObject(std::uint32_t index, HostObject* value, std::int32_t writable) {
    if (writable != 0 && writable != 1) {
        Watcher().Complain("a value was asked for neither read-only (0) nor writable (1)");
        return ResultInvalidArgument;
    }
    // Output stops the run if the channel was not requested for writing, whereas Input accepts any
    // request.
    return HandOut(writable ? Output(index) : Input(index), value);
}

ResultCode Evaluation::ReadText(std::uint32_t index, char* buffer, std::uint32_t length) {
    // Only powers of two from the first length upwards pass: 2048 does, 3072 does not.
    if (length < kFirstTextLength || !std::has_single_bit(length)) {
        Watcher().Complain("a text was read into a buffer that is not 1024 bytes, doubled");
        return ResultInvalidArgument;
    }
    return Read(index, &Value::ReadText, buffer, length);
}

const Evaluation::Request& Evaluation::RequestAt(std::uint32_t index) const {
    // The subtraction is unsigned, so an index below kFirstIndex wraps to a huge number and this
    // one comparison catches it too.
    if (index - kFirstIndex >= requests_.size()) Stop("a module used an attribute that it never requested");
    return requests_[index - kFirstIndex];
}

ValuePtr Evaluation::Input(std::uint32_t index) const {
    const Request& request = RequestAt(index);
    // A written channel has this evaluation as its writer once attached. Evaluating it here would
    // call Run again without end, so its stored value is read directly. A request without a
    // channel falls through to the time.
    if (request.channel) return request.written ? request.channel->value : request.channel->Evaluate(time);
    ValuePtr now = MakeValueOfType(Watcher(), "time");
    now->WriteFloat(time);
    return now;
}

ValuePtr Evaluation::Output(std::uint32_t index) const {
    if (!RequestAt(index).written) Stop("a module wrote to a channel that it requested for reading");
    // This is the channel's own value, not a copy, so what the modifier writes is what
    // Channel::Evaluate returns after the run.
    return RequestAt(index).channel->value;
}

}  // namespace host
