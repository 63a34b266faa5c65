// The host's typed values. Types are known by name: "float", "distance3", "+array".
#pragma once

#include "sdk/abi/interface.h"

struct vt_ITqValue {
    static constexpr Guid kGuid = GuidLiteral("83065459-D9EA-11E8-AEB4-E200E9309701");

    BaseSlots base;
    ResultCode (*Duplicate)(HostObject self, HostObject* copy);
    ResultCode (*CopyFrom)(HostObject self, HostObject source);
    ReservedSlots<1> reserved5;
    std::int32_t (*ValueTypeCode)(HostObject self);
    ResultCode (*ValueTypeName)(HostObject self, const char** type);
    ResultCode (*ContentTypeName)(HostObject self, const char** type);
    ResultCode (*ReadInt)(HostObject self, std::int32_t* value);
    ResultCode (*WriteInt)(HostObject self, std::int32_t value);
    ResultCode (*ReadFloat)(HostObject self, double* value);
    ResultCode (*WriteFloat)(HostObject self, double value);
    ResultCode (*ReadText)(HostObject self, char* buffer, std::uint32_t length);
    ResultCode (*WriteText)(HostObject self, const char* text);
};
TQ_SLOT(vt_ITqValue, Duplicate, 3);
TQ_SLOT(vt_ITqValue, CopyFrom, 4);
TQ_SLOT(vt_ITqValue, ValueTypeCode, 6);
TQ_SLOT(vt_ITqValue, ValueTypeName, 7);
TQ_SLOT(vt_ITqValue, ContentTypeName, 8);
TQ_SLOT(vt_ITqValue, ReadInt, 9);
TQ_SLOT(vt_ITqValue, WriteInt, 10);
TQ_SLOT(vt_ITqValue, ReadFloat, 11);
TQ_SLOT(vt_ITqValue, WriteFloat, 12);
TQ_SLOT(vt_ITqValue, ReadText, 13);
TQ_SLOT(vt_ITqValue, WriteText, 14);

/// An array, or the components of a vector value.
struct vt_ITqValueArray {
    static constexpr Guid kGuid = GuidLiteral("6DAC2F05-D95B-11E8-9684-E200E9309701");

    BaseSlots base;
    ReservedSlots<1> reserved3;
    ResultCode (*ElementTypeName)(HostObject self, const char** type);
    std::int32_t (*ElementCount)(HostObject self);
    ReservedSlots<1> reserved6;
    /// The array keeps the value as it is now, whatever becomes of it later.
    ResultCode (*AppendValue)(HostObject self, HostObject value);
    ReservedSlots<1> reserved8;
    ResultCode (*AppendFloat)(HostObject self, double value);
    ResultCode (*AppendText)(HostObject self, const char* text);
    ResultCode (*ValueAt)(HostObject self, std::int32_t index, HostObject* value);
    ReservedSlots<4> reserved12;
    ResultCode (*RemoveAll)(HostObject self);
    ResultCode (*RemoveAt)(HostObject self, std::int32_t index);
    ReservedSlots<2> reserved18;
    ResultCode (*WriteFloatAt)(HostObject self, std::int32_t index, double value);
};
TQ_SLOT(vt_ITqValueArray, ElementTypeName, 4);
TQ_SLOT(vt_ITqValueArray, ElementCount, 5);
TQ_SLOT(vt_ITqValueArray, AppendValue, 7);
TQ_SLOT(vt_ITqValueArray, AppendFloat, 9);
TQ_SLOT(vt_ITqValueArray, AppendText, 10);
TQ_SLOT(vt_ITqValueArray, ValueAt, 11);
TQ_SLOT(vt_ITqValueArray, RemoveAll, 16);
TQ_SLOT(vt_ITqValueArray, RemoveAt, 17);
TQ_SLOT(vt_ITqValueArray, WriteFloatAt, 20);

struct vt_ITqValueReference {
    static constexpr Guid kGuid = GuidLiteral("0567BC88-F782-426E-98C5-8302FD52D9E4");

    BaseSlots base;
    /// `ResultOk` means yes.
    ResultCode (*HasTarget)(HostObject self);
    ResultCode (*TargetObject)(HostObject self, HostObject* target);
    /// Null empties the reference.
    ResultCode (*AssignTarget)(HostObject self, HostObject target);
};
TQ_SLOT(vt_ITqValueReference, HasTarget, 3);
TQ_SLOT(vt_ITqValueReference, TargetObject, 4);
TQ_SLOT(vt_ITqValueReference, AssignTarget, 5);

struct vt_ITqValueConversion {
    static constexpr Guid kGuid = GuidLiteral("AE427D16-AA5E-4135-8722-38D69F48F9EC");

    BaseSlots base;
    ReservedSlots<1> reserved3;
    ResultCode (*ConvertInto)(HostObject self, HostObject from, const char* fromType, HostObject to,
                              const char* toType);
};
TQ_SLOT(vt_ITqValueConversion, ConvertInto, 4);

struct vt_ITqValueMath {
    static constexpr Guid kGuid = GuidLiteral("752B4D2E-6F13-4B2C-B0B3-0BA8CA6B0692");

    BaseSlots base;
    ReservedSlots<4> reserved3;
    ResultCode (*MixToward)(HostObject self, HostObject other, double amount);
};
TQ_SLOT(vt_ITqValueMath, MixToward, 7);

struct vt_ITqGradientFilter {
    static constexpr Guid kGuid = GuidLiteral("ACCD7C33-D246-4FE5-ABA0-079F225BBB34");

    BaseSlots base;
    double (*FilterValue)(HostObject self, double input);
};
TQ_SLOT(vt_ITqGradientFilter, FilterValue, 3);

struct vt_ITqIntRange {
    static constexpr Guid kGuid = GuidLiteral("FEAF19EC-B819-4C46-ABA3-EC8593F8BE8C");

    BaseSlots base;
    ReservedSlots<6> reserved3;
    ResultCode (*LowerBound)(HostObject self, std::int32_t* bound);
    ResultCode (*UpperBound)(HostObject self, std::int32_t* bound);
    ReservedSlots<1> reserved11;
    /// `ResultOk` means yes.
    ResultCode (*Contains)(HostObject self, std::int32_t value);
};
TQ_SLOT(vt_ITqIntRange, LowerBound, 9);
TQ_SLOT(vt_ITqIntRange, UpperBound, 10);
TQ_SLOT(vt_ITqIntRange, Contains, 12);

/// Elements are passed row after row.
struct vt_ITqMatrix {
    static constexpr Guid kGuid = GuidLiteral("EF9FDE7B-E7FA-48B2-838E-A5A8F7D5C254");

    BaseSlots base;
    ReservedSlots<1> reserved3;
    ResultCode (*Read4x4)(HostObject self, double* elements);
    ReservedSlots<2> reserved5;
    ResultCode (*Set3x3)(HostObject self, const double* elements);
    ResultCode (*Set4x4)(HostObject self, const double* elements);
};
TQ_SLOT(vt_ITqMatrix, Read4x4, 4);
TQ_SLOT(vt_ITqMatrix, Set3x3, 7);
TQ_SLOT(vt_ITqMatrix, Set4x4, 8);
