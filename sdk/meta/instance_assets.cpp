/*
 * Lets the host list an item's assets by asking for the count and then for the texts of each entry
 * by index. The count makes the user object fill its list afresh, and the indexed queries read
 * that list, so an index belongs to the latest count. The remaining queries go straight to the
 * user object and do not use the list.
 */
#include "sdk/meta/instance_assets.h"

#include "sdk/base/text.h"
#include "sdk/impl/instance_assets.h"
#include "sdk/meta/package_part.h"

class meta_InstanceAssets final : public CTqImpl_InstanceAssets,
                                  public PackagePart<MetaInstanceAssetsData, CTqInstanceAssets> {
public:
    ResultCode AssetCount(std::int32_t* count) override {
        // This destroys the strings whose pointers `AssetTextA` gave out, so those pointers end
        // with the next count.
        User().assets_.clear();
        User().FillAssets(Item());
        *count = static_cast<std::int32_t>(User().assets_.size());
        return ResultOk;
    }

    ResultCode AssetTextA(std::uint32_t index, std::int32_t* flag, const char** text, char* buffer,
                          std::uint32_t length) override {
        // The first text is copied into the caller's buffer, but the second goes out as a pointer
        // into the list.
        const InstanceAssetEntry& asset = AssetAt(index);
        *flag = asset.flag ? 1 : 0;
        *text = asset.second.c_str();
        return CopyTextOut(asset.first, buffer, length);
    }

    ResultCode AssetTextB(std::uint32_t index, char* buffer, std::uint32_t length) override {
        const InstanceAssetEntry& asset = AssetAt(index);
        // An empty third text is reported as missing rather than copied.
        return asset.third.empty() ? ResultNotFound : CopyTextOut(asset.third, buffer, length);
    }

    ResultCode AssetTextC(HostWord argument, char* buffer, std::uint32_t length) override {
        return CopyTextOut(User().AssetTextFor(Item(), argument), buffer, length);
    }

    ResultCode AssetUpdate(HostWord first, HostWord second) override {
        User().UpdateAsset(Item(), first, second);
        return ResultOk;
    }

private:
    const InstanceAssetEntry& AssetAt(std::uint32_t index) const {
        // While the list is empty, even index 0 is out of range.
        ThrowUnless(index < User().assets_.size(), ResultOutOfRange);
        return User().assets_[index];
    }
};

using meta_InstanceAssetsPolymorph = PackagePartPolymorph<meta_InstanceAssets, CTqInstanceAssetsThunks>;

void CTqInstanceAssets::AddAsset(const char* first, const char* second, const char* third, bool flag) {
    // A string cannot be built from a null pointer, so the one text that may be null is converted
    // first.
    assets_.push_back({first, second, TextOrEmpty(third), flag});
}

CTqMeta_InstanceAssets_Core::CTqMeta_InstanceAssets_Core()
    : CTqMeta(kInterfaceNode, "", &vt_ITqPackageInstance::kGuid) {}

MetaObject CTqMeta_InstanceAssets_Core::MakeObject() { return std::make_unique<meta_InstanceAssetsPolymorph>(data_); }
