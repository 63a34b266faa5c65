// An item type. Its channels come from the nearest attribute description, and each item gets a user object.
#pragma once

#include "sdk/abi/forwarded.h"
#include "sdk/meta/server.h"
#include "sdk/wrap/item.h"

/// The package's share of one item. Each package instance makes and owns one.
///
/// A hook reports a failure by throwing: the results of the optional entries deliberately do not reach the host.
class CTqPackage {
public:
    /// `Item` is bound from here on.
    virtual void ItemBound(HostWord /*second*/) {}
    virtual void SetUpItem(const CTqUser_Item& /*item*/, std::uint32_t /*value*/) {}
    virtual ResultCode OptionalEntry7(ForwardedArguments) { return ResultOk; }
    virtual ResultCode OptionalEntry8(ForwardedArguments) { return ResultOk; }
    virtual void OptionalEntry9(ForwardedArguments) {}
    virtual ResultCode OptionalEntry10(ForwardedArguments) { return ResultOk; }
    virtual ResultCode OptionalEntry11(ForwardedArguments) { return ResultOk; }
    /// Leaving the text empty tells the host that there is none.
    virtual void InstanceText(std::string& /*text*/) {}
    virtual bool ApproveItem(const CTqUser_Item& /*item*/) { return true; }
    virtual ~CTqPackage() = default;

    const CTqUser_Item& Item() const { return item_; }

private:
    friend class meta_PackageInstance;

    CTqUser_Item item_;
};

struct MetaPackageData;

/// "interface" children extend the server objects (by the GUID of `ITqPackage`) or the instances (by that of
/// `ITqPackageInstance`).
class CTqMeta_Package_Core : public CTqMetaServer {
public:
    /// The name is that of the item type.
    explicit CTqMeta_Package_Core(const char* name);
    ~CTqMeta_Package_Core() override;

    MetaObject MakeObject() override;
    bool SetupPass() override;
    virtual std::unique_ptr<CTqPackage> NewUserObject() = 0;

    void SetSuperType(const char* type) { SetTag("super", type); }

private:
    const std::unique_ptr<MetaPackageData> data_;
    bool channelUIAdded_ = false;
};
