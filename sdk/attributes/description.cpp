// Building a description, and what it can answer without the host.
#include "sdk/attributes/description.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "sdk/attributes/description_data.h"

namespace {

using Attr = pv_AttributeDesc::Attr;

Attr& AddTime(pv_AttributeDesc& data) { return data.Add("-time-", "time"); }

void BindField(Attr& attr, FieldKind kind, std::size_t offset) {
    attr.fieldKind = kind;
    attr.fieldOffset = offset;
}

void BindChanMod(Attr& attr, ChanModMode mode, std::uint32_t flags, std::size_t offset) {
    attr.isChanMod = true;
    attr.chanModMode = mode;
    attr.chanModFlags = mode == ChanModMode::Flag4 ? flags | kChanModFlag4 : flags & ~kChanModFlag4;
    attr.chanModOffset = offset;
}

/// The host is given no length with a default vector, and may read eight doubles or one for each component.
void PadDefaultVector(Attr& attr) {
    constexpr std::size_t kHostLength = 8;
    if (attr.defaultKind != DefaultKind::Vector) return;
    attr.defaultVector.resize(std::max<std::size_t>({attr.defaultVector.size(), attr.componentCount, kHostLength}));
}

/// The int nearest to a whole number of any size.
std::int32_t Saturated(double whole, std::int32_t ifNaN) {
    return std::isnan(whole) ? ifNaN : static_cast<std::int32_t>(std::clamp<double>(whole, INT32_MIN, INT32_MAX));
}

/// A NaN is equal to everything.
template <class T>
std::int32_t Order(const T& a, const T& b) {
    return (a > b) - (a < b);
}

std::int32_t CompareFields(const Attr& attr, const void* a, const void* b) {
    switch (attr.fieldKind) {
        case FieldKind::Int:
        case FieldKind::Bool: return Order(attr.LoadInt(a), attr.LoadInt(b));
        case FieldKind::Double: return Order(attr.LoadDouble(a), attr.LoadDouble(b));
        case FieldKind::Text: return Order(attr.Text(a), attr.Text(b));
        default: return 0;
    }
}

}  // namespace

CTqAttributeDescription::CTqAttributeDescription() : data_(std::make_unique<pv_AttributeDesc>()) {}

CTqAttributeDescription::~CTqAttributeDescription() = default;

void CTqAttributeDescription::AddAttribute(const char* name, const char* typeName) {
    data_->Add(name, typeName).isChannel = true;
}

void CTqAttributeDescription::AddTimeEvalInput(std::size_t offset) {
    BindField(AddTime(*data_), FieldKind::Double, offset);
    SetEvalInput(kRequestRead);
}

void CTqAttributeDescription::AddTimeChanModInput(std::size_t offset) {
    BindChanMod(AddTime(*data_), ChanModMode::Time, 0, offset);
}

void CTqAttributeDescription::SetVectorComponents(const char* letters) {
    Attr& attr = data_->Current();
    attr.componentLetters = letters;
    attr.componentCount = letters ? static_cast<std::uint32_t>(std::strlen(letters)) : 0;
    PadDefaultVector(attr);
}

void CTqAttributeDescription::SetHints(const HintTableEntry* hints) { data_->Current().hints = hints; }

void CTqAttributeDescription::SetEvalInput(std::uint32_t flags) {
    Attr& attr = data_->Current();
    attr.isEvalInput = true;
    attr.evalFlags = flags;
}

void CTqAttributeDescription::SetAttrFlags(std::uint32_t flags) { data_->Current().attrFlags = flags; }

void CTqAttributeDescription::SetReadByIndex() { data_->Current().readByIndex = true; }

void CTqAttributeDescription::SetBoolDisplay(BoolDisplay display) { data_->Current().boolDisplay = display; }

void CTqAttributeDescription::SetStorage() { data_->Current().hasStorage = true; }

void CTqAttributeDescription::BindIntField(std::size_t offset) { BindField(data_->Current(), FieldKind::Int, offset); }

void CTqAttributeDescription::BindBoolField(std::size_t offset) {
    BindField(data_->Current(), FieldKind::Bool, offset);
}

void CTqAttributeDescription::BindDoubleField(std::size_t offset) {
    BindField(data_->Current(), FieldKind::Double, offset);
}

void CTqAttributeDescription::BindTextField(std::size_t offset) {
    BindField(data_->Current(), FieldKind::Text, offset);
}

void CTqAttributeDescription::BindVectorField(std::size_t offset) {
    BindField(data_->Current(), FieldKind::Vector, offset);
}

void CTqAttributeDescription::BindObjectField(std::size_t offset) {
    BindField(data_->Current(), FieldKind::Object, offset);
}

void CTqAttributeDescription::BindSetFlag(std::size_t offset) {
    Attr& attr = data_->Current();
    attr.hasSetFlag = true;
    attr.setFlagOffset = offset;
}

