/*
 * Lets a module bind channels of an item and read them later at a time of its choice. BindChannel
 * enters animated channels in the ChannelBindings map behind the context, and the two read methods
 * look them up there through BoundValue and evaluate them. The service keeps no bindings itself,
 * so reads must pass the same context that the binding used.
 */
#include "host/channel_binding.h"

#include "host/scene.h"
#include "host/table.h"
#include "sdk/abi/services.h"

namespace host {
namespace {

/// Null for a channel that is not bound.
ValuePtr BoundValue(void* context, void* time, std::int32_t channel) {
    if (channel < 0) Stop("a module read a channel that does not exist");
    const auto& bindings = *static_cast<ChannelBindings*>(context);
    return bindings.contains(channel) ? bindings.at(channel)->Evaluate(*static_cast<double*>(time)) : nullptr;
}

}  // namespace

ChannelBindingService::ChannelBindingService(Monitor& monitor) : Object(monitor) {
    static const auto table = MakeTable<vt_ITqChannelBindingService>([](auto& t) {
        HOST_SERVE(t, ChannelBindingService, BindChannel);
        HOST_SERVE(t, ChannelBindingService, ReadFloatAt);
        HOST_SERVE(t, ChannelBindingService, ReadIntAt);
    });
    Offer(table);
}

ResultCode ChannelBindingService::BindChannel(void* context, HostObject item, std::int32_t channel,
                                              std::int32_t* indices, std::uint32_t flags) {
    Channel& bound = Item::ChannelOf(item, channel);
    if (flags != 1) Watcher().Complain("a channel was bound with flags other than 1");
    // What the host hands over is the bare object; any other interface of it is one that the module queried.
    if (static_cast<const Facet*>(item)->guid != &BaseInterfaceGuid)
        Watcher().Complain("a channel was bound on an interface of the item, not on the item object itself");
    // This still counts as success, but indices[channel] keeps what the caller put there.
    if (!bound.animation) return ResultOk;
    auto& bindings = *static_cast<ChannelBindings*>(context);
    // The size is taken before the entry is added, so the first three different channels get the
    // indices 0, 1 and 2.
    indices[channel] = static_cast<std::int32_t>(bindings.size());
    bindings[channel] = &bound;
    return ResultOk;
}

double ChannelBindingService::ReadFloatAt(void* context, void* time, std::int32_t channel, double fallback) {
    // The parameter doubles as the result: when the channel is unbound or its evaluation gives
    // null, it is returned as it came in.
    if (const ValuePtr value = BoundValue(context, time, channel)) value->ReadFloat(&fallback);
    return fallback;
}

std::int32_t ChannelBindingService::ReadIntAt(void* context, void* time, std::int32_t channel, std::int32_t fallback) {
    if (const ValuePtr value = BoundValue(context, time, channel)) value->ReadInt(&fallback);
    return fallback;
}

}  // namespace host
