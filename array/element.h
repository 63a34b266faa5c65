// What the modifiers' elements share. `Compute` deliberately reports nothing: what cannot be read or made leaves the
// output empty or shorter.
#pragma once

#include <memory>

#include "array/channel.h"
#include "sdk/runtime/module.h"
#include "sdk/runtime/services.h"
#include "sdk/servers/item_modifier.h"
#include "sdk/wrap/scene_services.h"

namespace Array {

/// The index under which an evaluation knows a requested channel.
using Attribute = std::uint32_t;

/// What an element is constructed from. A request that the host refuses throws the host's code.
///
/// Elements make their requests in member initialisers, so the order of their members is the order that the host sees.
struct ChannelRequests {
    CTqUser_Evaluation& evaluation;
    HostObject item;

    Attribute Read(const Channel& channel) const { return Request(item, channel.name, kRequestRead); }
    Attribute Write(const Channel& channel) const { return Request(item, channel.name, kRequestWrite); }
    Attribute ReadWorldMatrix(const CTqUser_Item& locator) const {
        return Request(locator.RawInterface(), "worldMatrix", kRequestRead);
    }

private:
    Attribute Request(HostObject owner, const char* name, std::uint32_t flags) const;
};

inline constexpr const char* kNoGraph = nullptr;

/// Makes an `Element` for each item of one type. `Graph` names the item graph whose links the element follows.
template <class Element, const auto& ItemType, const auto& Graph = kNoGraph>
class ElementServer final : public CTqItemModifierServer {
public:
    const char* TargetItemType() const override { return ItemType; }
    const char* LinkGraphNames() const override { return Graph; }

    std::unique_ptr<CTqItemModifierElement> CreateElement(CTqUser_Evaluation& evaluation, HostObject item) override {
        return std::make_unique<Element>(ChannelRequests{evaluation, item});
    }
};

template <class Server>
void RegisterModifier(const char* name) {
    RegisterServer(name, MakePolymorph<Server, CTqEvalModifierThunks, CTqTagDescriptionThunks>());
}

/// False when elements remain, to which nothing should then be added.
bool Empty(const CTqUser_ValueArray& array);

/// Obtains the output and empties it, before any input is read. False when there is nothing to write to.
bool BeginArrayOutput(const CTqUser_Attributes& attributes, Attribute attribute, CTqUser_ValueArray& output);

/// Unbound when there is no range or it has no bound, which both select everything.
CTqUser_IntRange ReadRange(const CTqUser_Attributes& attributes, Attribute attribute);

/// Unbound when the host makes no value.
template <class Handle = CTqUser_Value>
Handle NewValue(const ValueService& service, const char* type) {
    Handle value;
    MakeValueInto(service, value, type);
    return value;
}

/// A separate copy, or an unbound handle. A value that cannot duplicate itself is copied into what `makeBlank` gives.
template <class MakeBlank>
CTqUser_Value CopyValue(const CTqUser_Value& source, MakeBlank makeBlank) {
    CTqUser_Value copy = source.Duplicate();
    if (copy.IsBound() || !source.IsBound()) return copy;
    copy = makeBlank();
    if (Failed(copy.CopyFrom(source))) copy.Unbind();
    return copy;
}

/// Converts values of one type into new values of another.
class Converter {
public:
    /// The names must outlive the converter.
    Converter(ValueService service, const char* fromType, const char* toType)
        : service_(service),
          fromType_(fromType),
          toType_(toType),
          conversion_(service.ConversionFor(fromType, toType)) {}

    bool Exists() const { return conversion_.IsBound(); }
    /// Unbound on any failure.
    CTqUser_Value Convert(const CTqUser_Value& value) const;

private:
    ValueService service_;
    const char* fromType_;
    const char* toType_;
    CTqUser_ValueConversion conversion_;
};

/// Copies chosen elements of one array to the end of another.
class ElementCopier {
public:
    ElementCopier(const CTqUser_ValueArray& input, const CTqUser_ValueArray& output)
        : input_(input), output_(output), type_(input.ElementTypeName()), service_(FindService<ValueService>()) {}

    /// False when the input does not name its element type.
    bool IsUsable() const { return type_ != nullptr; }

    /// An element that cannot be fetched or copied is left out.
    void Append(std::int32_t index) const {
        output_.AppendValue(CopyValue(input_.ValueAt(index), [this] { return NewValue(service_, type_); }));
    }

private:
    const CTqUser_ValueArray& input_;
    const CTqUser_ValueArray& output_;
    const char* type_;
    ValueService service_;
};

/// Makes the output a copy of a whole array, in one call.
void CopyWhole(const CTqLocalizedObject& input, const CTqUser_ValueArray& output);

}  // namespace Array
