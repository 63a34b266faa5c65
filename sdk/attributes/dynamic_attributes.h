#pragma once

#include <deque>
#include <memory>
#include <string>

#include "sdk/impl/attributes.h"
#include "sdk/servers/ui_value.h"
#include "sdk/wrap/message.h"
#include "sdk/wrap/user_interface.h"
#include "sdk/wrap/value.h"

// The flags of a dynamic attribute that mean something to the library. The other bits are the server's.

/// `VariableTypeName` chooses the attribute's type when the types are resolved.
constexpr std::uint32_t AttrFlagVariableType = 0x8;
/// The attribute must be set before the types can be resolved, and resetting it discards the resolution.
constexpr std::uint32_t AttrFlagTypeDeterminer = 0x20;
/// Never stored: `AttrFlagsWithSet` adds it.
constexpr std::uint32_t AttrFlagIsSet = 0x10000;
constexpr std::uint32_t AttrFlagTypesResolved = 0x40000;

class CTqDynamicAttributes;

struct DynamicAttributeEntry {
    std::string name;
    std::string typeName;
    const HintTableEntry* hints = nullptr;
    /// Unbound while the host has made no value of the type.
    CTqUser_Value value{};
    bool set = false;
    std::uint32_t flags = 0;
};

/// The inside of `CTqDynamicAttributes`.
struct DynamicAttributesData {
    /// Throws `ResultOutOfRange`.
    const DynamicAttributeEntry& EntryAt(std::uint32_t index) const;
    DynamicAttributeEntry& EntryAt(std::uint32_t index);
    /// Setting the flag, but not clearing it, calls the owner's `OnAttrChanged`.
    void SetAttrSet(CTqDynamicAttributes& owner, std::uint32_t index, bool set);
    /// `ResultOutOfRange` when there is no attribute at `currentIndex`.
    ResultCode ReadCurrentText(char* buffer, std::uint32_t length) const;

    std::uint32_t currentIndex = 0;
    /// A deque, so that the names and handles handed out stay where they are.
    std::deque<DynamicAttributeEntry> entries;
};

/// A list of attributes that is built at run time, each with a value object of the host's.
///
/// An index beyond the count throws `ResultOutOfRange`. Where the host made no value object, whatever needs one answers
/// with a failure, or with the caller's fallback.
class CTqDynamicAttributes : public CTqImpl_Attributes, public CTqImpl_AttributesUI {
public:
    CTqDynamicAttributes() = default;
    CTqDynamicAttributes(const CTqDynamicAttributes&) = delete;
    CTqDynamicAttributes& operator=(const CTqDynamicAttributes&) = delete;

    void AddAttribute(const char* name, const char* typeName);
    void AddAttribute(const std::string& name, const std::string& typeName);
    /// The table must outlive this object.
    void SetAttrHints(std::uint32_t index, const HintTableEntry* hints);
    void SetAttrFlags(std::uint32_t index, std::uint32_t flags);
    /// Whether the attribute has been written since it was added or reset. A write that failed deliberately counts.
    bool IsAttrSet(std::uint32_t index) const;
    CTqUser_Value& AttrValueHandle(std::uint32_t index);
    std::uint32_t AttrFlagsWithSet(std::uint32_t index) const;

    /// Each gives the fallback for an attribute that is not set or cannot be read.
    std::int32_t GetInt(std::uint32_t index, std::int32_t fallback);
    double GetFloat(std::uint32_t index, double fallback);
    bool GetBool(std::uint32_t index, bool fallback) const;
    /// The fallback is only for an attribute that is not set. A failed read gives false and leaves `text` as it was.
    bool GetText(std::uint32_t index, std::string& text, const char* fallback) const;
    /// False when the attribute is not set, or its value is not of the handle's interface.
    bool GetValueObject(std::uint32_t index, CTqLocalizedObject& value) const;

    /// The two reads do not ask whether the attribute is set, and change nothing of the caller's when they fail.
    ResultCode ReadBool(std::uint32_t index, bool* value) const;
    ResultCode ReadTextString(std::uint32_t index, std::string& text);
    ResultCode WriteBool(std::uint32_t index, bool value);

    bool HasVariableTypes();
    /// Gives each variable-typed attribute its type. Throws `ResultRequiredNotSet`, and changes nothing, while a
    /// determiner is not set.
    void ResolveVariableTypes();
    void ResetAllAttrs();
    /// Unsets the attribute and gives it a new value. A determiner takes all variable-typed attributes with it.
    void ResetAttr(std::uint32_t index);
    /// Unsets the attribute and gives it a new value of that type, unless it has the type already. Null stands for its
    /// own type, and always makes a new value. When the host makes none, the old value stays.
    void RetypeAttr(std::uint32_t index, const char* typeName);

    std::uint32_t AttrCount() override;
    ResultCode AttrName(std::uint32_t index, const char** name) override;
    /// For an unknown name: `ResultNotFound`, with the count in `index`.
    ResultCode AttrFind(const char* name, std::uint32_t* index) override;
    ResultCode AttrTypeCode(std::uint32_t index, std::int32_t* type) override;
    ResultCode AttrTypeName(std::uint32_t index, const char** type) override;
    const HintTableEntry* AttrHints(std::uint32_t index) override;
    /// Asking for a writable value counts as a write.
    ResultCode AttrValueObject(std::uint32_t index, HostObject* value, std::int32_t writable) override;
    ResultCode ReadInt(std::uint32_t index, std::int32_t* value) override;
    ResultCode WriteInt(std::uint32_t index, std::int32_t value) override;
    ResultCode ReadFloat(std::uint32_t index, double* value) override;
    ResultCode WriteFloat(std::uint32_t index, double value) override;
    ResultCode ReadText(std::uint32_t index, char* buffer, std::uint32_t length) override;
    ResultCode WriteText(std::uint32_t index, const char* text) override;

    ResultCode AttrUIHints(std::uint32_t index, HostObject hints) override;
    ResultCode AttrValueHints(std::uint32_t index, HostObject* valueHints) override;
    /// Returns the code that the message then holds; `ResultFailed` without a message.
    ResultCode AttrDisabledMessage(std::uint32_t index, HostObject message) override;

    /// Every decision that depends on a flag asks this, so a derived class can compute them.
    virtual std::uint32_t GetAttrFlags(std::uint32_t index);
    /// Deliberately called before each write: the attribute is set by then, but still has its old value.
    virtual void OnAttrChanged(std::uint32_t /*index*/) {}
    virtual bool IsAttrEnabled(std::uint32_t /*index*/, CTqUser_Message& /*message*/) { return true; }
    virtual void FillAttrUIHints(std::uint32_t /*index*/, CTqUser_UIHints& /*hints*/) {}
    virtual std::unique_ptr<CTqDynamicUIValue> MakeAttrUIValue(std::uint32_t /*index*/) { return nullptr; }
    /// The argument for `RetypeAttr`. By default it is the attribute's present type, which keeps its value.
    virtual const char* VariableTypeName(std::uint32_t index);

private:
    void CheckIndex(std::uint32_t index) const { data_.EntryAt(index); }
    const CTqUser_Value& ValueToRead(std::uint32_t index) const { return data_.EntryAt(index).value; }
    const CTqUser_Value& ValueToWrite(std::uint32_t index);

    DynamicAttributesData data_;
};
