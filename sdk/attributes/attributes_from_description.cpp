#include "sdk/attributes/attributes_from_description.h"

#include <cstdio>

#include "sdk/attributes/description_data.h"
#include "sdk/runtime/services.h"
#include "sdk/wrap/scene_services.h"

namespace {

using Attr = pv_AttributeDesc::Attr;

const char* BoolText(bool value, BoolDisplay display) {
    switch (display) {
        case BoolDisplay::Checkmark: return value ? "\x03(i:MIMG_CHECKMARK)" : "";
        case BoolDisplay::Visibility: return value ? "\x03(i:uiicon_visible_item,33554431)" : "";
        default: return value ? "true" : "false";
    }
}

}  // namespace

std::uint32_t CTqAttributesFromDesc::AttrCount() { return description ? description->Count() : 0; }

ResultCode CTqAttributesFromDesc::AttrName(std::uint32_t index, const char** name) {
    *name = Data().At(index).name.c_str();
    return ResultOk;
}

ResultCode CTqAttributesFromDesc::AttrFind(const char* name, std::uint32_t* index) {
    *index = Data().FindByChannelName(name, ResultOutOfRange).index;
    return ResultOk;
}

ResultCode CTqAttributesFromDesc::AttrTypeCode(std::uint32_t index, std::int32_t* type) {
    const Attr& attr = Data().At(index);
    return FindService<ValueService>().TypeCodeOfName(attr.typeName.c_str(), type);
}

ResultCode CTqAttributesFromDesc::AttrTypeName(std::uint32_t index, const char** type) {
    *type = Data().At(index).typeName.c_str();
    return ResultOk;
}

const HintTableEntry* CTqAttributesFromDesc::AttrHints(std::uint32_t index) { return Data().At(index).hints; }

ResultCode CTqAttributesFromDesc::ReadInt(std::uint32_t index, std::int32_t* value) {
    const Attr& attr = Data().At(index);
    if (attr.fieldKind != FieldKind::Int) return ResultInvalidArgument;
    *value = attr.LoadInt(Record());
    return ResultOk;
}

ResultCode CTqAttributesFromDesc::WriteInt(std::uint32_t index, std::int32_t value) {
    const Attr& attr = Data().At(index);
    if (attr.fieldKind != FieldKind::Int) return ResultInvalidArgument;
    attr.StoreInt(Record(), value);
    OnAttrChanged(attr.name.c_str());
    return ResultOk;
}

ResultCode CTqAttributesFromDesc::ReadFloat(std::uint32_t index, double* value) {
    const Attr& attr = Data().At(index);
    if (attr.DoubleCount() == 0) return ResultInvalidArgument;
    *value = attr.LoadDouble(Record());
    return ResultOk;
}

ResultCode CTqAttributesFromDesc::WriteFloat(std::uint32_t index, double value) {
    const Attr& attr = Data().At(index);
    if (attr.DoubleCount() == 0) return ResultInvalidArgument;
    attr.StoreDouble(Record(), value);
    OnAttrChanged(attr.name.c_str());
    return ResultOk;
}

ResultCode CTqAttributesFromDesc::ReadText(std::uint32_t index, char* buffer, std::uint32_t length) {
    const Attr& attr = Data().At(index);
    char number[64];
    const char* text = number;
    switch (attr.fieldKind) {
        case FieldKind::Int: std::snprintf(number, sizeof number, "%d", attr.LoadInt(Record())); break;
        case FieldKind::Double: std::snprintf(number, sizeof number, "%g", attr.LoadDouble(Record())); break;
        case FieldKind::Bool: text = BoolText(attr.LoadInt(Record()) != 0, attr.boolDisplay); break;
        case FieldKind::Text: text = attr.Text(Record()).c_str(); break;
        default: return ResultNotFound;
    }
    return CopyTextOut(text, buffer, length);
}

ResultCode CTqAttributesFromDesc::WriteText(std::uint32_t index, const char* text) {
    const Attr& attr = Data().At(index);
    if (attr.fieldKind != FieldKind::Text || !text) return ResultInvalidArgument;
    attr.Text(Record()) = text;
    OnAttrChanged(attr.name.c_str());
    return ResultOk;
}

const pv_AttributeDesc& CTqAttributesFromDesc::Data() const {
    ThrowUnless(description != nullptr, ResultFailed);
    return *description->data_;
}

void* CTqAttributesFromDesc::Record() const {
    ThrowUnless(record != nullptr, ResultFailed);
    return record;
}
