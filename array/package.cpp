/*
 * Decides whether a channel is enabled by the value of another, and puts the default keys into a
 * new item's gradient channel.
 */
#include "array/package.h"

#include <algorithm>

#include "sdk/base/text.h"

namespace Array {

bool ChannelSwitch::Governs(const char* channel) const {
    // Channels are matched by the text of their names, as the host passes a name and not a
    // `Channel`.
    return std::ranges::any_of(dependents, [=](const Channel& dependent) { return SameText(dependent.name, channel); });
}

bool ChannelSwitch::IsOn(HostObject item, HostObject channelRead) const {
    const CTqUser_Item owner(item);
    const CTqUser_ChannelRead reader(channelRead);
    std::uint32_t channel = 0;
    std::int32_t value = 0;
    // If the lookup or the read fails, `value` normally stays 0 and `enables` still decides; for a
    // switch that tests for `kSingle`, that means on.
    if (Succeeded(owner.FindChannel(control.name, &channel)))
        reader.ReadIntChannel(owner.RawInterface(), channel, &value);
    return enables(value);
}

// Must succeed before `SetUpItem`, which ignores its own item argument and works on the `item_`
// bound here.
ResultCode GradientInstance::BindItem(HostObject item, HostWord /*second*/) {
    return item_.BindByQuery(item) ? ResultOk : ResultFailed;
}

ResultCode GradientInstance::SetUpItem(HostObject /*item*/, std::uint32_t /*value*/) {
    const CTqUser_ChannelWrite writer = item_.OwningScene().ChannelAccess("setup", 0.0);
    std::uint32_t channel = 0;
    if (!writer.IsBound() || Failed(item_.FindChannel(gradient_.name, &channel))) return ResultFailed;

    const CTqUser_Envelope envelope = writer.ChannelEnvelope(item_.RawInterface(), channel);
    const CTqUser_Keyframe keys = envelope.KeyEditor();
    if (!keys.IsBound()) return ResultFailed;

    // The key modes are the host's own numbers, which mean nothing here.
    keys.InsertKey(0.0, 0.0);
    keys.SetKeyMode(3, 2);
    keys.InsertKey(1.0, 1.0);
    keys.SetKeyMode(2, 1);
    return ResultOk;
}

}  // namespace Array
