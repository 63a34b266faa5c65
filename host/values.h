// Typed values. Each class has the host's own view of itself first, and then the methods that modules call.
#pragma once

#include <array>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "host/object.h"

namespace host {

class Value;
using ValuePtr = std::shared_ptr<Value>;
using Triple = std::array<double, 3>;

class Value : public Object {
public:
    Value(Monitor& monitor, std::string type);

    const std::string& Type() const { return type_; }
    /// For people and tests: 1.5, "text", (1, 2, 3), [1, 2].
    virtual std::string Describe() const = 0;
    ValuePtr Clone() const;
    /// False when the other is of another class.
    virtual bool Assign(const Value& other) = 0;

    ResultCode Duplicate(HostObject* copy);
    ResultCode CopyFrom(HostObject source);
    std::int32_t ValueTypeCode();
    ResultCode ValueTypeName(const char** type);
    virtual ResultCode ContentTypeName(const char** /*type*/) { return ResultNotImplemented; }
    virtual ResultCode ReadInt(std::int32_t* /*value*/) { return ResultNotImplemented; }
    virtual ResultCode WriteInt(std::int32_t /*value*/) { return ResultNotImplemented; }
    virtual ResultCode ReadFloat(double* /*value*/) { return ResultNotImplemented; }
    virtual ResultCode WriteFloat(double /*value*/) { return ResultNotImplemented; }
    virtual ResultCode ReadText(char* /*buffer*/, std::uint32_t /*length*/) { return ResultNotImplemented; }
    virtual ResultCode WriteText(const char* /*text*/) { return ResultNotImplemented; }

private:
    std::string type_;
};

/// A value whose whole state is one `Content`.
template <class Content>
class ValueOf : public Value {
public:
    using Value::Value;

    bool Assign(const Value& other) override {
        const auto* same = dynamic_cast<const ValueOf*>(&other);
        if (same) content = same->content;
        return same != nullptr;
    }

    Content content{};
};

/// An "integer" drops the fraction of what is written to it, and cannot be mixed.
class Number : public ValueOf<double> {
public:
    Number(Monitor& monitor, std::string type);
    std::string Describe() const override;

    ResultCode ReadInt(std::int32_t* value) override;
    ResultCode WriteInt(std::int32_t value) override { return WriteFloat(value); }
    ResultCode ReadFloat(double* value) override;
    ResultCode WriteFloat(double value) override;
    ResultCode MixToward(HostObject other, double amount);
};

class Text : public ValueOf<std::string> {
public:
    using ValueOf::ValueOf;
    std::string Describe() const override { return '"' + content + '"'; }

    ResultCode ReadText(char* buffer, std::uint32_t length) override;
    ResultCode WriteText(const char* text) override;
};

class Vector : public ValueOf<Triple> {
public:
    Vector(Monitor& monitor, std::string type);
    std::string Describe() const override;

    ResultCode ElementTypeName(const char** type);
    std::int32_t ElementCount() { return 3; }
    ResultCode ValueAt(std::int32_t index, HostObject* value);
    ResultCode RemoveAll() { return ResultNotImplemented; }
    ResultCode WriteFloatAt(std::int32_t index, double value);
    /// Fills the components in turn.
    ResultCode AppendFloat(double value) { return WriteFloatAt(appended_++, value); }
    ResultCode MixToward(HostObject other, double amount);

private:
    std::int32_t appended_ = 0;
};

/// A "matrix4", or a "matrix3" in the upper left block of one.
class Matrix : public ValueOf<std::array<double, 16>> {
public:
    Matrix(Monitor& monitor, std::string type);
    std::string Describe() const override;

    ResultCode Read4x4(double* elements);
    ResultCode Set3x3(const double* elements);
    ResultCode Set4x4(const double* elements);
};

/// Copies what is appended. It has the type of its first element, and takes no other. When its element type is set,
/// it reports that type even while it is empty, and an element of another type is a breach: the module was told.
class ArrayValue : public ValueOf<std::vector<ValuePtr>> {
public:
    ArrayValue(Monitor& monitor, std::string type);
    std::string Describe() const override;
    bool Assign(const Value& other) override;

