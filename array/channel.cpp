/*
 * Passes channel records on to the host. Declare creates the channels of a table with their
 * settings, and ApplyUsage later looks one up by name to give its display flags.
 */
#include "array/channel.h"

#include "sdk/base/text.h"
#include "sdk/wrap/channels.h"
#include "sdk/wrap/user_interface.h"

namespace Array {

void Declare(std::span<const Channel> channels, HostObject addChannel) {
    const CTqUser_AddChannel host(addChannel);
    for (const Channel& channel : channels) {
        // The setters below name no channel and rely on the declaration just made, so after a
        // refusal they must be skipped.
        if (Failed(host.DeclareChannel(channel.name, channel.type))) continue;
        if (channel.stored) host.SetStorageType(channel.type);
        if (channel.defaults) host.SetDefaultNumbers(channel.defaults->asFloat, channel.defaults->asInt);
        if (channel.hints) host.SetHintTable(channel.hints);
        if (channel.gradientInput) host.SetGradientInput(channel.gradientInput);
        if (channel.defaultText) host.DefaultValueObject().WriteText(channel.defaultText);
        if (channel.internal) host.MarkInternal();
    }
}

void ApplyUsage(std::span<const Channel> channels, const char* name, HostObject uiHints) {
    const CTqUser_UIHints hints(uiHints);
    for (const Channel& channel : channels) {
        // A channel with Usage::None is passed over, and the host gets no flags for it.
        if (channel.usage != Usage::None && SameText(channel.name, name))
            hints.SetChannelUsage(static_cast<std::uint32_t>(channel.usage));
    }
}

}  // namespace Array
