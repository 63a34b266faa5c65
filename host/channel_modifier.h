#pragma once

#include <set>
#include <string>

#include "host/scene.h"

namespace host {

/// Where a channel modifier names the channels of its item that it uses, and then fetches their values at one time.
/// What it has not named is not found.
class ChannelModSetup : public Object {
public:
    ChannelModSetup(Monitor& monitor, Item& item, double time);

    ResultCode AddChannel(const char* name, std::uint32_t flags);
    ResultCode AddTime();
    ResultCode ChannelValue(const char* name, HostObject* value);
    ResultCode ChannelValueWithFlag2(const char* name, HostObject* value) { return ChannelValue(name, value); }
    ResultCode ChannelValueWithFlag4(const char* name, HostObject* value) { return ChannelValue(name, value); }
    ResultCode TimeValue(HostObject* value);

private:
    Item& item_;
    double time_;
    std::set<std::string> added_;
    bool timeAdded_ = false;
};

}  // namespace host
