// Scenes, their items and the links between items.
#pragma once

#include "sdk/abi/interface.h"

struct vt_ITqItem {
    static constexpr Guid kGuid = GuidLiteral("7FF2D6D5-5E28-4650-93ED-89FF257F9629");

    BaseSlots base;
    std::int32_t (*TypeCode)(HostObject self);
    /// `ResultOk` means yes.
    ResultCode (*IsOfType)(HostObject self, std::int32_t type);
    ReservedSlots<1> reserved5;
    ResultCode (*IdentText)(HostObject self, const char** ident);
    ReservedSlots<11> reserved7;
    ResultCode (*OwningScene)(HostObject self, HostObject* scene);
    ReservedSlots<5> reserved19;
    ResultCode (*FindChannel)(HostObject self, const char* name, std::uint32_t* channel);
};
TQ_SLOT(vt_ITqItem, TypeCode, 3);
TQ_SLOT(vt_ITqItem, IsOfType, 4);
TQ_SLOT(vt_ITqItem, IdentText, 6);
TQ_SLOT(vt_ITqItem, OwningScene, 18);
TQ_SLOT(vt_ITqItem, FindChannel, 24);

struct vt_ITqScene {
    static constexpr Guid kGuid = GuidLiteral("FF870F44-FED9-4DBC-95BA-2972A43FC936");

    BaseSlots base;
    ReservedSlots<10> reserved3;
    ResultCode (*ChannelAccess)(HostObject self, const char* action, double time, HostObject* channels);
    /// A `type` of -1 stands for every type, here and in the next.
    ResultCode (*ItemCountOfType)(HostObject self, std::int32_t type, std::uint32_t* count);
    ResultCode (*ItemOfTypeAt)(HostObject self, std::int32_t type, std::uint32_t index, HostObject* item);
    ReservedSlots<8> reserved16;
    ResultCode (*FindGraph)(HostObject self, const char* name, HostObject* graph);
    ReservedSlots<4> reserved25;
    ResultCode (*ModifierNameCallA)(HostObject self, const char* serverName);
    ResultCode (*ModifierNameCallB)(HostObject self, const char* serverName);
    ReservedSlots<5> reserved31;
    ResultCode (*CameraCount)(HostObject self, std::int32_t* count);
    /// A scene that counts no camera may still have one at index -1.
    ResultCode (*CameraAt)(HostObject self, std::int32_t index, HostObject* camera);
    /// Takes over a reference to `evaluation`, which may be null.
    ResultCode (*RenderCameraIndex)(HostObject self, HostObject evaluation, std::int32_t* index);
};
TQ_SLOT(vt_ITqScene, ChannelAccess, 13);
TQ_SLOT(vt_ITqScene, ItemCountOfType, 14);
TQ_SLOT(vt_ITqScene, ItemOfTypeAt, 15);
TQ_SLOT(vt_ITqScene, FindGraph, 24);
TQ_SLOT(vt_ITqScene, ModifierNameCallA, 29);
TQ_SLOT(vt_ITqScene, ModifierNameCallB, 30);
TQ_SLOT(vt_ITqScene, CameraCount, 36);
TQ_SLOT(vt_ITqScene, CameraAt, 37);
TQ_SLOT(vt_ITqScene, RenderCameraIndex, 38);

struct vt_ITqItemGraph {
    static constexpr Guid kGuid = GuidLiteral("C34D7C65-031A-4C9D-8C01-3187D383937B");

    BaseSlots base;
    ReservedSlots<5> reserved3;
    ResultCode (*LinkCount)(HostObject self, HostObject item, std::uint32_t* count);
    ResultCode (*LinkAt)(HostObject self, HostObject item, std::uint32_t index, HostObject* linked);
};
TQ_SLOT(vt_ITqItemGraph, LinkCount, 8);
TQ_SLOT(vt_ITqItemGraph, LinkAt, 9);
