// How items and channels are shown. The host implements the first two, modules the rest.
#pragma once

#include "sdk/abi/forwarded.h"
#include "sdk/abi/interface.h"

struct vt_ITqUIHints {
    static constexpr Guid kGuid = GuidLiteral("944D9CFD-DB04-4BBA-B8B1-ADE424695EDC");

    BaseSlots base;
    ReservedSlots<2> reserved3;
    ResultCode (*SetMinInt)(HostObject self, std::int32_t minimum);
    ResultCode (*SetMaxInt)(HostObject self, std::int32_t maximum);
    ResultCode (*SetMinFloat)(HostObject self, double minimum);
    ResultCode (*SetMaxFloat)(HostObject self, double maximum);
    ReservedSlots<10> reserved9;
    ResultCode (*SetChannelUsage)(HostObject self, std::uint32_t flags);
};
TQ_SLOT(vt_ITqUIHints, SetMinInt, 5);
TQ_SLOT(vt_ITqUIHints, SetMaxInt, 6);
TQ_SLOT(vt_ITqUIHints, SetMinFloat, 7);
TQ_SLOT(vt_ITqUIHints, SetMaxFloat, 8);
TQ_SLOT(vt_ITqUIHints, SetChannelUsage, 19);

struct vt_ITqStrokeDraw {
    static constexpr Guid kGuid = GuidLiteral("DA71480A-95AA-11D9-936D-000A956C2E10");

    BaseSlots base;
};

struct vt_ITqChannelUI {
    static constexpr Guid kGuid = GuidLiteral("D04810AA-D88A-44EF-92C2-797374B42365");

    BaseSlots base;
    /// `ResultOk` or `ResultChannelDisabled`, as for `QueryEnabledForItem`.
    ResultCode (*QueryEnabledForChannel)(HostObject self, const char* channel, HostObject message, HostObject item,
                                         HostObject channelRead);
    ResultCode (*CountChannelDependencies)(HostObject self, const char* channel, std::int32_t* count);
    ResultCode (*GetChannelDependency)(HostObject self, const char* channel, std::uint32_t index,
                                       std::int32_t* itemType, const char** dependency);
    ResultCode (*GetChannelDependencyNamed)(HostObject self, const char* channel, std::uint32_t index,
                                            const char** itemType, const char** dependency);
    ResultCode (*QueryEnabledForItem)(HostObject self, HostObject message, HostObject item);
    ResultCode (*QueryItemData)(HostObject self, HostObject item, void** data);
    ResultCode (*ApplyChannelHints)(HostObject self, const char* channel, HostObject hints);
    ResultCode (*MakeChannelValueObject)(HostObject self, const char* channel, HostObject* valueHints);
    ForwardingSlot<ResultCode> OptionalEntry9;
};
TQ_SLOT(vt_ITqChannelUI, QueryEnabledForChannel, 3);
TQ_SLOT(vt_ITqChannelUI, CountChannelDependencies, 4);
TQ_SLOT(vt_ITqChannelUI, GetChannelDependency, 5);
TQ_SLOT(vt_ITqChannelUI, GetChannelDependencyNamed, 6);
TQ_SLOT(vt_ITqChannelUI, QueryEnabledForItem, 7);
TQ_SLOT(vt_ITqChannelUI, QueryItemData, 8);
TQ_SLOT(vt_ITqChannelUI, ApplyChannelHints, 9);
TQ_SLOT(vt_ITqChannelUI, MakeChannelValueObject, 10);
TQ_SLOT(vt_ITqChannelUI, OptionalEntry9, 11);

struct vt_ITqUIValueHints {
    static constexpr Guid kGuid = GuidLiteral("57E8F131-CE2D-42C6-8241-A395253B37D6");