    std::string elementType;

    ResultCode ContentTypeName(const char** type) override { return ElementTypeName(type); }
    ResultCode ElementTypeName(const char** type);
    std::int32_t ElementCount() { return static_cast<std::int32_t>(content.size()); }
    ResultCode AppendValue(HostObject value);
    ResultCode AppendText(const char* text);
    ResultCode ValueAt(std::int32_t index, HostObject* value);
    ResultCode RemoveAll();
    ResultCode RemoveAt(std::int32_t index);

private:
    ResultCode Append(ValuePtr element);
};

/// What a "+generic" channel holds.
class Reference : public ValueOf<std::shared_ptr<Object>> {
public:
    Reference(Monitor& monitor, std::string type);
    std::string Describe() const override;

    ResultCode HasTarget() { return YesOrNo(content != nullptr); }
    ResultCode TargetObject(HostObject* target) { return HandOut(content, target); }
    ResultCode AssignTarget(HostObject target);
};

/// A set of integers. The empty one, written "...", has no bounds.
class IntRange : public ValueOf<std::set<std::int32_t>> {
public:
    IntRange(Monitor& monitor, std::string type);
    std::string Describe() const override;

    ResultCode WriteText(const char* text) override;
    ResultCode LowerBound(std::int32_t* bound);
    ResultCode UpperBound(std::int32_t* bound);
    ResultCode Contains(std::int32_t value) { return YesOrNo(content.contains(value)); }
};

/// Straight lines through its keys, which come in ascending order. Without keys it is 0 everywhere.
class Gradient : public ValueOf<std::vector<std::pair<double, double>>> {
public:
    Gradient(Monitor& monitor, std::string type);
    std::string Describe() const override;

    double FilterValue(double input);
};

/// A new value of the named type, or null for a name that the host does not know.
ValuePtr MakeValueOfType(Monitor& monitor, const std::string& type);

/// Hands out a text as the host does for `ReadText` and its like.
ResultCode FillBuffer(const std::string& text, char* buffer, std::uint32_t length);

class ValueService : public Object {
public:
    explicit ValueService(Monitor& monitor);

    ValuePtr Int(std::int32_t value) { return With<Number>("integer", value); }
    ValuePtr Float(double value) { return With<Number>("float", value); }
    ValuePtr String(std::string text) { return With<Text>("string", std::move(text)); }
    ValuePtr Point(Triple point) { return With<Vector>("distance3", point); }
    ValuePtr Matrix4(const std::array<double, 16>& elements) { return With<Matrix>("matrix4", elements); }
    ValuePtr Translation(Triple by) { return Matrix4({1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, by[0], by[1], by[2], 1}); }
    ValuePtr Array(std::vector<ValuePtr> elements) { return With<ArrayValue>("+array", std::move(elements)); }
    /// An empty array that holds only elements of one type, and says so.
    ValuePtr ArrayOf(std::string elementType);
    ValuePtr Ints(const std::vector<std::int32_t>& values);
    ValuePtr Floats(const std::vector<double>& values);
    ValuePtr ReferenceTo(std::shared_ptr<Object> target) { return With<Reference>("+generic", std::move(target)); }
    ValuePtr Range(std::set<std::int32_t> members) { return With<IntRange>("+intrange", std::move(members)); }
    ValuePtr Keys(std::vector<std::pair<double, double>> keys) { return With<Gradient>("gradient", std::move(keys)); }

    double frameLength = 1.0 / 24;
    /// The pairs of types (from, to) for which there is a conversion. Numbers convert to numbers and to texts.
    std::set<std::pair<std::string, std::string>> conversions = {{"integer", "float"}};

    ResultCode MakeValue(const char* type, HostObject* value) {
        return HandOut(MakeValueOfType(Watcher(), type), value);
    }
    double FramesToSeconds(double frames) { return frames * frameLength; }
    ResultCode ConversionFor(const char* fromType, const char* toType, HostObject* conversion);

private:
    template <class T, class Content>
    ValuePtr With(const char* type, Content content) {
        auto value = Watcher().Make<T>(type);
        value->content = std::move(content);
        return value;
    }
};

}  // namespace host
