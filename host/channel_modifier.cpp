/*
 * Records which channels a modifier wants and hands out their values at the one time fixed at
 * construction. AddChannel and AddTime must come first, since Fetch and TimeValue answer from what
 * these stored in added_ and timeAdded_.
 */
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

ResultCode ChannelModSetup::AddChannel(const char* name, std::uint32_t flags) {
    std::uint32_t channel = 0;
    const ResultCode result = item_.FindChannel(name, &channel);
    // A new name starts at 0 and repeated names merge: flags 4 and then flags 0 give 4 | 1 = 5. A
    // name that the item lacks is not recorded.
    if (Succeeded(result)) added_[name] |= MethodFor(flags);
    return result;
}

ResultCode ChannelModSetup::AddTime() {
    timeAdded_ = true;
    return ResultOk;
}

ChannelModSetup::Method ChannelModSetup::MethodFor(std::uint32_t flags) {
    constexpr std::uint32_t kFlag2 = 2, kFlag4 = 4;
    // Flag 4 is tested first, so flags 6 give kWithFlag4.
    if (flags & kFlag4) return kWithFlag4;
    return flags & kFlag2 ? kWithFlag2 : kPlain;
}

ResultCode ChannelModSetup::Fetch(const char* name, Method method, HostObject* value) {
    const auto complain = [&] { Watcher().Complain("a channel was fetched by another method than its flags ask"); };
    if (const auto added = added_.find(name); added != added_.end()) {
        // The complaint does not end the fetch; the value is handed out all the same.
        if (!(added->second & method)) complain();
        return HandOut(item_[name].Evaluate(time_), value);
    }

    // A vector asked for by its own name is an array of the components that were named for this method.
    const auto whole = Watcher().Make<ArrayValue>("+array");
    bool named = false;
    // Walking the item's channels, not added_, puts the components in the item's order, whatever
    // order they were named in.
    for (Channel& channel : item_.channels) {
        const auto added = added_.find(channel.name);
        // The dot belongs to the prefix, so "pos" matches "pos.x" but not "position.x".
        if (added == added_.end() || !channel.name.starts_with(std::string(name) + '.')) continue;
        named = true;
        if (added->second & method) whole->content.push_back(channel.Evaluate(time_));
    }
    // Tells components named only for another method, which is a complaint, from a name never
    // added, which is just not found.
    if (named && whole->content.empty()) complain();
    return whole->content.empty() ? ResultNotFound : HandOut(whole, value);
}

ResultCode ChannelModSetup::TimeValue(HostObject* value) {
    if (!timeAdded_) return ResultNotFound;
    const ValuePtr now = MakeValueOfType(Watcher(), "time");
    now->WriteFloat(time_);
    return HandOut(now, value);
}

}  // namespace host
