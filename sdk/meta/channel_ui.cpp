/*
 * Answers the host's channel-UI queries for a package. When its factory is made, the node stores
 * the nearest attribute description and the package's name in one record, which the factory and
 * its objects read by reference or pointer. Queries about channels go through `Description()`,
 * which throws if the record has no description, and queries about items go to the user object
 * that each channel-UI object owns.
 */
#include "sdk/meta/channel_ui.h"

#include "sdk/abi/package.h"
#include "sdk/attributes/description.h"
#include "sdk/impl/channel_ui.h"

namespace {

class meta_ChannelUI final : public CTqImpl_ChannelUI {
public:
    ResultCode QueryEnabledForChannel(const char* channel, HostObject message, HostObject item,
                                      HostObject channelRead) override {
        // The description takes the item and the channel read before the message, which is not the
        // order in which the host passes them.
        return Description().TestChannelEnabled(channel, item, channelRead, message);
    }

    ResultCode CountChannelDependencies(const char* channel, std::int32_t* count) override {
        *count = Description().CountDependencies(channel);
        return ResultOk;
    }

    ResultCode GetChannelDependencyNamed(const char* channel, std::uint32_t index, const char** itemType,
                                         const char** dependency) override {
        if (index >= static_cast<std::uint32_t>(Description().CountDependencies(channel))) return ResultOutOfRange;
        Description().GetDependency(channel, index, dependency, itemType);
        // A dependency without an item type is reported as one of this package. The text belongs
        // to the node's record, so the pointer does not depend on this object.
        if (!*itemType) *itemType = data->packageName.c_str();
        return ResultOk;
    }

    ResultCode QueryEnabledForItem(HostObject messageObject, HostObject itemObject) override {
        const CTqUser_Item item(itemObject);
        const CTqUser_Message message(messageObject);
        if (user->TestItemEnabled(item, message)) return ResultOk;
        // The refusal goes out twice, as the message's code and as the return value.
        message.SetMessageCode(ResultChannelDisabled);
        return ResultChannelDisabled;
    }

    ResultCode QueryItemData(HostObject item, void** itemData) override {
        void* found = user->GetItemData(CTqUser_Item(item));
        // On this path `itemData` keeps whatever the caller had in it.
        if (!found) return ResultNotFound;
        *itemData = found;
        return ResultOk;
    }

    ResultCode ApplyChannelHints(const char* channel, HostObject hints) override {
        return Description().FillChannelHints(channel, hints);
    }

    ResultCode MakeChannelValueObject(const char* channel, HostObject* valueHints) override {
        return Description().GetChannelValueObject(channel, valueHints);
    }

    // Borrowed from the node. The factory sets it before it hands the object out, and
    // `Description()` relies on that.
    const MetaChannelUIData* data = nullptr;
    std::unique_ptr<CTqChannelUI> user;

private:
    CTqAttributeDescription& Description() const {
        if (!data->description) ThrowResult(ResultNotImplemented);
        return *data->description;
    }
};

class meta_ChannelUIPolymorph final : public CTqPolymorph<meta_ChannelUI> {
public:
    explicit meta_ChannelUIPolymorph(const MetaChannelUIData& data) : data_(data) {
        RegisterInterfaces<CTqChannelUIThunks>();
    }

    void* CreateServerObject() override {
        // The `unique_ptr` frees the unfinished object if `RequireUserObject` throws. Only a
        // complete one is released to the caller.
        auto object = std::make_unique<meta_ChannelUI>();
        object->data = &data_;
        object->user = RequireUserObject(data_.core);
        return object.release();
    }

private:
    // The record lives in the node, so the node must outlive this factory and its objects.
    const MetaChannelUIData& data_;
};

}  // namespace

CTqMeta_ChannelUI_Core::CTqMeta_ChannelUI_Core() : CTqMeta(kInterfaceNode, "", &vt_ITqPackage::kGuid) {}

MetaObject CTqMeta_ChannelUI_Core::MakeObject() {
    data_.description = NearestDescription();
    // Without a package above, the name keeps its earlier value, which at first is empty.
    if (const CTqMeta* package = FindNearest(kServerNode, &vt_ITqPackage::kGuid)) data_.packageName = package->Name();
    return std::make_unique<meta_ChannelUIPolymorph>(data_);
}
