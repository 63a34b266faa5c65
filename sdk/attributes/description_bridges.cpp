// Between a description and the dynamic attributes made from it.
#include "sdk/attributes/description_data.h"
#include "sdk/attributes/dynamic_attributes.h"

namespace {

using Attr = pv_AttributeDesc::Attr;

/// An attribute that is not set reads as its default, provided that is of the field's own kind.
void ReadDynamicAttribute(const Attr& attr, CTqDynamicAttributes& attributes, void* record) {
    const std::uint32_t index = attr.index;
    const DefaultKind kind = attr.defaultKind;
    switch (attr.fieldKind) {
        case FieldKind::Int:
            attr.StoreInt(record, attributes.GetInt(index, kind == DefaultKind::Int ? attr.defaultInt : 0));
            break;
        case FieldKind::Bool:
            attr.StoreInt(record, attributes.GetBool(index, kind == DefaultKind::Bool && attr.defaultInt != 0));
            break;
        case FieldKind::Double:
            attr.StoreDouble(record, attributes.GetFloat(index, kind == DefaultKind::Double ? attr.defaultFloat : 0));
            break;
        case FieldKind::Text: {
            std::string& text = attr.Text(record);
            if (!attributes.GetText(index, text, kind == DefaultKind::Text ? attr.defaultText.c_str() : ""))
                text.clear();
            break;
        }
        case FieldKind::Object: {
            HostObject value = nullptr;
            const ResultCode result = attributes.AttrValueObject(index, &value, /*writable=*/0);
            BindResultObject(attr.Handle(record), result, value);
            break;
        }
        case FieldKind::Vector:
        case FieldKind::None: break;
    }
}

}  // namespace

void CTqAttributeDescription::AddToDynamicAttributes(CTqDynamicAttributes& attributes) const {
    for (const Attr& attr : data_->attrs) {
        attributes.AddAttribute(attr.name, attr.typeName);
        if (attr.hints) attributes.SetAttrHints(attr.index, attr.hints);
        attributes.SetAttrFlags(attr.index, attr.attrFlags);
    }
}

ResultCode CTqAttributeDescription::ApplyDefaults(CTqDynamicAttributes& attributes) const {
    for (const Attr& attr : data_->attrs) {
        if (attributes.IsAttrSet(attr.index)) continue;
        switch (attr.defaultKind) {
            case DefaultKind::Int:
            case DefaultKind::Bool: attributes.WriteInt(attr.index, attr.defaultInt); break;
            case DefaultKind::Double: attributes.WriteFloat(attr.index, attr.defaultFloat); break;
            case DefaultKind::Text: attributes.WriteText(attr.index, attr.defaultText.c_str()); break;
            case DefaultKind::Vector:
            case DefaultKind::None: break;
        }
    }
    return ResultOk;
}

void CTqAttributeDescription::ReadFromDynamicAttributes(CTqDynamicAttributes& attributes, void* record) const {
    for (const Attr& attr : data_->attrs) ReadDynamicAttribute(attr, attributes, record);
    ReadSetFlags(attributes, record);
}

void CTqAttributeDescription::ReadSetFlags(const CTqDynamicAttributes& attributes, void* record) const {
    for (const Attr& attr : data_->attrs) {
        if (attr.hasSetFlag) FieldAt<bool>(record, attr.setFlagOffset) = attributes.IsAttrSet(attr.index);
    }
}
