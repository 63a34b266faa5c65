#include "sdk/attributes/dynamic_attributes.h"

#include <utility>

#include "sdk/runtime/services.h"
#include "sdk/wrap/scene_services.h"

namespace {

void MakeNewValue(DynamicAttributeEntry& entry) {
    MakeValueInto(FindService<ValueService>(), entry.value, entry.typeName.c_str());
}

}  // namespace

const DynamicAttributeEntry& DynamicAttributesData::EntryAt(std::uint32_t index) const {
    ThrowUnless(index < entries.size(), ResultOutOfRange);
    return entries[index];
}

DynamicAttributeEntry& DynamicAttributesData::EntryAt(std::uint32_t index) {
    return const_cast<DynamicAttributeEntry&>(std::as_const(*this).EntryAt(index));
}

void DynamicAttributesData::SetAttrSet(CTqDynamicAttributes& owner, std::uint32_t index, bool set) {
    EntryAt(index).set = set;
    if (set) owner.OnAttrChanged(index);
}

ResultCode DynamicAttributesData::ReadCurrentText(char* buffer, std::uint32_t length) const {
    return currentIndex < entries.size() ? entries[currentIndex].value.ReadText(buffer, length) : ResultOutOfRange;
}

void CTqDynamicAttributes::AddAttribute(const char* name, const char* typeName) {
    MakeNewValue(data_.entries.emplace_back(DynamicAttributeEntry{name, typeName}));
}

void CTqDynamicAttributes::AddAttribute(const std::string& name, const std::string& typeName) {
    AddAttribute(name.c_str(), typeName.c_str());
}

void CTqDynamicAttributes::SetAttrHints(std::uint32_t index, const HintTableEntry* hints) {
    data_.EntryAt(index).hints = hints;
}

void CTqDynamicAttributes::SetAttrFlags(std::uint32_t index, std::uint32_t flags) {
    data_.EntryAt(index).flags = flags;
}

bool CTqDynamicAttributes::IsAttrSet(std::uint32_t index) const { return data_.EntryAt(index).set; }

CTqUser_Value& CTqDynamicAttributes::AttrValueHandle(std::uint32_t index) { return data_.EntryAt(index).value; }

std::uint32_t CTqDynamicAttributes::AttrFlagsWithSet(std::uint32_t index) const {
    return data_.EntryAt(index).flags | (IsAttrSet(index) ? AttrFlagIsSet : 0);
}

std::int32_t CTqDynamicAttributes::GetInt(std::uint32_t index, std::int32_t fallback) {
    std::int32_t value = fallback;
    return IsAttrSet(index) && Succeeded(ReadInt(index, &value)) ? value : fallback;
}

double CTqDynamicAttributes::GetFloat(std::uint32_t index, double fallback) {
    double value = fallback;
    return IsAttrSet(index) && Succeeded(ReadFloat(index, &value)) ? value : fallback;
}

bool CTqDynamicAttributes::GetBool(std::uint32_t index, bool fallback) const {
    bool value = fallback;
    if (IsAttrSet(index)) ReadBool(index, &value);
    return value;
}

bool CTqDynamicAttributes::GetText(std::uint32_t index, std::string& text, const char* fallback) const {
    if (IsAttrSet(index)) return Succeeded(ValueToRead(index).ReadText(text));
    text = TextOrEmpty(fallback);
    return true;
}

bool CTqDynamicAttributes::GetValueObject(std::uint32_t index, CTqLocalizedObject& value) const {
    return IsAttrSet(index) && value.BindFromWrapper(ValueToRead(index));
}

ResultCode CTqDynamicAttributes::ReadBool(std::uint32_t index, bool* value) const {
    std::int32_t number = 0;
    const ResultCode result = ValueToRead(index).ReadInt(&number);
    if (Succeeded(result)) *value = number != 0;
    return result;
}

ResultCode CTqDynamicAttributes::ReadTextString(std::uint32_t index, std::string& text) {
    CheckIndex(index);
    data_.currentIndex = index;
    return ReadGrowingText(
        text, [this](char* buffer, std::uint32_t length) { return data_.ReadCurrentText(buffer, length); });
}

ResultCode CTqDynamicAttributes::WriteBool(std::uint32_t index, bool value) {
    return ValueToWrite(index).WriteInt(value);
}

bool CTqDynamicAttributes::HasVariableTypes() {
    for (std::uint32_t i = 0; i < data_.entries.size(); ++i) {
        if (GetAttrFlags(i) & AttrFlagVariableType) return true;
    }
    return false;
}

void CTqDynamicAttributes::ResolveVariableTypes() {
    if (!HasVariableTypes()) return;
    for (std::uint32_t i = 0; i < data_.entries.size(); ++i) {
        if (GetAttrFlags(i) & AttrFlagTypeDeterminer) ThrowUnless(IsAttrSet(i), ResultRequiredNotSet);
    }
    for (std::uint32_t i = 0; i < data_.entries.size(); ++i) {
        const std::uint32_t flags = GetAttrFlags(i);
        SetAttrFlags(i, flags | AttrFlagTypesResolved);
        if (flags & AttrFlagVariableType) RetypeAttr(i, VariableTypeName(i));
    }
}

