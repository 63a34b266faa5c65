#pragma once

#include "sdk/abi/evaluation.h"
#include "sdk/impl/entry.h"

class CTqImpl_Attributes {
public:
    virtual ~CTqImpl_Attributes() = default;
    virtual std::uint32_t AttrCount() { return 0; }
    virtual ResultCode AttrName(std::uint32_t /*index*/, const char** /*name*/) { return ResultNotImplemented; }
    virtual ResultCode AttrFind(const char* /*name*/, std::uint32_t* /*index*/) { return ResultNotImplemented; }
    virtual ResultCode AttrTypeCode(std::uint32_t /*index*/, std::int32_t* /*type*/) { return ResultNotImplemented; }
    virtual ResultCode AttrTypeName(std::uint32_t /*index*/, const char** /*type*/) { return ResultNotImplemented; }
    virtual const HintTableEntry* AttrHints(std::uint32_t /*index*/) { return nullptr; }
    virtual ResultCode AttrValueObject(std::uint32_t /*index*/, HostObject* /*value*/, std::int32_t /*writable*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode ReadInt(std::uint32_t /*index*/, std::int32_t* /*value*/) { return ResultNotImplemented; }
    virtual ResultCode WriteInt(std::uint32_t /*index*/, std::int32_t /*value*/) { return ResultNotImplemented; }
    virtual ResultCode ReadFloat(std::uint32_t /*index*/, double* /*value*/) { return ResultNotImplemented; }
    virtual ResultCode WriteFloat(std::uint32_t /*index*/, double /*value*/) { return ResultNotImplemented; }
    virtual ResultCode ReadText(std::uint32_t /*index*/, char* /*buffer*/, std::uint32_t /*length*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode WriteText(std::uint32_t /*index*/, const char* /*text*/) { return ResultNotImplemented; }
};

template <class T>
struct CTqAttributesThunks {
    static constexpr auto AttrCount = Entry<T, &CTqImpl_Attributes::AttrCount>::PassThrough;
    static constexpr auto AttrName = Entry<T, &CTqImpl_Attributes::AttrName>::Catching;
    static constexpr auto AttrFind = Entry<T, &CTqImpl_Attributes::AttrFind>::Catching;
    static constexpr auto AttrTypeCode = Entry<T, &CTqImpl_Attributes::AttrTypeCode>::Catching;
    static constexpr auto AttrTypeName = Entry<T, &CTqImpl_Attributes::AttrTypeName>::Catching;
    static constexpr auto AttrHints = Entry<T, &CTqImpl_Attributes::AttrHints>::PassThrough;
    static constexpr auto AttrValueObject = Entry<T, &CTqImpl_Attributes::AttrValueObject>::Catching;
    static constexpr auto ReadInt = Entry<T, &CTqImpl_Attributes::ReadInt>::Catching;
    static constexpr auto WriteInt = Entry<T, &CTqImpl_Attributes::WriteInt>::Catching;
    static constexpr auto ReadFloat = Entry<T, &CTqImpl_Attributes::ReadFloat>::Catching;
    static constexpr auto WriteFloat = Entry<T, &CTqImpl_Attributes::WriteFloat>::Catching;
    static constexpr auto ReadText = Entry<T, &CTqImpl_Attributes::ReadText>::Catching;
    static constexpr auto WriteText = Entry<T, &CTqImpl_Attributes::WriteText>::Catching;

    static constexpr vt_ITqAttributes Table(BaseSlots base) {
        return {base,    AttrCount, AttrName,  AttrFind,   AttrTypeCode, AttrTypeName, AttrHints, AttrValueObject,
                ReadInt, WriteInt,  ReadFloat, WriteFloat, ReadText,     WriteText};
    }
};

/// `ITqAttributesUI` has no entry set, because its GUID is not known: a derived class that has one attaches its own.
class CTqImpl_AttributesUI {
public:
    virtual ~CTqImpl_AttributesUI() = default;
    virtual ResultCode AttrUIHints(std::uint32_t /*index*/, HostObject /*hints*/) { return ResultNotImplemented; }
    virtual ResultCode AttrValueHints(std::uint32_t /*index*/, HostObject* /*valueHints*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode AttrDisabledMessage(std::uint32_t /*index*/, HostObject /*message*/) {
        return ResultNotImplemented;
    }
};
