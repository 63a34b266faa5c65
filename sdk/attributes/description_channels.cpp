// A description's attributes as channels: declaring them, and the ways of reading them into a user record.
#include <algorithm>

#include "sdk/attributes/description_data.h"
#include "sdk/runtime/services.h"
#include "sdk/wrap/scene_services.h"

namespace {

using Attr = pv_AttributeDesc::Attr;

void DeclareDefault(const Attr& attr, const CTqUser_AddChannel& channel) {
    switch (attr.defaultKind) {
        case DefaultKind::Int:
        case DefaultKind::Bool: channel.SetDefaultNumbers(0, attr.defaultInt); break;
        case DefaultKind::Double: channel.SetDefaultNumbers(attr.defaultFloat, 0); break;
        case DefaultKind::Vector: channel.SetDefaultVector(attr.defaultVector.data()); break;
        case DefaultKind::Text:
            channel.SetStorageType(attr.typeName.c_str());
            channel.DefaultValueObject().WriteText(attr.defaultText.c_str());
            break;
        case DefaultKind::None:
            if (attr.hasStorage || (attr.isChanMod && attr.typeName == "matrix4")) {
                channel.SetStorageType(attr.typeName.c_str());
            }
            break;
    }
}

std::uint32_t EvalInputCount(const Attr& attr) {
    if (!attr.isEvalInput) return 0;
    return attr.isChannel ? attr.ChannelCount() : 1;
}

void ReadEvalInput(const Attr& attr, const CTqUser_Attributes& attributes, std::uint32_t index, void* record) {
    switch (attr.fieldKind) {
        case FieldKind::Int:
        case FieldKind::Bool: attr.StoreInt(record, attributes.IntOrZero(index)); break;
        case FieldKind::Double:
        case FieldKind::Vector:
            attr.StoreDoubles(record, [&](std::uint32_t c) { return attributes.FloatOrZero(index + c); });
            break;
        case FieldKind::Text:
            if (Failed(attributes.ReadText(index, attr.Text(record)))) attr.Text(record).clear();
            break;
        case FieldKind::Object:
            attributes.BindObject(index, attr.Handle(record), CTqUser_Attributes::Access::Read);
            break;
        case FieldKind::None: break;
    }
}

std::int32_t FindChannel(const CTqUser_Item& item, const std::string& name) {
    std::uint32_t channel = 0;
    return Succeeded(item.FindChannel(name.c_str(), &channel)) ? static_cast<std::int32_t>(channel) : kNoChannel;
}

/// The other channels of a vector follow its first.
std::int32_t FindFirstChannel(const CTqUser_Item& item, const Attr& attr) {
    return attr.ChannelCount() > 0 ? FindChannel(item, attr.ChannelNames().front()) : kNoChannel;
}

void ReadItemChannel(const Attr& attr, const CTqUser_ChannelRead& channels, const CTqUser_Item& item, void* record) {
    const std::int32_t channel =
        attr.fieldKind == FieldKind::Vector ? FindFirstChannel(item, attr) : FindChannel(item, attr.name);
    // An unbound reader fails every read without calling the host, which is what a missing channel needs.
    const CTqUser_ChannelRead unbound;
    const CTqUser_ChannelRead& reader = channel == kNoChannel ? unbound : channels;
    HostObject rawItem = item.RawInterface();

    switch (attr.fieldKind) {
        case FieldKind::Int:
        case FieldKind::Bool: {
            std::int32_t value = 0;
            attr.StoreInt(record, Succeeded(reader.ReadIntChannel(rawItem, channel, &value)) ? value : 0);
            break;
        }
        case FieldKind::Double:
        case FieldKind::Vector:
            attr.StoreDoubles(record, [&](std::uint32_t c) {
                double value = 0;
                return Succeeded(reader.ReadFloatChannel(rawItem, channel + c, &value)) ? value : 0;
            });
            break;
        case FieldKind::Text: attr.Text(record) = TextOrEmpty(reader.ReadTextChannel(rawItem, channel)); break;
        case FieldKind::Object: reader.ReadObjectChannel(rawItem, channel, attr.Handle(record)); break;
        case FieldKind::None: break;
    }
}

void BindChanModValue(const Attr& attr, const CTqUser_ChannelModSetup& setup, void* record) {
    const auto bind = [&](const std::string& name, CTqLocalizedObject& value) {
        ThrowIfFailed(attr.chanModFlags & kChanModFlag2 ? setup.ChannelValueWithFlag2(name.c_str(), value)
                                                        : setup.ChannelValue(name.c_str(), value));
    };
    switch (attr.chanModMode) {
        case ChanModMode::Time: ThrowIfFailed(setup.TimeValue(attr.ChanModHandle(record))); break;
        case ChanModMode::Flag4:
            ThrowIfFailed(setup.ChannelValueWithFlag4(attr.name.c_str(), attr.ChanModHandle(record)));
            break;
        case ChanModMode::Whole: bind(attr.name, attr.ChanModHandle(record)); break;
        case ChanModMode::PerChannel:
            for (std::size_t c = 0; const std::string& name : attr.ChannelNames()) {
                bind(name, attr.ChanModHandle(record, c++));
            }
            break;
    }
}

}  // namespace

ResultCode CTqAttributeDescription::DeclareChannels(HostObject addChannel) const {
    const CTqUser_AddChannel channel(addChannel);
    if (!channel.IsBound()) return ResultFailed;
    for (const Attr& attr : data_->attrs) {
        if (!attr.isChannel) continue;
        channel.DeclareChannel(attr.name.c_str(), attr.typeName.c_str());
        if (attr.componentLetters) channel.SetVectorKind(attr.componentLetters);
        if (attr.hints) channel.SetHintTable(attr.hints);
        DeclareDefault(attr, channel);
    }
    return ResultOk;
}

