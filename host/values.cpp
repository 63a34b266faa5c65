/*
 * Implements the typed values that channels hold and that modules read and write. `kTypes` links
 * each type name to the class behind it, and `MakeValueOfType` makes values from it, also for
 * `Clone`. `Value` offers the table that all types share, and the classes add tables for what is
 * special to them, such as components, mixing or bounds. `Assign` is the common path for copies:
 * both `Clone` and `CopyFrom` go through it. `ValueService` makes values for the host and for
 * modules, and hands out conversions between types.
 */
#include "host/values.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <span>
#include <string_view>

#include "host/table.h"
#include "sdk/abi/services.h"
#include "sdk/abi/values.h"

namespace host {
namespace {

// Gives `Make` the form of a plain function, so that `kTypes` can hold a pointer to it. The name
// is passed on because one class can stand behind several types, as `Number` does for "float" and
// "mass".
template <class T>
ValuePtr MakeAs(Monitor& monitor, const std::string& type) {
    return monitor.Make<T>(type);
}

// Add new rows to `kTypes` at the end: one put in between would change the code of each type after
// it. "string" is the fifth row, so its code is 5.
struct ValueType {
    std::string_view name;
    ValuePtr (*make)(Monitor&, const std::string&);
};

/// A type's code is its place here, from 1.
constexpr ValueType kTypes[] = {
    {"float", MakeAs<Number>},       {"integer", MakeAs<Number>},     {"distance3", MakeAs<Vector>},
    {"float3", MakeAs<Vector>},      {"string", MakeAs<Text>},        {"+array", MakeAs<ArrayValue>},
    {"matrix3", MakeAs<Matrix>},     {"matrix4", MakeAs<Matrix>},     {"percent", MakeAs<Number>},
    {"mass", MakeAs<Number>},        {"time", MakeAs<Number>},        {"boolean", MakeAs<Number>},
    {"+generic", MakeAs<Reference>}, {"+intrange", MakeAs<IntRange>}, {"gradient", MakeAs<Gradient>},
};

const ValueType* FindType(std::string_view name) {
    for (const ValueType& type : kTypes) {
        if (type.name == name) return &type;
    }
    return nullptr;
}

std::string NumberText(double number) {
    // `printf` may write a NaN with or without a sign, depending on the platform, so the text is
    // fixed here.
    if (std::isnan(number)) return "nan";
    char text[32];
    // "%g" keeps six significant digits: 1234567 becomes "1.23457e+06".
    std::snprintf(text, sizeof text, "%g", number + 0.0);  // Adding zero turns -0 into 0.
    return text;
}

// `brackets` holds the opening and the closing sign. Without items, just these two are returned,
// such as "[]".
template <class Items, class Describe>
std::string Listed(const char* brackets, const Items& items, Describe describe) {
    std::string text;
    for (const auto& item : items) text += (text.empty() ? "" : ", ") + describe(item);
    return brackets[0] + text + brackets[1];
}

std::string Tuple(std::span<const double> numbers) { return Listed("()", numbers, NumberText); }

class Conversion : public Object {
public:
    Conversion(Monitor& monitor, std::pair<std::string, std::string> types)
        : Object(monitor), types_(std::move(types)) {
        static const auto table =
            MakeTable<vt_ITqValueConversion>([](auto& t) { HOST_SERVE(t, Conversion, ConvertInto); });
        Offer(table);
    }

