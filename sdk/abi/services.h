// The host's global services. Its context object answers a query for each.
#pragma once

#include "sdk/abi/interface.h"

struct vt_ITqGuidRegistry {
    static constexpr Guid kGuid = GuidLiteral("B11826F1-A6BC-48B4-909B-5F6D01938327");

    BaseSlots base;
    /// Both give a GUID that lives as long as the registry, or null.
    const Guid* (*ParseGuidText)(HostObject self, const char* text);
    ReservedSlots<2> reserved4;
    const Guid* (*CanonicalGuid)(HostObject self, const Guid* guid);
};
TQ_SLOT(vt_ITqGuidRegistry, ParseGuidText, 3);
TQ_SLOT(vt_ITqGuidRegistry, CanonicalGuid, 6);

struct vt_ITqSyncService {
    static constexpr Guid kGuid = GuidLiteral("0A9D5B42-1DA6-42A4-8FC4-01FCCE939AC4");

    BaseSlots base;
    /// Hands out an `ITqLock` itself, which is not queried.
    ResultCode (*MakeLock)(HostObject self, HostObject* lock);
    ReservedSlots<10> reserved4;
    /// Both return the new value.
    std::int32_t (*AtomicIncrement)(HostObject self, std::int32_t* counter);
    std::int32_t (*AtomicDecrement)(HostObject self, std::int32_t* counter);
};
TQ_SLOT(vt_ITqSyncService, MakeLock, 3);
TQ_SLOT(vt_ITqSyncService, AtomicIncrement, 14);
TQ_SLOT(vt_ITqSyncService, AtomicDecrement, 15);

/// Not recursive.
struct vt_ITqLock {
    BaseSlots base;
    void (*Lock)(HostObject self);
    void (*Unlock)(HostObject self);
};
TQ_SLOT(vt_ITqLock, Lock, 3);
TQ_SLOT(vt_ITqLock, Unlock, 4);

struct vt_ITqSceneService {
    static constexpr Guid kGuid = GuidLiteral("50190141-0059-48FE-B27D-6C98E1348D7B");

    BaseSlots base;
    ReservedSlots<4> reserved3;
    ResultCode (*TypeCodeByName)(HostObject self, const char* name, std::int32_t* type);
    ReservedSlots<17> reserved8;
    ResultCode (*TypeTagValue)(HostObject self, std::int32_t type, const char* key, std::uint32_t flags,
                               const char** value);
};
TQ_SLOT(vt_ITqSceneService, TypeCodeByName, 7);
TQ_SLOT(vt_ITqSceneService, TypeTagValue, 25);

struct vt_ITqValueService {
    static constexpr Guid kGuid = GuidLiteral("DD2C3059-2CD0-4C7D-860C-CF353CFB2F92");

    BaseSlots base;
    ReservedSlots<3> reserved3;
    ResultCode (*MakeValue)(HostObject self, const char* type, HostObject* value);
    ReservedSlots<6> reserved7;
    double (*FramesToSeconds)(HostObject self, double frames);
    ReservedSlots<2> reserved14;
    ResultCode (*ConversionFor)(HostObject self, const char* fromType, const char* toType, HostObject* conversion);
};
TQ_SLOT(vt_ITqValueService, MakeValue, 6);
TQ_SLOT(vt_ITqValueService, FramesToSeconds, 13);
TQ_SLOT(vt_ITqValueService, ConversionFor, 16);

struct vt_ITqTableauService {
    static constexpr Guid kGuid = GuidLiteral("8DF92316-3172-465A-A199-254792D37732");

    BaseSlots base;
    ReservedSlots<1> reserved3;
    ResultCode (*MakeVertexLayout)(HostObject self, HostObject* layout);
};
TQ_SLOT(vt_ITqTableauService, MakeVertexLayout, 4);

struct vt_ITqServerDirectory {
    static constexpr Guid kGuid = GuidLiteral("525802A6-BF5F-46E9-9863-C03B54A3D908");

    BaseSlots base;
    ReservedSlots<1> reserved3;
    ResultCode (*FindServerFactory)(HostObject self, const char* serverClass, const char* name, std::uint32_t flags,
                                    HostObject* factory);
    ReservedSlots<6> reserved5;
    std::int32_t (*StateCode)(HostObject self);
};
TQ_SLOT(vt_ITqServerDirectory, FindServerFactory, 4);
TQ_SLOT(vt_ITqServerDirectory, StateCode, 11);

struct vt_ITqMessageCatalog {
    static constexpr Guid kGuid = GuidLiteral("86A69B5D-ACFA-11D9-B38C-000A956C2E10");

    BaseSlots base;
    ReservedSlots<1> reserved3;
    ResultCode (*MakeMessage)(HostObject self, HostObject* message);
    ReservedSlots<1> reserved5;
    ResultCode (*MessageText)(HostObject self, HostObject message, char* buffer, std::uint32_t length);
};
TQ_SLOT(vt_ITqMessageCatalog, MakeMessage, 4);
TQ_SLOT(vt_ITqMessageCatalog, MessageText, 6);

struct vt_ITqChannelBindingService {
    static constexpr Guid kGuid = GuidLiteral("2055F206-1682-11E3-9F05-6ACC6088709B");

    BaseSlots base;
    /// `indices` has one entry for each channel of the item.
    ResultCode (*BindChannel)(HostObject self, void* context, HostObject item, std::int32_t channel,
                              std::int32_t* indices, std::uint32_t flags);
    ReservedSlots<1> reserved4;
    double (*ReadFloatAt)(HostObject self, void* context, void* secondContext, std::int32_t channel, double fallback);
    std::int32_t (*ReadIntAt)(HostObject self, void* context, void* secondContext, std::int32_t channel,
                              std::int32_t fallback);
};
TQ_SLOT(vt_ITqChannelBindingService, BindChannel, 3);
TQ_SLOT(vt_ITqChannelBindingService, ReadFloatAt, 5);
TQ_SLOT(vt_ITqChannelBindingService, ReadIntAt, 6);
