#pragma once

#include <map>

#include "host/channels.h"

namespace host {

/// The first context of the binding service: the channels bound so far, by their index in the item.
using ChannelBindings = std::map<std::int32_t, Channel*>;

/// Binds the channels that are animated, and leaves the others to the module's fallback. The second context is the
/// time, a `double`. A negative channel stops the run. A binding is made with flags 1, on the item object as the module
/// was given it.
class ChannelBindingService : public Object {
public:
    explicit ChannelBindingService(Monitor& monitor);

    ResultCode BindChannel(void* context, HostObject item, std::int32_t channel, std::int32_t* indices,
                           std::uint32_t flags);
    double ReadFloatAt(void* context, void* time, std::int32_t channel, double fallback);
    std::int32_t ReadIntAt(void* context, void* time, std::int32_t channel, std::int32_t fallback);
};

}  // namespace host
