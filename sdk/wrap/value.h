/*
 * Gives typed access to the host's values, arrays, references, conversions, mixing, gradient
 * filters and integer ranges. A method passes its arguments through the held interface and returns
 * a result code, an answer with a fallback, or a new handle; arguments that are handles go over as
 * raw interfaces. An array hands out values, which can then be read, written, converted or mixed.
 * The methods are const because they leave the handle alone, though many of them change the host
 * object behind it.
 */
#pragma once

#include <string>

#include "sdk/abi/values.h"
#include "sdk/base/text.h"
#include "sdk/wrap/handle.h"

using CTqLoc_Value = ClientHandle<vt_ITqValue>;

class CTqUser_Value : public CTqLoc_Value {
public:
    using CTqLoc_Value::CTqLoc_Value;

    /// Unbound when the value cannot duplicate itself.
    CTqUser_Value Duplicate() const { return Held().Take<CTqUser_Value>(&vt_ITqValue::Duplicate); }
    // Takes any localized object, since only its raw interface is needed; whether the two kinds
    // fit is left to the host and shows in the result code.
    ResultCode CopyFrom(const CTqLocalizedObject& source) const {
        return Held().Call(&vt_ITqValue::CopyFrom, source.RawInterface());
    }

    // The 0 is what an unbound handle answers, so a 0 alone does not prove that the host reported
    // a type.
    std::int32_t ValueTypeCode() const { return Held().Ask(0, &vt_ITqValue::ValueTypeCode); }
    /// Both are null when the host names no type.
    const char* ValueTypeName() const { return Held().Get<const char*>(&vt_ITqValue::ValueTypeName); }
    const char* ContentTypeName() const { return Held().Get<const char*>(&vt_ITqValue::ContentTypeName); }

    ResultCode ReadInt(std::int32_t* value) const { return Held().Call(&vt_ITqValue::ReadInt, value); }
    ResultCode WriteInt(std::int32_t value) const { return Held().Call(&vt_ITqValue::WriteInt, value); }
    ResultCode ReadFloat(double* value) const { return Held().Call(&vt_ITqValue::ReadFloat, value); }
    ResultCode WriteFloat(double value) const { return Held().Call(&vt_ITqValue::WriteFloat, value); }
    // Fills a buffer that the caller owns. The overload below reaches this one through
    // `ReadGrowingText`.
    ResultCode ReadText(char* buffer, std::uint32_t length) const {
        return Held().Call(&vt_ITqValue::ReadText, buffer, length);
    }
    /// Reads the whole text, however long. A failure leaves `text` as it was.
    ResultCode ReadText(std::string& text) const {
        // The lambda's argument types pick the buffer overload, so this does not call itself.
        return ReadGrowingText(text, [this](char* buffer, std::uint32_t length) { return ReadText(buffer, length); });
    }
    ResultCode WriteText(const char* text) const { return Held().Call(&vt_ITqValue::WriteText, text); }
};

using CTqLoc_ValueArray = ClientHandle<vt_ITqValueArray>;

class CTqUser_ValueArray : public CTqLoc_ValueArray {
public:
    using CTqLoc_ValueArray::CTqLoc_ValueArray;

    /// Null when the array names no type.
    const char* ElementTypeName() const { return Held().Get<const char*>(&vt_ITqValueArray::ElementTypeName); }
    // An unbound array counts as empty, so a loop up to this count does not run.
    std::int32_t ElementCount() const { return Held().Ask(0, &vt_ITqValueArray::ElementCount); }
    // Goes through the same `Take` as `Duplicate`, so a failure shows as an unbound value and not
    // as a code.
    CTqUser_Value ValueAt(std::int32_t index) const {
        return Held().Take<CTqUser_Value>(&vt_ITqValueArray::ValueAt, index);
    }

    /// An unbound `value` fails and appends nothing.
    ResultCode AppendValue(const CTqLocalizedObject& value) const {
        // Tests the raw pointer here so that a null element is refused before the host is called.
        HostObject raw = value.RawInterface();
        return raw ? Held().Call(&vt_ITqValueArray::AppendValue, raw) : ResultFailed;
    }
    ResultCode AppendFloat(double value) const { return Held().Call(&vt_ITqValueArray::AppendFloat, value); }
    ResultCode AppendText(const char* text) const { return Held().Call(&vt_ITqValueArray::AppendText, text); }
    ResultCode WriteFloatAt(std::int32_t index, double value) const {
        return Held().Call(&vt_ITqValueArray::WriteFloatAt, index, value);
    }
    ResultCode RemoveAt(std::int32_t index) const { return Held().Call(&vt_ITqValueArray::RemoveAt, index); }
    ResultCode RemoveAll() const { return Held().Call(&vt_ITqValueArray::RemoveAll); }
};

using CTqLoc_ValueReference = ClientHandle<vt_ITqValueReference>;

class CTqUser_ValueReference : public CTqLoc_ValueReference {
public:
    using CTqLoc_ValueReference::CTqLoc_ValueReference;

    // Only ResultOk counts as yes: a plain no and a failed call both read as false.
    bool HasTarget() const { return Held().Call(&vt_ITqValueReference::HasTarget) == ResultOk; }
    ResultCode TargetObject(HostObject* target) const {
        return Held().Call(&vt_ITqValueReference::TargetObject, target);
    }
    ResultCode AssignTarget(HostObject target) const {
        return Held().Call(&vt_ITqValueReference::AssignTarget, target);
    }
};

using CTqLoc_ValueConversion = ClientHandle<vt_ITqValueConversion>;

class CTqUser_ValueConversion : public CTqLoc_ValueConversion {
public:
    using CTqLoc_ValueConversion::CTqLoc_ValueConversion;

    // The type names come from the caller and are not checked here against the two values. `to` is
    // const as a handle only: its object is the one that receives the result.
    ResultCode ConvertInto(const CTqUser_Value& from, const char* fromType, const CTqUser_Value& to,
                           const char* toType) const {
        return Held().Call(&vt_ITqValueConversion::ConvertInto, from.RawInterface(), fromType, to.RawInterface(),
                           toType);
    }
};

using CTqLoc_ValueMath = ClientHandle<vt_ITqValueMath>;

class CTqUser_ValueMath : public CTqLoc_ValueMath {
public:
    using CTqLoc_ValueMath::CTqLoc_ValueMath;

    ResultCode MixToward(const CTqUser_Value& other, double amount) const {
        return Held().Call(&vt_ITqValueMath::MixToward, other.RawInterface(), amount);
    }
};

using CTqLoc_GradientFilter = ClientHandle<vt_ITqGradientFilter>;

class CTqUser_GradientFilter : public CTqLoc_GradientFilter {
public:
    using CTqLoc_GradientFilter::CTqLoc_GradientFilter;

    /// An unbound filter passes its input through.
    double FilterValue(double input) const { return Held().Ask(input, &vt_ITqGradientFilter::FilterValue, input); }
};

using CTqLoc_IntRange = ClientHandle<vt_ITqIntRange>;

class CTqUser_IntRange : public CTqLoc_IntRange {
public:
    using CTqLoc_IntRange::CTqLoc_IntRange;

    ResultCode LowerBound(std::int32_t* bound) const { return Held().Call(&vt_ITqIntRange::LowerBound, bound); }
    ResultCode UpperBound(std::int32_t* bound) const { return Held().Call(&vt_ITqIntRange::UpperBound, bound); }
    // As with `HasTarget`, a failure reads as false, so it looks the same as a value outside the
    // range.
    bool Contains(std::int32_t value) const { return Held().Call(&vt_ITqIntRange::Contains, value) == ResultOk; }
};
