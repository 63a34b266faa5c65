// The bases of the modifiers' packages. A package is an item type: its channels and how they are shown.
#pragma once

#include <span>

#include "array/channel.h"
#include "array/item_type.h"
#include "sdk/impl/channel_ui.h"
#include "sdk/impl/package.h"
#include "sdk/runtime/module.h"
#include "sdk/servers/default_package.h"
#include "sdk/wrap/item.h"

namespace Array {

/// Makes an item type a modifier.
constexpr TagRecord kModifierTag = {"super", "itemModify"};

/// Names the array that the host draws for the item.
constexpr TagRecord DrawTag(const Channel& output) { return {"array.drawChannel", output.name}; }

/// Names the item graph that an item type brings with it.
constexpr TagRecord GraphTag(const char* graph) { return {"pkg.graphs", graph}; }

template <const auto& Channels, class Base = CTqDefaultPackage>
class ModifierPackage : public Base, public CTqImpl_ChannelUI {
public:
    ResultCode DeclareChannels(HostObject addChannel) override {
        Declare(Channels, addChannel);
        return ResultOk;
    }

    ResultCode ApplyChannelHints(const char* channel, HostObject hints) override {
        ApplyUsage(Channels, channel, hints);
        return ResultOk;
    }
};

/// An integer channel whose value enables other channels of its item.
struct ChannelSwitch {
    ItemTypeHolder& itemType;
    const Channel& control;
    std::span<const Channel> dependents;
    /// A control that cannot be read counts as 0.
    bool (*enables)(std::int32_t value);

    bool Governs(const char* channel) const;
    bool IsOn(HostObject item, HostObject channelRead) const;
};

template <const auto& Channels, const ChannelSwitch& Switch>
class SwitchedPackage : public ModifierPackage<Channels> {
public:
    ResultCode QueryEnabledForChannel(const char* channel, HostObject /*message*/, HostObject item,
                                      HostObject channelRead) override {
        return !Switch.Governs(channel) || Switch.IsOn(item, channelRead) ? ResultOk : ResultChannelDisabled;
    }

    ResultCode CountChannelDependencies(const char* channel, std::int32_t* count) override {
        *count = Switch.Governs(channel) ? 1 : 0;
        return ResultOk;
    }

    ResultCode GetChannelDependency(const char* channel, std::uint32_t /*index*/, std::int32_t* itemType,
                                    const char** dependency) override {
        if (!Switch.Governs(channel)) return ResultFailed;
        *itemType = Switch.itemType.Code();
        *dependency = Switch.control.name;
        return ResultOk;
    }
};

/// A package instance that gives its item's gradient channel a default curve, from (0, 0) to (1, 1).
class GradientInstance : public CTqImpl_PackageInstance {
public:
    explicit GradientInstance(const Channel& gradient) : gradient_(gradient) {}

    ResultCode BindItem(HostObject item, HostWord second) override;
    ResultCode SetUpItem(HostObject item, std::uint32_t value) override;

private:
    const Channel& gradient_;
    CTqUser_Item item_;
};

/// A package whose instances come from a `Spawner` of its own.
template <const auto& Channels, const auto& Instances>
class SpawningPackage : public ModifierPackage<Channels, CTqImpl_Package> {
public:
    ResultCode SpawnInstance(HostObject* instance) override {
        *instance = Instances.Spawn().entry;
        return ResultOk;
    }

    ResultCode InstanceSupports(const Guid* guid) override { return YesOrNo(Instances.SupportsInterface(guid)); }
};

/// `Package` has a static `TagTable`.
template <class Package>
void RegisterPackage(const char* itemType) {
    RegisterServer(itemType, MakePolymorph<Package, CTqPackageThunks, CTqChannelUIThunks, CTqStaticTagThunks>());
}

}  // namespace Array