std::int32_t CTqAttributeDescription::AddEvalInputs(const CTqUser_Evaluation& evaluation, HostObject item) const {
    std::vector<std::uint32_t> indices;
    for (const Attr& attr : data_->attrs) {
        if (!attr.isEvalInput) continue;
        if (attr.isChannel) {
            for (const std::string& name : attr.ChannelNames()) {
                ThrowIfFailed(evaluation.RequestChannel(item, name.c_str(), attr.evalFlags, &indices.emplace_back()));
            }
        } else {
            ThrowIfFailed(evaluation.RequestTime(&indices.emplace_back()));
        }
    }
    return indices.empty() ? 0 : indices.front();
}

std::int32_t CTqAttributeDescription::AddEvalInputs(HostObject evaluation, HostObject item) const {
    return AddEvalInputs(CTqUser_Evaluation(evaluation), item);
}

void CTqAttributeDescription::ReadEvalInputs(const CTqUser_Attributes& attributes, std::int32_t first,
                                             void* record) const {
    // The host numbers the inputs in the order of their requests. Counting along leaves nothing for threads to share.
    std::uint32_t evalPosition = 0;
    for (const Attr& attr : data_->attrs) {
        const std::uint32_t inputs = EvalInputCount(attr);
        if (inputs > 0 && (attr.evalFlags & kRequestRead))
            ReadEvalInput(attr, attributes, first + evalPosition, record);
        evalPosition += inputs;
    }
}

void CTqAttributeDescription::ReadEvalInputs(HostObject attributes, std::int32_t first, void* record) const {
    ReadEvalInputs(CTqUser_Attributes(attributes), first, record);
}

void CTqAttributeDescription::ReadItemChannels(const CTqUser_ChannelRead& channels, const CTqUser_Item& item,
                                               void* record) const {
    for (const Attr& attr : data_->attrs) {
        if (attr.isChannel && attr.fieldKind != FieldKind::None) ReadItemChannel(attr, channels, item, record);
    }
}

void CTqAttributeDescription::ReadItemChannels(HostObject channels, HostObject item, void* record) const {
    ReadItemChannels(CTqUser_ChannelRead(channels), CTqUser_Item(item), record);
}

ResultCode CTqAttributeDescription::AddChanModInputs(HostObject setup) const {
    const CTqUser_ChannelModSetup inputs(setup);
    for (const Attr& attr : data_->attrs) {
        if (!attr.isChanMod) continue;
        if (attr.chanModMode == ChanModMode::Time) {
            ThrowIfFailed(inputs.AddTime());
        } else {
            for (const std::string& name : attr.ChannelNames()) {
                ThrowIfFailed(inputs.AddChannel(name.c_str(), attr.chanModFlags));
            }
        }
    }
    return ResultOk;
}

void CTqAttributeDescription::BindChanModValues(HostObject setup, void* record) const {
    const CTqUser_ChannelModSetup inputs(setup);
    for (const Attr& attr : data_->attrs) {
        if (attr.isChanMod) BindChanModValue(attr, inputs, record);
    }
}

ResultCode CTqAttributeDescription::ResolveChannelIndices(void* context, HostObject item, std::int32_t* indices) {
    const CTqUser_Item owner(item);
    const auto bindingService = FindService<ChannelBindingService>();
    if (!owner.IsBound() || !bindingService) {
        // The channels found for an earlier item would otherwise be read as this one's. Only the attributes read by
        // index ever have one.
        for (Attr& attr : data_->attrs) attr.channelIndex = kNoChannel;
        return ResultFailed;
    }

    constexpr std::uint32_t kBindFlags = 1;
    for (Attr& attr : data_->attrs) {
        if (!attr.readByIndex) continue;
        const std::int32_t channel = FindFirstChannel(owner, attr);
        attr.channelIndex = channel;
        if (channel == kNoChannel) continue;
        for (std::uint32_t c = 0; c < attr.ChannelCount(); ++c) {
            bindingService.BindChannel(context, item, channel + c, indices, kBindFlags);
        }
    }
    return ResultOk;
}

bool CTqAttributeDescription::AllIndicesUnset(const std::int32_t* indices) const {
    constexpr auto isUnset = [](std::int32_t entry) { return entry == -1; };
    return std::ranges::all_of(data_->attrs, [&](const Attr& attr) {
        const std::int32_t channel = attr.channelIndex;
        return channel == kNoChannel || std::ranges::all_of(std::span(indices + channel, attr.ChannelCount()), isUnset);
    });
}

void CTqAttributeDescription::ReadByChannelIndex(void* context, void* secondContext, void* output,
                                                 const void* input) const {
    const auto bindingService = FindService<ChannelBindingService>();
    for (const Attr& attr : data_->attrs) {
        if (!attr.readByIndex) continue;
        const std::int32_t channel = attr.channelIndex;
        // A null service answers with the fallback, which is what a missing channel needs.
        const ChannelBindingService reader = channel == kNoChannel ? ChannelBindingService() : bindingService;
        if (attr.fieldKind == FieldKind::Int || attr.fieldKind == FieldKind::Bool) {
            attr.StoreInt(output, reader.ReadIntAt(context, secondContext, channel, attr.LoadInt(input)));
        } else {
            attr.StoreDoubles(output, [&](std::uint32_t c) {
                return reader.ReadFloatAt(context, secondContext, channel + c, attr.LoadDouble(input, c));
            });
        }
    }
}
