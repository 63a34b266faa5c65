#include "host/channel_modifier.h"

#include "host/table.h"
#include "sdk/abi/channels.h"

namespace host {

ChannelModSetup::ChannelModSetup(Monitor& monitor, Item& item, double time)
    : Object(monitor), item_(item), time_(time) {
    static const auto table = MakeTable<vt_ITqChannelModSetup>([](auto& t) {
        HOST_SERVE(t, ChannelModSetup, AddChannel);
        HOST_SERVE(t, ChannelModSetup, AddTime);
        HOST_SERVE(t, ChannelModSetup, ChannelValue);
        HOST_SERVE(t, ChannelModSetup, ChannelValueWithFlag4);
        HOST_SERVE(t, ChannelModSetup, TimeValue);
        HOST_SERVE(t, ChannelModSetup, ChannelValueWithFlag2);
    });
    Offer(table);
}

ResultCode ChannelModSetup::AddChannel(const char* name, std::uint32_t /*flags*/) {
    std::uint32_t channel = 0;
    const ResultCode result = item_.FindChannel(name, &channel);
    if (Succeeded(result)) added_.insert(name);
    return result;
}

ResultCode ChannelModSetup::AddTime() {
    timeAdded_ = true;
    return ResultOk;
}

ResultCode ChannelModSetup::ChannelValue(const char* name, HostObject* value) {
    if (added_.contains(name)) return HandOut(item_[name].Evaluate(time_), value);

    // A vector asked for by its own name is an array of its components.
    const auto whole = Watcher().Make<ArrayValue>("+array");
    for (Channel& channel : item_.channels) {
        if (!added_.contains(channel.name) || !channel.name.starts_with(std::string(name) + '.')) continue;
        whole->content.push_back(channel.Evaluate(time_));
    }
    return whole->content.empty() ? ResultNotFound : HandOut(whole, value);
}

ResultCode ChannelModSetup::TimeValue(HostObject* value) {
    if (!timeAdded_) return ResultNotFound;
    const ValuePtr now = MakeValueOfType(Watcher(), "time");
    now->WriteFloat(time_);
    return HandOut(now, value);
}

}  // namespace host