void CTqAttributeDescription::BindChanModChannel(std::uint32_t flags, std::size_t offset) {
    BindChanMod(data_->Current(), ChanModMode::PerChannel, flags, offset);
}

void CTqAttributeDescription::BindChanModWhole(std::uint32_t flags, std::size_t offset) {
    BindChanMod(data_->Current(), ChanModMode::Whole, flags, offset);
}

void CTqAttributeDescription::BindChanModFlag4(std::uint32_t flags, std::size_t offset) {
    BindChanMod(data_->Current(), ChanModMode::Flag4, flags, offset);
}

void CTqAttributeDescription::AddDependency(const char* channel, const char* itemType) {
    data_->CurrentWithUI().dependencies.push_back({channel, TextOrEmpty(itemType), itemType == nullptr});
}

void CTqAttributeDescription::SetChannelUICallbacks(std::unique_ptr<ChannelUICallbacks> callbacks) {
    Attr& attr = data_->CurrentWithUI();
    if (callbacks) callbacks->channelName = attr.name.c_str();
    attr.channelUICallbacks = std::move(callbacks);
}

void CTqAttributeDescription::SetAttributeCallbacks(std::unique_ptr<AttributeCallbacks> callbacks) {
    data_->Current().attributeCallbacks = std::move(callbacks);
}

void CTqAttributeDescription::SetUIFlags(std::uint32_t usage) { data_->CurrentWithUI().uiFlags = usage; }

void CTqAttributeDescription::SetUIValue(std::unique_ptr<CTqDynamicUIValue> value) {
    data_->CurrentWithUI().uiValue = std::move(value);
}

void CTqAttributeDescription::SetMinInt(std::int32_t minimum, bool clamp) {
    SetMinFloat(minimum, clamp);
    data_->Current().minIsInt = true;
}

void CTqAttributeDescription::SetMaxInt(std::int32_t maximum, bool clamp) {
    SetMaxFloat(maximum, clamp);
    data_->Current().maxIsInt = true;
}

void CTqAttributeDescription::SetMinFloat(double minimum, bool clamp) {
    Attr& attr = data_->CurrentWithUI();
    attr.minFloat = minimum;
    attr.minInt = Saturated(std::ceil(minimum), INT32_MIN);
    attr.hasMin = true;
    attr.clampMin = clamp;
    attr.minIsInt = false;
}

void CTqAttributeDescription::SetMaxFloat(double maximum, bool clamp) {
    Attr& attr = data_->CurrentWithUI();
    attr.maxFloat = maximum;
    attr.maxInt = Saturated(std::floor(maximum), INT32_MAX);
    attr.hasMax = true;
    attr.clampMax = clamp;
    attr.maxIsInt = false;
}

void CTqAttributeDescription::SetDefaultInt(std::int32_t value) {
    Attr& attr = data_->Current();
    attr.defaultKind = DefaultKind::Int;
    attr.defaultInt = value;
}

void CTqAttributeDescription::SetDefaultBool(bool value) {
    Attr& attr = data_->Current();
    attr.defaultKind = DefaultKind::Bool;
    attr.defaultInt = value;
}

void CTqAttributeDescription::SetDefaultFloat(double value) {
    Attr& attr = data_->Current();
    attr.defaultKind = DefaultKind::Double;
    attr.defaultFloat = value;
}

void CTqAttributeDescription::SetDefaultText(const char* text) { SetDefaultText(std::string(TextOrEmpty(text))); }

void CTqAttributeDescription::SetDefaultText(const std::string& text) {
    Attr& attr = data_->Current();
    attr.defaultText = text;
    attr.defaultKind = DefaultKind::Text;
}

void CTqAttributeDescription::SetDefaultVector(std::span<const double> components) {
    Attr& attr = data_->Current();
    attr.defaultVector.assign(components.begin(), components.end());
    attr.defaultKind = DefaultKind::Vector;
    PadDefaultVector(attr);
}

std::int32_t CTqAttributeDescription::Count() const { return static_cast<std::int32_t>(data_->attrs.size()); }

ResultCode CTqAttributeDescription::GetCount(std::uint32_t* count) const {
    *count = Count();
    return ResultOk;
}

const char* CTqAttributeDescription::NameOf(std::int32_t index) const { return data_->At(index).name.c_str(); }

std::int32_t CTqAttributeDescription::IndexOf(const char* channel) const {
    return data_->FindByChannelName(channel, ResultOutOfRange).index;
}

bool CTqAttributeDescription::HasChannelUI() const { return data_->hasChannelUI; }

std::int32_t CTqAttributeDescription::CompareRecords(const void* a, const void* b) const {
    for (const Attr& attr : data_->attrs) {
        if (const std::int32_t order = CompareFields(attr, a, b)) return order;
    }
    return 0;
}
