/*
 * Lets a class answer the host's instance-assets interface by overriding methods of a C++ base;
 * what it leaves alone reports `ResultNotImplemented`. A host call enters through a slot of
 * `Table`, is turned back into the `T` behind the interface pointer, and reaches the override by
 * virtual dispatch.
 */
#pragma once

#include "sdk/abi/package.h"
#include "sdk/impl/entry.h"

class CTqImpl_InstanceAssets {
public:
    virtual ~CTqImpl_InstanceAssets() = default;
    virtual ResultCode AssetCount(std::int32_t* /*count*/) { return ResultNotImplemented; }
    virtual ResultCode AssetTextA(std::uint32_t /*index*/, std::int32_t* /*flag*/, const char** /*text*/,
                                  char* /*buffer*/, std::uint32_t /*length*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode AssetTextB(std::uint32_t /*index*/, char* /*buffer*/, std::uint32_t /*length*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode AssetTextC(HostWord /*argument*/, char* /*buffer*/, std::uint32_t /*length*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode AssetUpdate(HostWord /*first*/, HostWord /*second*/) { return ResultNotImplemented; }
};

/* `T` must derive from `CTqImpl_InstanceAssets`, and the object pointer in the interface entry
   must have been stored from a `T*`: the entry casts it back from `void*`, which adjusts nothing
   for a different base. */
template <class T>
struct CTqInstanceAssetsThunks {
    static constexpr auto AssetCount = Entry<T, &CTqImpl_InstanceAssets::AssetCount>::Catching;
    static constexpr auto AssetTextA = Entry<T, &CTqImpl_InstanceAssets::AssetTextA>::Catching;
    static constexpr auto AssetTextB = Entry<T, &CTqImpl_InstanceAssets::AssetTextB>::Catching;
    static constexpr auto AssetTextC = Entry<T, &CTqImpl_InstanceAssets::AssetTextC>::Catching;
    static constexpr auto AssetUpdate = Entry<T, &CTqImpl_InstanceAssets::AssetUpdate>::Catching;

    static constexpr vt_ITqInstanceAssets Table(BaseSlots base) {
        return {base, AssetCount, AssetTextA, AssetTextB, AssetTextC, AssetUpdate};
    }
};
