// Adds `ITqChannelUI` to a package's server objects. Questions about channels go to the nearest attribute description,
// and those about items to a user object.
#pragma once

#include "sdk/meta/node.h"
#include "sdk/wrap/item.h"
#include "sdk/wrap/message.h"

/// Each channel-UI object makes and owns one.
class CTqChannelUI {
public:
    virtual bool TestItemEnabled(const CTqUser_Item& /*item*/, const CTqUser_Message& /*message*/) { return true; }
    /// Null when there is none.
    virtual void* GetItemData(const CTqUser_Item& /*item*/) { return nullptr; }
    virtual ~CTqChannelUI() = default;
};

class CTqMeta_ChannelUI_Core;

/// What a node shares with its factories and their objects.
struct MetaChannelUIData {
    CTqMeta_ChannelUI_Core& core;
    CTqAttributeDescription* description = nullptr;
    std::string packageName{};
};

/// A child of a package node. A package whose description has channel UI adds a plain one after its other children.
class CTqMeta_ChannelUI_Core : public CTqMeta {
public:
    CTqMeta_ChannelUI_Core();

    MetaObject MakeObject() override;
    virtual std::unique_ptr<CTqChannelUI> NewUserObject() = 0;

private:
    MetaChannelUIData data_{*this};
};

template <class User>
class CTqMeta_ChannelUI : public CTqMeta_ChannelUI_Core {
public:
    std::unique_ptr<CTqChannelUI> NewUserObject() override { return std::make_unique<User>(); }
};
