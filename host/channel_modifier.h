#pragma once

#include <map>
#include <string>

#include "host/scene.h"

namespace host {

/// Where a channel modifier names the channels of its item that it uses, and then fetches their values at one time.
/// What it has not named is not found. A channel named with flag 4 is fetched by `ChannelValueWithFlag4`, one with flag
/// 2 and not 4 by `ChannelValueWithFlag2`, any other by `ChannelValue`; another method is a complaint.
class ChannelModSetup : public Object {
public:
    ChannelModSetup(Monitor& monitor, Item& item, double time);

    ResultCode AddChannel(const char* name, std::uint32_t flags);
    ResultCode AddTime();
    ResultCode ChannelValue(const char* name, HostObject* value) { return Fetch(name, kPlain, value); }
    ResultCode ChannelValueWithFlag2(const char* name, HostObject* value) { return Fetch(name, kWithFlag2, value); }
    ResultCode ChannelValueWithFlag4(const char* name, HostObject* value) { return Fetch(name, kWithFlag4, value); }
    ResultCode TimeValue(HostObject* value);

private:
    /// The ways of fetching a value, as bits.
    enum Method : unsigned { kPlain = 1, kWithFlag2 = 2, kWithFlag4 = 4 };

    static Method MethodFor(std::uint32_t flags);
    ResultCode Fetch(const char* name, Method method, HostObject* value);

    Item& item_;
    double time_;
    /// The channels named so far, with the methods that their flags allow (named twice, it allows both).
    std::map<std::string, unsigned> added_;
    bool timeAdded_ = false;
};

}  // namespace host
