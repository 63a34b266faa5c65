// Adds `ITqInstanceAssets` to a package's instances: the item lists its assets.
#pragma once

#include <deque>
#include <string>

#include "sdk/abi/forwarded.h"
#include "sdk/meta/node.h"
#include "sdk/wrap/item.h"

struct InstanceAssetEntry {
    std::string first;
    std::string second;
    std::string third;
    bool flag;
};

/// Each asset object makes and owns one.
class CTqInstanceAssets {
public:
    /// Lists the item's assets with `AddAsset`. The list is emptied before each call.
    virtual void FillAssets(const CTqUser_Item& item) = 0;
    virtual std::string AssetTextFor(const CTqUser_Item& item, HostWord argument) = 0;
    virtual void UpdateAsset(const CTqUser_Item& item, HostWord first, HostWord second) = 0;
    virtual ~CTqInstanceAssets() = default;

    /// Copies the texts, of which only the third may be null.
    void AddAsset(const char* first, const char* second, const char* third, bool flag);

private:
    friend class meta_InstanceAssets;

    /// A deque, so that adding an entry does not move a text that the host holds.
    std::deque<InstanceAssetEntry> assets_;
};

class CTqMeta_InstanceAssets_Core;

/// What a node shares with its factories and their objects.
struct MetaInstanceAssetsData {
    CTqMeta_InstanceAssets_Core& core;
};

/// A child of a package node.
class CTqMeta_InstanceAssets_Core : public CTqMeta {
public:
    CTqMeta_InstanceAssets_Core();

    MetaObject MakeObject() override;
    virtual std::unique_ptr<CTqInstanceAssets> NewUserObject() = 0;

private:
    MetaInstanceAssetsData data_{*this};
};
