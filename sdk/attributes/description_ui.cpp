// What a description tells a user interface, by channel name or by attribute index.
#include "sdk/attributes/description_data.h"

namespace {

using Attr = pv_AttributeDesc::Attr;

const Attr& ChannelNamed(const pv_AttributeDesc& data, const char* channel) {
    return data.FindByChannelName(channel, ResultNotImplemented);
}

void SetLimits(const Attr& attr, const CTqUser_UIHints& hints) {
    if (attr.hasMin) attr.minIsInt ? hints.SetMinInt(attr.minInt) : hints.SetMinFloat(attr.minFloat);
    if (attr.hasMax) attr.maxIsInt ? hints.SetMaxInt(attr.maxInt) : hints.SetMaxFloat(attr.maxFloat);
}

}  // namespace

ResultCode CTqAttributeDescription::TestChannelEnabled(const char* channel, HostObject item, HostObject channels,
                                                       HostObject message) const {
    const auto& callbacks = ChannelNamed(*data_, channel).channelUICallbacks;
    if (!callbacks) return ResultOk;

    CTqUser_Item owner(item);
    CTqUser_ChannelRead reader(channels);
    CTqUser_Message reason(message);
    if (callbacks->TestChannelEnabled(owner, reader, reason)) return ResultOk;
    reason.SetMessageCode(ResultChannelDisabled);
    return ResultChannelDisabled;
}

std::int32_t CTqAttributeDescription::CountDependencies(const char* channel) const {
    return static_cast<std::int32_t>(ChannelNamed(*data_, channel).dependencies.size());
}

void CTqAttributeDescription::GetDependency(const char* channel, std::uint32_t index, const char** dependency,
                                            const char** itemType) const {
    const auto& dependencies = ChannelNamed(*data_, channel).dependencies;
    ThrowUnless(index < dependencies.size(), ResultOutOfRange);
    const AttributeDependency& entry = dependencies[index];
    *dependency = entry.channel.c_str();
    *itemType = entry.ownType ? nullptr : entry.itemType.c_str();
}

ResultCode CTqAttributeDescription::FillChannelHints(const char* channel, HostObject hints) const {
    const Attr& attr = ChannelNamed(*data_, channel);
    CTqUser_UIHints target(hints);
    if (attr.channelUICallbacks && attr.channelUICallbacks->FillChannelHints(target)) return ResultOk;
    SetLimits(attr, target);
    if (attr.uiFlags != 0) target.SetChannelUsage(attr.uiFlags);
    return ResultOk;
}

ResultCode CTqAttributeDescription::GetChannelValueObject(const char* channel, HostObject* valueHints) const {
    const Attr& attr = ChannelNamed(*data_, channel);
    if (auto made = attr.channelUICallbacks ? attr.channelUICallbacks->GetChannelValueObject() : nullptr) {
        WrapUIValue(made.release(), valueHints, /*owned=*/true);
        return ResultOk;
    }
    if (!attr.uiValue) return ResultNotFound;
    WrapUIValue(attr.uiValue.get(), valueHints, /*owned=*/false);
    return ResultOk;
}

void CTqAttributeDescription::AttrChanged(std::uint32_t index, void* argument) const {
    if (const auto& callbacks = data_->At(index).attributeCallbacks) callbacks->OnChanged(argument);
}

std::uint32_t CTqAttributeDescription::AttrFlags(std::uint32_t index, void* argument) const {
    const auto& callbacks = data_->At(index).attributeCallbacks;
    return callbacks ? callbacks->Flags(argument) : 0;
}

bool CTqAttributeDescription::AttrEnabled(std::uint32_t index, void* argument) const {
    const auto& callbacks = data_->At(index).attributeCallbacks;
    return !callbacks || callbacks->IsEnabled(argument);
}

void CTqAttributeDescription::AttrUIHints(std::uint32_t index, CTqUser_UIHints& hints, void* argument) const {
    const Attr& attr = data_->At(index);
    if (!hints.IsBound()) return;
    if (!attr.attributeCallbacks || !attr.attributeCallbacks->FillUIHints(argument, hints)) SetLimits(attr, hints);
}

std::unique_ptr<CTqDynamicUIValue> CTqAttributeDescription::AttrUIValue(std::uint32_t index, void* argument) const {
    const auto& callbacks = data_->At(index).attributeCallbacks;
    return callbacks ? callbacks->MakeUIValue(argument) : nullptr;
}
