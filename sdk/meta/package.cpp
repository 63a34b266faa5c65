#include "sdk/meta/package.h"

#include "sdk/attributes/description.h"
#include "sdk/base/text.h"
#include "sdk/impl/package.h"
#include "sdk/impl/tag_description.h"
#include "sdk/meta/channel_ui.h"

class meta_PackageInstance final : public CTqImpl_PackageInstance {
public:
    ResultCode BindItem(HostObject item, HostWord second) override {
        user->item_.BindByQuery(item);
        user->ItemBound(second);
        return ResultOk;
    }

    ResultCode WriteInstanceText(char* buffer, std::uint32_t length) override {
        std::string text;
        user->InstanceText(text);
        return text.empty() ? ResultNotImplemented : CopyTextOut(text, buffer, length);
    }

    ResultCode ApproveItem(HostObject item) override { return YesOrNo(user->ApproveItem(CTqUser_Item(item))); }

    ResultCode SetUpItem(HostObject item, std::uint32_t value) override {
        user->SetUpItem(CTqUser_Item(item), value);
        return ResultOk;
    }

    ResultCode OptionalEntry7(ForwardedArguments arguments) override {
        user->OptionalEntry7(arguments);
        return ResultOk;
    }

    ResultCode OptionalEntry8(ForwardedArguments arguments) override {
        user->OptionalEntry8(arguments);
        return ResultOk;
    }

    void OptionalEntry9(ForwardedArguments arguments) override { user->OptionalEntry9(arguments); }

    ResultCode OptionalEntry10(ForwardedArguments arguments) override {
        user->OptionalEntry10(arguments);
        return ResultOk;
    }

    ResultCode OptionalEntry11(ForwardedArguments arguments) override {
        user->OptionalEntry11(arguments);
        return ResultOk;
    }

    std::unique_ptr<CTqPackage> user;
};

class meta_PackageInstancePolymorph final : public CTqExtendedPolymorph<meta_PackageInstance> {
public:
    meta_PackageInstancePolymorph(CTqMeta_Package_Core& core, const MetaFactoryList& interfaces)
        : CTqExtendedPolymorph(interfaces), core_(core) {
        RegisterInterfaces<CTqPackageInstanceThunks>();
    }

    void* CreateServerObject() override {
        auto instance = std::make_unique<meta_PackageInstance>();
        instance->user = RequireUserObject(core_);
        return instance.release();
    }

    void* OuterLinkValue(void* object) override { return static_cast<meta_PackageInstance*>(object)->user.get(); }

private:
    CTqMeta_Package_Core& core_;
};

/// What a node shares with its factories and their objects.
struct MetaPackageData {
    explicit MetaPackageData(CTqMeta_Package_Core& core)
        : tags(core.Tags()), instanceFactory(core, instanceInterfaces) {}

    const MetaTagList& tags;
    CTqAttributeDescription* description = nullptr;
    MetaFactoryList serverInterfaces;
    MetaFactoryList instanceInterfaces;
    meta_PackageInstancePolymorph instanceFactory;
};

namespace {

class meta_PackageServer final : public CTqImpl_Package, public CTqImpl_TagDescription {
public:
    ResultCode DeclareChannels(HostObject addChannel) override {
        return data->description ? data->description->DeclareChannels(addChannel) : ResultOk;
    }

    ResultCode SpawnInstance(HostObject* instance) override {
        *instance = SpawnFrom(data->instanceFactory).entry;
        return ResultOk;
    }

    ResultCode InstanceSupports(const Guid* guid) override {
        return YesOrNo(data->instanceFactory.SupportsInterface(guid));
    }

    std::uint32_t CountTags() override { return data->tags.Count(); }
    ResultCode GetTag(std::uint32_t index, TagRecord* tag) override { return data->tags.Get(index, tag); }

    MetaPackageData* data = nullptr;
};

class meta_PackagePolymorph final : public CTqExtendedPolymorph<meta_PackageServer> {
public:
    explicit meta_PackagePolymorph(MetaPackageData& data) : CTqExtendedPolymorph(data.serverInterfaces), data_(data) {
        RegisterInterfaces<CTqPackageThunks, CTqTagDescriptionThunks>();
    }

    void* CreateServerObject() override {
        auto server = std::make_unique<meta_PackageServer>();
        server->data = &data_;
        return server.release();
    }

private:
    MetaPackageData& data_;
};

}  // namespace

CTqMeta_Package_Core::CTqMeta_Package_Core(const char* name)
    : CTqMetaServer(name, &vt_ITqPackage::kGuid), data_(std::make_unique<MetaPackageData>(*this)) {}

CTqMeta_Package_Core::~CTqMeta_Package_Core() = default;

MetaObject CTqMeta_Package_Core::MakeObject() {
    data_->serverInterfaces = CollectInterfaceFactories(&vt_ITqPackage::kGuid);
    data_->instanceInterfaces = CollectInterfaceFactories(&vt_ITqPackageInstance::kGuid);
    return std::make_unique<meta_PackagePolymorph>(*data_);
}

bool CTqMeta_Package_Core::SetupPass() {
    data_->description = NearestDescription();
    if (!channelUIAdded_ && data_->description && data_->description->HasChannelUI()) {
        AdoptChild(std::make_unique<CTqMeta_ChannelUI<CTqChannelUI>>());
        channelUIAdded_ = true;
    }
    return false;
}
