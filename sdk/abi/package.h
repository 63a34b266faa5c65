// What a module implements to add an item type.
#pragma once

#include "sdk/abi/forwarded.h"
#include "sdk/abi/interface.h"

struct vt_ITqPackage {
    static constexpr Guid kGuid = GuidLiteral("01DA3920-484A-415F-AFF7-5A274B77AC3A");

    BaseSlots base;
    ResultCode (*DeclareChannels)(HostObject self, HostObject addChannel);
    ResultCode (*SpawnInstance)(HostObject self, HostObject* instance);
    /// `ResultOk` means yes.
    ResultCode (*InstanceSupports)(HostObject self, const Guid* guid);
    ForwardingSlot<ResultCode> OptionalEntry4;
    ForwardingSlot<ResultCode> OptionalEntry5;
};
TQ_SLOT(vt_ITqPackage, DeclareChannels, 3);
TQ_SLOT(vt_ITqPackage, SpawnInstance, 4);
TQ_SLOT(vt_ITqPackage, InstanceSupports, 5);
TQ_SLOT(vt_ITqPackage, OptionalEntry4, 6);
TQ_SLOT(vt_ITqPackage, OptionalEntry5, 7);

/// The package's share of one item.
struct vt_ITqPackageInstance {
    static constexpr Guid kGuid = GuidLiteral("68DD1902-E5AB-4591-BF93-B83C856D1908");

    BaseSlots base;
    ResultCode (*BindItem)(HostObject self, HostObject item, HostWord second);
    ForwardingSlot<void> OptionalEntry2;
    ResultCode (*WriteInstanceText)(HostObject self, char* buffer, std::uint32_t length);
    ForwardingSlot<std::uint32_t> OptionalEntry4;
    /// `ResultOk` means yes.
    ResultCode (*ApproveItem)(HostObject self, HostObject item);
    ResultCode (*SetUpItem)(HostObject self, HostObject item, std::uint32_t value);
    ForwardingSlot<ResultCode> OptionalEntry7;
    ForwardingSlot<ResultCode> OptionalEntry8;
    ForwardingSlot<void> OptionalEntry9;
    ForwardingSlot<ResultCode> OptionalEntry10;
    ForwardingSlot<ResultCode> OptionalEntry11;
};
TQ_SLOT(vt_ITqPackageInstance, BindItem, 3);
TQ_SLOT(vt_ITqPackageInstance, OptionalEntry2, 4);
TQ_SLOT(vt_ITqPackageInstance, WriteInstanceText, 5);
TQ_SLOT(vt_ITqPackageInstance, OptionalEntry4, 6);
TQ_SLOT(vt_ITqPackageInstance, ApproveItem, 7);
TQ_SLOT(vt_ITqPackageInstance, SetUpItem, 8);
TQ_SLOT(vt_ITqPackageInstance, OptionalEntry7, 9);
TQ_SLOT(vt_ITqPackageInstance, OptionalEntry8, 10);
TQ_SLOT(vt_ITqPackageInstance, OptionalEntry9, 11);
TQ_SLOT(vt_ITqPackageInstance, OptionalEntry10, 12);
TQ_SLOT(vt_ITqPackageInstance, OptionalEntry11, 13);

struct vt_ITqViewItem3D {
    static constexpr Guid kGuid = GuidLiteral("5E0E5E09-9D9F-447C-AEDA-2F6F266DB464");

    BaseSlots base;
    /// `vector` points to three doubles.
    ResultCode (*DrawStrokes)(HostObject self, HostObject channelRead, HostObject strokeDraw, std::int32_t value,
                              const double* vector);
    ResultCode (*DrawSecondPass)(HostObject self, HostObject channelRead, HostObject strokeDraw);
    /// `ResultOk` means set.
    ResultCode (*SpaceFlag)(HostObject self);
    ForwardingSlot<ResultCode> OptionalEntry4;
    ResultCode (*OptionalEntry5)(HostObject self, HostWord, HostWord, HostWord, HostWord, HostWord, HostWord);
    ForwardingSlot<ResultCode> OptionalEntry6;
    ForwardingSlot<ResultCode> OptionalEntry7;
    ForwardingSlot<ResultCode> OptionalEntry8;
    ResultCode (*DrawThirdPass)(HostObject self, HostObject channelRead, HostObject strokeDraw, std::int32_t value,
                                HostWord fourth);
};
TQ_SLOT(vt_ITqViewItem3D, DrawStrokes, 3);
TQ_SLOT(vt_ITqViewItem3D, DrawSecondPass, 4);
TQ_SLOT(vt_ITqViewItem3D, SpaceFlag, 5);
TQ_SLOT(vt_ITqViewItem3D, OptionalEntry4, 6);
TQ_SLOT(vt_ITqViewItem3D, OptionalEntry5, 7);
TQ_SLOT(vt_ITqViewItem3D, OptionalEntry6, 8);
TQ_SLOT(vt_ITqViewItem3D, OptionalEntry7, 9);
TQ_SLOT(vt_ITqViewItem3D, OptionalEntry8, 10);
TQ_SLOT(vt_ITqViewItem3D, DrawThirdPass, 11);

struct vt_ITqInstanceAssets {
    static constexpr Guid kGuid = GuidLiteral("C7454DED-84A7-4E5E-8FBE-A98D0EE3C6B4");

    BaseSlots base;
    ResultCode (*AssetCount)(HostObject self, std::int32_t* count);
    /// `text` stays valid until the next `AssetCount`.
    ResultCode (*AssetTextA)(HostObject self, std::uint32_t index, std::int32_t* flag, const char** text, char* buffer,
                             std::uint32_t length);
    ResultCode (*AssetTextB)(HostObject self, std::uint32_t index, char* buffer, std::uint32_t length);
    ResultCode (*AssetTextC)(HostObject self, HostWord argument, char* buffer, std::uint32_t length);
    ResultCode (*AssetUpdate)(HostObject self, HostWord first, HostWord second);
};
TQ_SLOT(vt_ITqInstanceAssets, AssetCount, 3);
TQ_SLOT(vt_ITqInstanceAssets, AssetTextA, 4);
TQ_SLOT(vt_ITqInstanceAssets, AssetTextB, 5);
TQ_SLOT(vt_ITqInstanceAssets, AssetTextC, 6);
TQ_SLOT(vt_ITqInstanceAssets, AssetUpdate, 7);
