#pragma once

#include <vector>

#include "host/channels.h"

namespace host {

/// The channels that one modifier node has requested. Nothing is cached: reading a channel that another node writes
/// runs that node, at this evaluation's current time.
class Evaluation : public Object {
public:
    explicit Evaluation(Monitor& monitor);

    /// Makes the node, which stays the caller's, the writer of the channels requested for writing. Null undoes that.
    void Attach(HostObject node);
    ResultCode Run(double startTime);

    double time = 0;
    void* cache = nullptr;

    ResultCode RequestChannelAt(HostObject item, std::uint32_t channel, std::uint32_t flags, std::uint32_t* attribute);
    ResultCode RequestChannel(HostObject item, const char* name, std::uint32_t flags, std::uint32_t* attribute);
    ResultCode RequestTime(std::uint32_t* attribute) { return Add({nullptr, false}, attribute); }
    ResultCode SetEvalTime(double seconds);
    ResultCode StoreCache(void* stored);
    void* FetchCache() { return cache; }

    ResultCode AttrValueObject(std::uint32_t index, HostObject* value, std::int32_t writable);
    ResultCode ReadInt(std::uint32_t index, std::int32_t* value) { return Read(index, &Value::ReadInt, value); }
    ResultCode ReadFloat(std::uint32_t index, double* value) { return Read(index, &Value::ReadFloat, value); }
    /// Takes only the buffers that modules start with, 1024 bytes, and those they double from there.
    ResultCode ReadText(std::uint32_t index, char* buffer, std::uint32_t length);
    ResultCode WriteInt(std::uint32_t index, std::int32_t value) { return Output(index)->WriteInt(value); }
    ResultCode WriteFloat(std::uint32_t index, double value) { return Output(index)->WriteFloat(value); }
    ResultCode WriteText(std::uint32_t index, const char* text) { return Output(index)->WriteText(text); }

private:
    struct Request {
        /// Null for the time.
        Channel* channel;
        bool written;
    };

    /// Not 0, so that a module that takes its own count for an index is caught.
    static constexpr std::uint32_t kFirstIndex = 10;
    static constexpr std::uint32_t kFirstTextLength = 1024;

    ResultCode Add(Request request, std::uint32_t* attribute);
    const Request& RequestAt(std::uint32_t index) const;
    ValuePtr Input(std::uint32_t index) const;
    ValuePtr Output(std::uint32_t index) const;

    template <class Method, class... Args>
    ResultCode Read(std::uint32_t index, Method method, Args... args) {
        const ValuePtr value = Input(index);
        return value ? (*value.*method)(args...) : ResultFailed;
    }

    std::vector<Request> requests_;
    HostObject node_ = nullptr;
};

}  // namespace host
