// What a server can attach to one attribute of a description. The defaults answer as an attribute without callbacks
// does, so a derived class overrides only what it cares about.
#pragma once

#include <memory>

#include "sdk/servers/ui_value.h"
#include "sdk/wrap/channels.h"
#include "sdk/wrap/item.h"
#include "sdk/wrap/message.h"
#include "sdk/wrap/user_interface.h"

/// Answers the host's questions about a channel. A handle is unbound when the host's object lacks its interface.
class ChannelUICallbacks {
public:
    virtual ~ChannelUICallbacks() = default;

    virtual bool TestChannelEnabled(CTqUser_Item& /*item*/, CTqUser_ChannelRead& /*channels*/,
                                    CTqUser_Message& /*message*/) {
        return true;
    }
    /// True keeps the attribute's own limits and usage flags from being set.
    virtual bool FillChannelHints(CTqUser_UIHints& /*hints*/) { return false; }
    /// Null leaves the answer to the attribute's own UI value.
    virtual std::unique_ptr<CTqDynamicUIValue> GetChannelValueObject() { return nullptr; }

    /// The name of the attribute that owns this object.
    const char* channelName = nullptr;
};

/// The `argument` is whatever the caller of `CTqAttributeDescription::AttrChanged` and its like passed.
class AttributeCallbacks {
public:
    virtual ~AttributeCallbacks() = default;

    virtual void OnChanged(void* /*argument*/) {}
    virtual std::uint32_t Flags(void* /*argument*/) { return 0; }
    virtual bool IsEnabled(void* /*argument*/) { return true; }
    /// True keeps the attribute's own limits from being set.
    virtual bool FillUIHints(void* /*argument*/, CTqUser_UIHints& /*hints*/) { return false; }
    virtual std::unique_ptr<CTqDynamicUIValue> MakeUIValue(void* /*argument*/) { return nullptr; }
};