void CTqDynamicAttributes::ResetAllAttrs() {
    for (std::uint32_t i = 0; i < data_.entries.size(); ++i) ResetAttr(i);
}

void CTqDynamicAttributes::ResetAttr(std::uint32_t index) {
    RetypeAttr(index, nullptr);
    if (!HasVariableTypes() || !(GetAttrFlags(index) & AttrFlagTypeDeterminer)) return;
    // One pass reaches everything, so a variable-typed attribute that is itself a determiner starts no second one.
    for (std::uint32_t i = 0; i < data_.entries.size(); ++i) {
        const std::uint32_t flags = GetAttrFlags(i);
        SetAttrFlags(i, flags & ~AttrFlagTypesResolved);
        if (flags & AttrFlagVariableType) RetypeAttr(i, nullptr);
    }
}

void CTqDynamicAttributes::RetypeAttr(std::uint32_t index, const char* typeName) {
    DynamicAttributeEntry& entry = data_.EntryAt(index);
    if (typeName) {
        if (entry.typeName == typeName) return;
        entry.typeName = typeName;
    }
    data_.SetAttrSet(*this, index, false);
    MakeNewValue(entry);
}

std::uint32_t CTqDynamicAttributes::AttrCount() { return static_cast<std::uint32_t>(data_.entries.size()); }

ResultCode CTqDynamicAttributes::AttrName(std::uint32_t index, const char** name) {
    *name = data_.EntryAt(index).name.c_str();
    return ResultOk;
}

ResultCode CTqDynamicAttributes::AttrFind(const char* name, std::uint32_t* index) {
    for (*index = 0; *index < data_.entries.size(); ++*index) {
        if (SameText(data_.entries[*index].name.c_str(), name)) return ResultOk;
    }
    return ResultNotFound;
}

ResultCode CTqDynamicAttributes::AttrTypeCode(std::uint32_t index, std::int32_t* type) {
    const CTqUser_Value& value = ValueToRead(index);
    if (!value.IsBound()) return ResultFailed;
    *type = value.ValueTypeCode();
    return ResultOk;
}

ResultCode CTqDynamicAttributes::AttrTypeName(std::uint32_t index, const char** type) {
    *type = data_.EntryAt(index).typeName.c_str();
    return ResultOk;
}

const HintTableEntry* CTqDynamicAttributes::AttrHints(std::uint32_t index) { return data_.EntryAt(index).hints; }

ResultCode CTqDynamicAttributes::AttrValueObject(std::uint32_t index, HostObject* value, std::int32_t writable) {
    return (writable ? ValueToWrite(index) : ValueToRead(index)).ShareInterface(value);
}

ResultCode CTqDynamicAttributes::ReadInt(std::uint32_t index, std::int32_t* value) {
    return ValueToRead(index).ReadInt(value);
}

ResultCode CTqDynamicAttributes::WriteInt(std::uint32_t index, std::int32_t value) {
    return ValueToWrite(index).WriteInt(value);
}

ResultCode CTqDynamicAttributes::ReadFloat(std::uint32_t index, double* value) {
    return ValueToRead(index).ReadFloat(value);
}

ResultCode CTqDynamicAttributes::WriteFloat(std::uint32_t index, double value) {
    return ValueToWrite(index).WriteFloat(value);
}

ResultCode CTqDynamicAttributes::ReadText(std::uint32_t index, char* buffer, std::uint32_t length) {
    return ValueToRead(index).ReadText(buffer, length);
}

ResultCode CTqDynamicAttributes::WriteText(std::uint32_t index, const char* text) {
    return ValueToWrite(index).WriteText(text);
}

ResultCode CTqDynamicAttributes::AttrUIHints(std::uint32_t index, HostObject hints) {
    CheckIndex(index);
    CTqUser_UIHints target(hints);
    FillAttrUIHints(index, target);
    return ResultOk;
}

ResultCode CTqDynamicAttributes::AttrValueHints(std::uint32_t index, HostObject* valueHints) {
    CheckIndex(index);
    std::unique_ptr<CTqDynamicUIValue> value = MakeAttrUIValue(index);
    if (!value) return ResultNotImplemented;
    WrapUIValue(value.release(), valueHints, /*owned=*/true);
    return ResultOk;
}

ResultCode CTqDynamicAttributes::AttrDisabledMessage(std::uint32_t index, HostObject message) {
    CheckIndex(index);
    CTqUser_Message reason(message);
    if (!IsAttrEnabled(index, reason)) reason.SetMessageCode(ResultDisabled);
    return reason.MessageCode();
}

std::uint32_t CTqDynamicAttributes::GetAttrFlags(std::uint32_t index) { return data_.EntryAt(index).flags; }

const char* CTqDynamicAttributes::VariableTypeName(std::uint32_t index) {
    return data_.EntryAt(index).typeName.c_str();
}

const CTqUser_Value& CTqDynamicAttributes::ValueToWrite(std::uint32_t index) {
    data_.SetAttrSet(*this, index, true);
    return data_.EntryAt(index).value;
}
