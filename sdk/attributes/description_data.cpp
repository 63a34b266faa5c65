#include "sdk/attributes/description_data.h"

#include <algorithm>
#include <string_view>

using Attr = pv_AttributeDesc::Attr;

Attr& pv_AttributeDesc::Add(const char* name, const char* typeName) {
    return attrs.emplace_back(name, typeName, static_cast<std::uint32_t>(attrs.size()));
}

Attr& pv_AttributeDesc::Current() {
    ThrowUnless(!attrs.empty(), ResultFailed);
    return attrs.back();
}

Attr& pv_AttributeDesc::CurrentWithUI() {
    Attr& attr = Current();
    hasChannelUI = true;
    return attr;
}

const Attr& pv_AttributeDesc::At(std::uint32_t index) const {
    ThrowUnless(index < attrs.size(), ResultOutOfRange);
    return attrs[index];
}

const Attr& pv_AttributeDesc::FindByChannelName(const char* channel, ResultCode notFound) const {
    if (!channel) ThrowResult(notFound);
    std::string_view name = channel;
    const bool isComponent = name.size() > 2 && name[name.size() - 2] == '.';
    if (isComponent) name.remove_suffix(2);

    auto found = std::ranges::find_if(attrs, [&](const Attr& attr) {
        return attr.name == name && (attr.componentLetters != nullptr) == isComponent;
    });
    if (found == attrs.end()) found = std::ranges::find(attrs, name, &Attr::name);
    ThrowUnless(found != attrs.end(), notFound);
    return *found;
}

std::vector<std::string> Attr::ChannelNames() const {
    if (!componentLetters) return {name};
    std::vector<std::string> names;
    for (const char letter : std::string_view(componentLetters, componentCount)) names.push_back(name + '.' + letter);
    return names;
}

std::int32_t Attr::Clamp(std::int32_t value) const {
    if (clampMin && value < minInt) value = minInt;
    return clampMax && value > maxInt ? maxInt : value;
}

double Attr::Clamp(double value) const {
    if (clampMin && value < minFloat) value = minFloat;
    return clampMax && value > maxFloat ? maxFloat : value;
}

std::int32_t Attr::LoadInt(const void* record) const {
    if (fieldKind == FieldKind::Bool) return FieldAt<unsigned char>(record, fieldOffset) != 0;
    return FieldAt<std::int32_t>(record, fieldOffset);
}

void Attr::StoreInt(void* record, std::int32_t value) const {
    if (fieldKind == FieldKind::Bool) {
        FieldAt<unsigned char>(record, fieldOffset) = value != 0;
    } else {
        FieldAt<std::int32_t>(record, fieldOffset) = Clamp(value);
    }
}

std::uint32_t Attr::DoubleCount() const {
    if (fieldKind == FieldKind::Vector) return componentCount;
    return fieldKind == FieldKind::Double ? 1 : 0;
}

double Attr::LoadDouble(const void* record, std::uint32_t component) const {
    return FieldAt<double>(record, fieldOffset + component * sizeof(double));
}

void Attr::StoreDouble(void* record, double value, std::uint32_t component) const {
    FieldAt<double>(record, fieldOffset + component * sizeof(double)) = Clamp(value);
}
