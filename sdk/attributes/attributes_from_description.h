#pragma once

#include "sdk/attributes/description.h"
#include "sdk/impl/attributes.h"

/// Serves `ITqAttributes` straight from the fields of a user record, without value objects or set flags.
///
/// The int methods serve an int field, the float methods a double or the first component of a vector, and `WriteText` a
/// text; on any other field they answer `ResultInvalidArgument`. An unknown index throws `ResultOutOfRange`.
class CTqAttributesFromDesc : public CTqImpl_Attributes {
public:
    /// Neither is owned. While one is null, a method that needs it throws `ResultFailed`, and the count is 0 without
    /// a description.
    const CTqAttributeDescription* description = nullptr;
    void* record = nullptr;

    std::uint32_t AttrCount() override;
    ResultCode AttrName(std::uint32_t index, const char** name) override;
    /// As `CTqAttributeDescription::IndexOf`. So an unknown name throws `ResultOutOfRange`, deliberately not the
    /// `ResultNotFound` of `CTqDynamicAttributes`.
    ResultCode AttrFind(const char* name, std::uint32_t* index) override;
    ResultCode AttrTypeCode(std::uint32_t index, std::int32_t* type) override;
    ResultCode AttrTypeName(std::uint32_t index, const char** type) override;
    const HintTableEntry* AttrHints(std::uint32_t index) override;
    ResultCode ReadInt(std::uint32_t index, std::int32_t* value) override;
    ResultCode WriteInt(std::uint32_t index, std::int32_t value) override;
    ResultCode ReadFloat(std::uint32_t index, double* value) override;
    ResultCode WriteFloat(std::uint32_t index, double value) override;
    /// Shows a number, a bool or a text; `ResultNotFound` for any other field.
    ResultCode ReadText(std::uint32_t index, char* buffer, std::uint32_t length) override;
    ResultCode WriteText(std::uint32_t index, const char* text) override;

    /// Deliberately called after each write, unlike its namesake in `CTqDynamicAttributes`.
    virtual void OnAttrChanged(const char* /*name*/) {}

private:
    const pv_AttributeDesc& Data() const;
    void* Record() const;
};