    BaseSlots base;
    std::uint32_t (*HintFlags)(HostObject self);
    std::uint32_t (*ChoiceCount)(HostObject self);
    const char* (*ChoiceLabel)(HostObject self, std::uint32_t index);
    const char* (*ChoiceKey)(HostObject self, std::uint32_t index);
    const char* (*ChoiceNote)(HostObject self, std::uint32_t index);
    ResultCode (*IntPair)(HostObject self, std::int32_t* first, std::int32_t* second);
    ResultCode (*ChoiceExtraA)(HostObject self, std::uint32_t index, void* value);
    ResultCode (*ChoiceExtraB)(HostObject self, std::uint32_t index, const char** text);
    ResultCode (*ChoiceNumber)(HostObject self, std::uint32_t index, std::int32_t* number);
    ResultCode (*HeaderText)(HostObject self, const char** text);
    /// `ResultOk` means yes.
    ResultCode (*ApproveItem)(HostObject self, HostObject item);
    /// Each of the five buffers has `length` bytes.
    ResultCode (*CommandTexts)(HostObject self, char* text1, char* text2, char* text3, char* text4, char* text5,
                               std::uint32_t length);
    ResultCode (*PairCount)(HostObject self, std::uint32_t* count);
    ResultCode (*PairAt)(HostObject self, std::uint32_t index, const char** first, const char** second);
    ResultCode (*ListCount)(HostObject self, std::uint32_t* count);
    ResultCode (*ListAt)(HostObject self, std::uint32_t index, const char** text);
    ResultCode (*HintText)(HostObject self, char* buffer, std::uint32_t length);
    ResultCode (*CorrectInputText)(HostObject self, const char* input, char* buffer, std::uint32_t length);
};
TQ_SLOT(vt_ITqUIValueHints, HintFlags, 3);
TQ_SLOT(vt_ITqUIValueHints, ChoiceCount, 4);
TQ_SLOT(vt_ITqUIValueHints, ChoiceLabel, 5);
TQ_SLOT(vt_ITqUIValueHints, ChoiceKey, 6);
TQ_SLOT(vt_ITqUIValueHints, ChoiceNote, 7);
TQ_SLOT(vt_ITqUIValueHints, IntPair, 8);
TQ_SLOT(vt_ITqUIValueHints, ChoiceExtraA, 9);
TQ_SLOT(vt_ITqUIValueHints, ChoiceExtraB, 10);
TQ_SLOT(vt_ITqUIValueHints, ChoiceNumber, 11);
TQ_SLOT(vt_ITqUIValueHints, HeaderText, 12);
TQ_SLOT(vt_ITqUIValueHints, ApproveItem, 13);
TQ_SLOT(vt_ITqUIValueHints, CommandTexts, 14);
TQ_SLOT(vt_ITqUIValueHints, PairCount, 15);
TQ_SLOT(vt_ITqUIValueHints, PairAt, 16);
TQ_SLOT(vt_ITqUIValueHints, ListCount, 17);
TQ_SLOT(vt_ITqUIValueHints, ListAt, 18);
TQ_SLOT(vt_ITqUIValueHints, HintText, 19);
TQ_SLOT(vt_ITqUIValueHints, CorrectInputText, 20);

struct vt_ITqSchematicConnection {
    static constexpr Guid kGuid = GuidLiteral("7E238C0E-0D64-44ED-A780-13D25A2482D3");

    BaseSlots base;
    ResultCode (*GetItemLinkFlags)(HostObject self, HostObject item, std::uint32_t* flags);
    /// `ResultOk` means yes.
    ResultCode (*AcceptsLinkFrom)(HostObject self, HostObject item);
    ForwardingSlot<ResultCode> OptionalEntry3;
    ResultCode (*ReportLinkGraph)(HostObject self, const char** graph);
    ForwardingSlot<ResultCode> OptionalEntry5;
    ForwardingSlot<ResultCode> OptionalEntry6;
    ForwardingSlot<ResultCode> OptionalEntry7;
    ForwardingSlot<ResultCode> OptionalEntry8;
    ForwardingSlot<std::uint32_t> OptionalEntry9;
    ForwardingSlot<ResultCode> OptionalEntry10;
    ForwardingSlot<std::uint32_t> OptionalEntry11;
};
TQ_SLOT(vt_ITqSchematicConnection, GetItemLinkFlags, 3);
TQ_SLOT(vt_ITqSchematicConnection, AcceptsLinkFrom, 4);
TQ_SLOT(vt_ITqSchematicConnection, OptionalEntry3, 5);
TQ_SLOT(vt_ITqSchematicConnection, ReportLinkGraph, 6);
TQ_SLOT(vt_ITqSchematicConnection, OptionalEntry5, 7);
TQ_SLOT(vt_ITqSchematicConnection, OptionalEntry6, 8);
TQ_SLOT(vt_ITqSchematicConnection, OptionalEntry7, 9);
TQ_SLOT(vt_ITqSchematicConnection, OptionalEntry8, 10);
TQ_SLOT(vt_ITqSchematicConnection, OptionalEntry9, 11);
TQ_SLOT(vt_ITqSchematicConnection, OptionalEntry10, 12);
TQ_SLOT(vt_ITqSchematicConnection, OptionalEntry11, 13);