    ResultCode ConvertInto(HostObject from, const char* fromType, HostObject to, const char* toType) {
        // The source has to be a `Number`, whichever of its type names it has. The target can be
        // any value that accepts a text or a float.
        auto* source = From<Number>(from);
        auto* target = From<Value>(to);
        if (!source || !target) return ResultInvalidArgument;
        if (source->Type() != fromType || target->Type() != toType || types_.first != fromType ||
            types_.second != toType) {
            // This is a complaint only: the conversion still goes ahead, by the actual type of the
            // target.
            Watcher().Complain("a conversion was used for other types than its own");
        }
        // A text target gets what `Describe` shows, so 0.1234567 arrives as "0.123457". A target
        // of type "integer" loses its fraction in `Number::WriteFloat`.
        return target->Type() == "string" ? target->WriteText(source->Describe().c_str())
                                          : target->WriteFloat(source->content);
    }

private:
    std::pair<std::string, std::string> types_;
};

}  // namespace

// Returns null for a name that is not in `kTypes`, so a caller with an arbitrary name has to
// check.
ValuePtr MakeValueOfType(Monitor& monitor, const std::string& type) {
    const ValueType* found = FindType(type);
    return found ? found->make(monitor, type) : nullptr;
}

ResultCode FillBuffer(const std::string& text, char* buffer, std::uint32_t length) {
    // The terminating zero needs a place too: 1023 characters fit into 1024 bytes, but 1024 do
    // not. The buffer is left untouched when the text does not fit.
    if (text.size() >= length) return ResultBufferTooShort;
    std::copy_n(text.c_str(), text.size() + 1, buffer);
    return ResultOk;
}

Value::Value(Monitor& monitor, std::string type) : Object(monitor), type_(std::move(type)) {
    static const auto table = MakeTable<vt_ITqValue>([](auto& t) {
        HOST_SERVE(t, Value, Duplicate);
        HOST_SERVE(t, Value, CopyFrom);
        HOST_SERVE(t, Value, ValueTypeCode);
        HOST_SERVE(t, Value, ValueTypeName);
        HOST_SERVE(t, Value, ContentTypeName);
        HOST_SERVE(t, Value, ReadInt);
        HOST_SERVE(t, Value, WriteInt);
        HOST_SERVE(t, Value, ReadFloat);
        HOST_SERVE(t, Value, WriteFloat);
        HOST_SERVE(t, Value, ReadText);
        HOST_SERVE(t, Value, WriteText);
    });
    Offer(table);
}

ValuePtr Value::Clone() const {
    // Making the copy by name gives it the same class as the original. This needs `type_` to be a
    // name in `kTypes`, as does `ValueTypeCode`.
    ValuePtr copy = MakeValueOfType(Watcher(), type_);
    copy->Assign(*this);
    return copy;
}

ResultCode Value::Duplicate(HostObject* copy) { return HandOut(Clone(), copy); }

ResultCode Value::CopyFrom(HostObject source) {
    const auto* other = From<Value>(source);
    // The type names must be equal, not just the classes: a "mass" is not copied from a "float",
    // though both are a `Number`. The check comes before `Assign`, so a refused source changes
    // nothing.
    return other && other->type_ == type_ && Assign(*other) ? ResultOk : ResultInvalidArgument;
}

// The place in the table counts from 0 and the codes from 1, so "float" gives 1.
std::int32_t Value::ValueTypeCode() { return static_cast<std::int32_t>(FindType(type_) - kTypes) + 1; }

ResultCode Value::ValueTypeName(const char** type) {
    *type = type_.c_str();
    return ResultOk;
}

Number::Number(Monitor& monitor, std::string type) : ValueOf(monitor, std::move(type)) {
    static const auto table = MakeTable<vt_ITqValueMath>([](auto& t) { HOST_SERVE(t, Number, MixToward); });
    // An "integer" does not offer the math table, so modules cannot mix integers through it.
    if (Type() != std::string_view("integer")) Offer(table);
}

std::string Number::Describe() const { return NumberText(content); }

ResultCode Number::ReadInt(std::int32_t* value) {
    // Written as a negation so that NaN, for which both comparisons are false, is refused as well.
    // What passes is cut towards zero: 2.9 is read as 2 and -2.9 as -2.
    if (!(content >= INT32_MIN && content <= INT32_MAX)) return ResultOutOfRange;
    *value = static_cast<std::int32_t>(content);
    return ResultOk;
}

ResultCode Number::ReadFloat(double* value) {
    *value = content;
    return ResultOk;
}

ResultCode Number::WriteFloat(double value) {
    // Keeps an "integer" whole although its content is a floating-point number: -2.7 is stored as
    // -2.
    content = Type() == std::string_view("integer") ? std::trunc(value) : value;
    return ResultOk;
}

ResultCode Number::MixToward(HostObject other, double amount) {
    const auto* goal = From<Number>(other);
    if (!goal || goal->Type() != Type()) return ResultInvalidArgument;
    // The amount 0 keeps the value and 1 gives the goal: from 2 towards 10, 0.25 gives 4. Amounts
    // outside 0 to 1 go beyond the two ends.
    content = std::lerp(content, goal->content, amount);
    return ResultOk;
}

ResultCode Text::ReadText(char* buffer, std::uint32_t length) { return FillBuffer(content, buffer, length); }

ResultCode Text::WriteText(const char* text) {
    content = text;
    return ResultOk;
}

// A vector can be used as an array of three floats and as a number to mix. Its size is fixed, so
// slots such as `AppendValue` and `RemoveAt` are left unserved, and calling one stops the run.
Vector::Vector(Monitor& monitor, std::string type) : ValueOf(monitor, std::move(type)) {
    static const auto components = MakeTable<vt_ITqValueArray>([](auto& t) {
        HOST_SERVE(t, Vector, ElementTypeName);
        HOST_SERVE(t, Vector, ElementCount);
        HOST_SERVE(t, Vector, ValueAt);
        HOST_SERVE(t, Vector, RemoveAll);
        HOST_SERVE(t, Vector, WriteFloatAt);
        HOST_SERVE(t, Vector, AppendFloat);
    });
    static const auto math = MakeTable<vt_ITqValueMath>([](auto& t) { HOST_SERVE(t, Vector, MixToward); });
    Offer(components);
    Offer(math);
}

std::string Vector::Describe() const { return Tuple(content); }

ResultCode Vector::ElementTypeName(const char** type) {
    *type = "float";
    return ResultOk;
}

ResultCode Vector::ValueAt(std::int32_t index, HostObject* value) {
    // The component is handed out as a new value. Writing to it does not change the vector, for
    // which `WriteFloatAt` is there.
    const auto component = Watcher().Make<Number>("float");
    // A wrong index makes `at` throw, which ends the run when a module made the call.
    // `WriteFloatAt` returns a code instead.
    component->content = content.at(index);
    return HandOut(component, value);
}

ResultCode Vector::WriteFloatAt(std::int32_t index, double value) {
    if (index < 0 || index > 2) return ResultOutOfRange;
    content[index] = value;
    return ResultOk;
}

ResultCode Vector::MixToward(HostObject other, double amount) {
    // The type names are not compared here, unlike in `Number`, so a "distance3" can be mixed
    // towards a "float3".
    const auto* goal = From<Vector>(other);
    if (!goal) return ResultInvalidArgument;
    for (std::size_t i = 0; i < 3; ++i) content[i] = std::lerp(content[i], goal->content[i], amount);
    return ResultOk;
}

Matrix::Matrix(Monitor& monitor, std::string type) : ValueOf(monitor, std::move(type)) {
    static const auto table = MakeTable<vt_ITqMatrix>([](auto& t) {
        HOST_SERVE(t, Matrix, Read4x4);
        HOST_SERVE(t, Matrix, Set3x3);
        HOST_SERVE(t, Matrix, Set4x4);
    });
    Offer(table);
    // The 16 elements are stored row after row, so these four are the diagonal, and a new matrix
    // is the identity.
    content[0] = content[5] = content[10] = content[15] = 1;
}

std::string Matrix::Describe() const {
    // Each row has four elements, of which the last is not shown.
    const auto row = [this](std::size_t index) { return Tuple(std::span(content).subspan(4 * index, 3)); };
    std::string block = row(0) + row(1) + row(2);
    if (Type() == "matrix3") return block;
    // A 3x3 block that reads as the identity is left out, so a translation by 5 in z becomes "at
    // (0, 0, 5)". The texts are compared, so a block that differs from the identity by less than
    // six digits show is left out too.
    return (block == "(1, 0, 0)(0, 1, 0)(0, 0, 1)" ? "" : block + " ") + "at " + row(3);
}

ResultCode Matrix::Read4x4(double* elements) {
    std::ranges::copy(content, elements);
    return ResultOk;
}

ResultCode Matrix::Set3x3(const double* elements) {
    // The nine elements come without gaps and are spread over rows of four: elements 3 to 5 go to
    // places 4 to 6. The fourth column and the fourth row keep what they had.
    for (std::size_t row = 0; row < 3; ++row) std::copy_n(elements + 3 * row, 3, &content[4 * row]);
    return ResultOk;
}

ResultCode Matrix::Set4x4(const double* elements) {
    // The caller must supply 16 elements, also for a "matrix3".
    std::copy_n(elements, content.size(), content.begin());
    return ResultOk;
}

ArrayValue::ArrayValue(Monitor& monitor, std::string type) : ValueOf(monitor, std::move(type)) {
    static const auto table = MakeTable<vt_ITqValueArray>([](auto& t) {
        HOST_SERVE(t, ArrayValue, ElementTypeName);
        HOST_SERVE(t, ArrayValue, ElementCount);
        HOST_SERVE(t, ArrayValue, AppendValue);
        HOST_SERVE(t, ArrayValue, AppendText);
        HOST_SERVE(t, ArrayValue, ValueAt);
        HOST_SERVE(t, ArrayValue, RemoveAll);
        HOST_SERVE(t, ArrayValue, RemoveAt);
    });
    Offer(table);
}

std::string ArrayValue::Describe() const {
    return Listed("[]", content, [](const ValuePtr& element) { return element->Describe(); });
}

bool ArrayValue::Assign(const Value& other) {
    if (!ValueOf::Assign(other)) return false;
    // The declared element type is not part of the content and has to be copied separately.
    if (const auto* array = dynamic_cast<const ArrayValue*>(&other)) elementType = array->elementType;
    // The content holds pointers. Without new copies, both arrays would share their elements, and
    // a write to one would show in the other.
    for (ValuePtr& element : content) element = element->Clone();
    return true;
}

ResultCode ArrayValue::ElementTypeName(const char** type) {
    // A declared type wins over the elements, so an empty array can report one too. Without it the
    // first element decides, and an empty array has no answer.
    if (!elementType.empty()) {
        *type = elementType.c_str();
        return ResultOk;
    }
    return content.empty() ? ResultNotFound : content.front()->ValueTypeName(type);
}

ResultCode ArrayValue::Append(ValuePtr element) {
    // A declared type binds even the first element, and breaking it draws a complaint.
    if (!elementType.empty() && elementType != element->Type()) {
        Watcher().Complain("a module appended to an array an element of another type than the one it reports");
        return ResultInvalidArgument;
    }
    // Without a declared type, the first element sets the type for the rest: after an "integer", a
    // "float" is refused, but without a complaint.
    if (!content.empty() && content.front()->Type() != element->Type()) return ResultInvalidArgument;
    content.push_back(std::move(element));
    return ResultOk;
}

ResultCode ArrayValue::AppendValue(HostObject value) {
    const auto* element = From<Value>(value);
    if (!element) Stop("a module appended something that is no value");
    // The array gets its own copy, so later changes to the caller's value do not reach it.
    return Append(element->Clone());
}

ResultCode ArrayValue::AppendText(const char* text) {
    auto element = Watcher().Make<Text>("string");
    element->content = text;
    return Append(std::move(element));
}

ResultCode ArrayValue::ValueAt(std::int32_t index, HostObject* value) {
    // The element itself is handed out, not a copy as in `Vector::ValueAt`, so what a module
    // writes to it changes the array.
    if (index >= 0 && index < ElementCount()) return HandOut(content[index], value);
    Watcher().Complain("a module asked for an element beyond an array's ends");
    return ResultOutOfRange;
}

ResultCode ArrayValue::RemoveAll() {
    // A declared element type stays, so the emptied array still reports it and still refuses other
    // types.
    content.clear();
    return ResultOk;
}

ResultCode ArrayValue::RemoveAt(std::int32_t index) {
    if (index < 0 || index >= ElementCount()) return ResultOutOfRange;
    // The elements behind it move down by one, so a caller that removes several by index should
    // start with the highest.
    content.erase(content.begin() + index);
    return ResultOk;
}

Reference::Reference(Monitor& monitor, std::string type) : ValueOf(monitor, std::move(type)) {
    static const auto table = MakeTable<vt_ITqValueReference>([](auto& t) {
        HOST_SERVE(t, Reference, HasTarget);
        HOST_SERVE(t, Reference, TargetObject);
        HOST_SERVE(t, Reference, AssignTarget);
    });
    Offer(table);
}

std::string Reference::Describe() const {
    if (!content) return "nothing";
    // The target can be any host object, and one that is not a value has no text of its own to
    // show.
    const auto* value = dynamic_cast<const Value*>(content.get());
    return value ? value->Describe() : "an object";
}

ResultCode Reference::AssignTarget(HostObject target) {
    auto* object = From<Object>(target);
    // The reference shares ownership, so the target lives at least as long as it is referred to. A
    // target that is not recognised as a host object empties the reference, which also counts as
    // success.
    content = object ? object->shared_from_this() : nullptr;
    return ResultOk;
}

IntRange::IntRange(Monitor& monitor, std::string type) : ValueOf(monitor, std::move(type)) {
    static const auto table = MakeTable<vt_ITqIntRange>([](auto& t) {
        HOST_SERVE(t, IntRange, LowerBound);
        HOST_SERVE(t, IntRange, UpperBound);
        HOST_SERVE(t, IntRange, Contains);
    });
    Offer(table);
}

// A range without numbers is shown as "...", the one text that `WriteText` accepts. A text such as
// "{0, 2}" cannot be read back.
std::string IntRange::Describe() const { return content.empty() ? "..." : Listed("{}", content, NumberText); }

ResultCode IntRange::WriteText(const char* text) {
    if (text != std::string_view("...")) return ResultInvalidArgument;
    content.clear();
    return ResultOk;
}

ResultCode IntRange::LowerBound(std::int32_t* bound) {
    // An empty range has no bounds to report. Otherwise they are the first and the last number of
    // the content, which relies on ascending order.
    if (content.empty()) return ResultNotFound;
    *bound = *content.begin();
    return ResultOk;
}

ResultCode IntRange::UpperBound(std::int32_t* bound) {
    if (content.empty()) return ResultNotFound;
    *bound = *content.rbegin();
    return ResultOk;
}

Gradient::Gradient(Monitor& monitor, std::string type) : ValueOf(monitor, std::move(type)) {
    static const auto table = MakeTable<vt_ITqGradientFilter>([](auto& t) { HOST_SERVE(t, Gradient, FilterValue); });
    Offer(table);
}

std::string Gradient::Describe() const {
    return Listed("<>", content, [](const auto& key) { return NumberText(key.first) + ": " + NumberText(key.second); });
}

double Gradient::FilterValue(double input) {
    // Must come first: without keys, the search below would return the end, which equals the
    // beginning and must not be read.
    if (content.empty()) return 0;
    // Finds the first key beyond the input, so the keys have to be in ascending order. An input
    // exactly on a key falls into the stretch that starts there and gives that key's value.
    const auto next = std::ranges::find_if(content, [=](const auto& key) { return key.first > input; });
    // Inputs before the first key get its value, and those at or after the last key get the last
    // value.
    if (next == content.begin()) return next->second;
    if (next == content.end()) return content.back().second;
    const auto& [from, value] = next[-1];
    // With the keys 0: 0 and 1: 10, the input 0.25 gives 2.5. The divisor is above zero even when
    // two keys share a position, because `from` is at most the input and the next key lies beyond
    // it.
    return std::lerp(value, next->second, (input - from) / (next->first - from));
}

ValueService::ValueService(Monitor& monitor) : Object(monitor) {
    static const auto table = MakeTable<vt_ITqValueService>([](auto& t) {
        HOST_SERVE(t, ValueService, MakeValue);
        HOST_SERVE(t, ValueService, FramesToSeconds);
        HOST_SERVE(t, ValueService, ConversionFor);
    });
    Offer(table);
}

ValuePtr ValueService::Ints(const std::vector<std::int32_t>& values) {
    std::vector<ValuePtr> elements(values.size());
    std::ranges::transform(values, elements.begin(), [this](std::int32_t value) { return Int(value); });
    return Array(std::move(elements));
}

ValuePtr ValueService::ArrayOf(std::string elementType) {
    auto array = Watcher().Make<ArrayValue>("+array");
    // Declared before there are elements, so that even an empty array can tell its type, and
    // `Append` refuses others from the start.
    array->elementType = std::move(elementType);
    return array;
}

ValuePtr ValueService::Floats(const std::vector<double>& values) {
    std::vector<ValuePtr> elements(values.size());
    std::ranges::transform(values, elements.begin(), [this](double value) { return Float(value); });
    return Array(std::move(elements));
}

ResultCode ValueService::ConversionFor(const char* fromType, const char* toType, HostObject* conversion) {
    // The direction counts: an entry from "float" to "string" does not provide the way back. The
    // conversion gets its own copy of the pair and does not depend on `conversions` afterwards.
    const auto found = conversions.find({fromType, toType});
    return found == conversions.end() ? ResultNotFound : HandOut(Watcher().Make<Conversion>(*found), conversion);
}

}  // namespace host
