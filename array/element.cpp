/*
 * Holds the steps that the array elements share: requesting channels, clearing outputs, reading
 * ranges, converting and copying. Failures become an unbound handle or false, except that a
 * refused channel request throws.
 */
#include "array/element.h"

namespace Array {

Attribute ChannelRequests::Request(HostObject owner, const char* name, std::uint32_t flags) const {
    Attribute attribute = 0;
    ThrowIfFailed(evaluation.RequestChannel(owner, name, flags, &attribute));
    return attribute;
}

// An array that refuses RemoveAll still passes if it has no elements.
bool Empty(const CTqUser_ValueArray& array) { return Succeeded(array.RemoveAll()) || array.ElementCount() == 0; }

bool BeginArrayOutput(const CTqUser_Attributes& attributes, Attribute attribute, CTqUser_ValueArray& output) {
    return Succeeded(attributes.BindObject(attribute, output, CTqUser_Attributes::Access::Write)) && Empty(output);
}

CTqUser_IntRange ReadRange(const CTqUser_Attributes& attributes, Attribute attribute) {
    CTqUser_IntRange range;
    attributes.ReadObject(attribute, range);
    std::int32_t bound = 0;
    // One bound is enough to keep the range. The number read is not used; callers take an unbound
    // range to mean everything.
    if (Failed(range.LowerBound(&bound)) && Failed(range.UpperBound(&bound))) range.Unbind();
    return range;
}

CTqUser_Value Converter::Convert(const CTqUser_Value& value) const {
    if (!Exists() || !value.IsBound()) return {};
    CTqUser_Value converted = NewValue(service_, toType_);
    // Discards the new value, so a failed conversion cannot pass for a result.
    if (converted.IsBound() && Failed(conversion_.ConvertInto(value, fromType_, converted, toType_)))
        converted.Unbind();
    return converted;
}

void CopyWhole(const CTqLocalizedObject& input, const CTqUser_ValueArray& output) {
    if (input.IsBound()) CTqUser_Value(output).CopyFrom(input);
}

}  // namespace Array
