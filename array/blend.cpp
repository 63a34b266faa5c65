// cmArrayBlend: `count` values that run from `inputA` to `inputB` along the `interpolation` curve.
#include <algorithm>

#include "array/element.h"
#include "array/package.h"
#include "array/servers.h"
#include "sdk/base/text.h"
#include "sdk/runtime/spawner.h"

namespace Array::Blend {
namespace {

// Fills an output array with steps between two values of any type that can be mixed. Compute
// empties the output, reads both ends, the count and the curve, and asks MixableEnds for copies of
// the ends in one shared type. AppendMixed then appends one mixed value for each amount that
// Amounts supplies. When there is no shared type, or mixing fails part way, WriteStepped fills the
// array by switching from A to B instead. An early return leaves the output empty, since it is
// cleared before the inputs are read.
constexpr const char* kItemType = "cmArrayBlend";

constexpr std::int32_t kFewestValues = 2;
constexpr HintTableEntry kCountHints[] = {{kFewestValues, "&min"}, kEndOfHints};

constexpr Channel kInputA = AnyValueChannel("inputA", Usage::Input);
constexpr Channel kInputB = AnyValueChannel("inputB", Usage::Input);
constexpr Channel kCount = IntegerChannel("count", Usage::Setting, 10, kCountHints);
constexpr Channel kInterpolation = GradientSetting("interpolation");
constexpr Channel kArray = ArrayChannel("array", Usage::Output);
constexpr Channel kChannels[] = {kInputA, kInputB, kCount, kInterpolation, kArray};

/// How far towards B each value lies.
class Amounts {
public:
    // The count must be at least 2, or the spacing divides by zero; Compute raises it beforehand.
    // With 5 values the spacing is 0.25, so a curve that changes nothing gives 0, 0.25, 0.5, 0.75
    // and 1.
    Amounts(std::int32_t count, const CTqUser_GradientFilter& curve)
        : count_(count), spacing_(1.0 / (count - 1)), curve_(curve) {}

    std::int32_t Count() const { return count_; }
    /// Deliberately a product with the spacing and not a quotient, although the last can then fall just short of 1.
    double At(std::int32_t i) const { return std::clamp(curve_.FilterValue(i * spacing_), 0.0, 1.0); }

private:
    std::int32_t count_;
    double spacing_;
    // Held by reference, so the curve has to outlive this object; Compute declares it first.
    const CTqUser_GradientFilter& curve_;
};

struct Ends {
    CTqUser_Value a, b;

    bool AreBound() const { return a.IsBound() && b.IsBound(); }
};

CTqUser_Value DuplicateValue(const CTqUser_Value& source) {
    return CopyValue(source, [&] {
        const char* type = source.ValueTypeName();
        return type ? NewValue(FindService<ValueService>(), type) : CTqUser_Value();
    });
}

bool CanMix(const CTqUser_Value& value) { return CTqUser_ValueMath(value).IsBound(); }

/// Copies of the inputs in one type that can be mixed: A's if possible, else B's. Not bound when there is none.
Ends MixableEnds(const Ends& inputs, const char* typeA, const char* typeB) {
    const auto& [a, b] = inputs;
    // With one type on both sides nothing needs converting, and testing A answers for B too.
    if (SameText(typeA, typeB)) return CanMix(a) ? Ends{DuplicateValue(a), DuplicateValue(b)} : Ends{};

    const auto service = FindService<ValueService>();
    Ends ends;
    if (CanMix(a)) {
        ends.b = Converter(service, typeB, typeA).Convert(b);
        if (ends.b.IsBound()) ends.a = DuplicateValue(a);
    }
    if (!ends.AreBound() && CanMix(b)) {
        // Drops whatever the first attempt left, so that a value in A's type cannot end up paired
        // with one in B's.
        ends = {};
        ends.a = Converter(service, typeA, typeB).Convert(a);
        if (ends.a.IsBound()) ends.b = DuplicateValue(b);
    }
    return ends;
}

/// False as soon as one value cannot be mixed.
bool AppendMixed(const Ends& ends, const Amounts& amounts, const CTqUser_ValueArray& output) {
    for (std::int32_t i = 0; i < amounts.Count(); ++i) {
        const double amount = amounts.At(i);
        // MixToward changes the value it is called on, so each step starts from a fresh copy of A
        // and does not build on the step before.
        const CTqUser_Value value = DuplicateValue(ends.a);
        if (Failed(CTqUser_ValueMath(value).MixToward(ends.b, amount))) return false;
        output.AppendValue(value);
    }
    return true;
}

/// What cannot be mixed steps from A to B halfway.
void WriteStepped(const Ends& ends, const Amounts& amounts, const CTqUser_ValueArray& output) {
    // Removes what AppendMixed may have appended before it failed, so that the stepped values do
    // not follow a partial blend.
    if (!Empty(output)) return;
    // An amount of exactly 0.5 takes B: the amounts 0, 0.25, 0.5, 0.75 and 1 give A, A, B, B, B.
    for (std::int32_t i = 0; i < amounts.Count(); ++i) output.AppendValue(amounts.At(i) < 0.5 ? ends.a : ends.b);
}

class ModifierElement final : public CTqItemModifierElement {
public:
    explicit ModifierElement(const ChannelRequests& requests)
        : inputA_(requests.Read(kInputA)),
          inputB_(requests.Read(kInputB)),
          count_(requests.Read(kCount)),
          interpolation_(requests.Read(kInterpolation)),
          array_(requests.Write(kArray)) {}

    void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& attributes) override {
        CTqUser_ValueArray output;
        if (!BeginArrayOutput(attributes, array_, output)) return;

        Ends inputs;
        attributes.ReadReferencedObject(inputA_, inputs.a);
        attributes.ReadReferencedObject(inputB_, inputs.b);
        if (!inputs.AreBound()) return;

        CTqUser_GradientFilter curve;
        attributes.ReadObject(interpolation_, curve);
        // A count of 1, 0 or less is raised to 2, which gives one value for each end and keeps the
        // spacing finite.
        const Amounts amounts(std::max(attributes.IntOrZero(count_), kFewestValues), curve);

        const char* typeA = inputs.a.ValueTypeName();
        const char* typeB = inputs.b.ValueTypeName();
        if (!typeA || !typeB) return;

        const Ends ends = MixableEnds(inputs, typeA, typeB);
        // The inputs go in unconverted here, so the array can receive values of two types.
        if (!ends.AreBound()) return WriteStepped(inputs, amounts, output);
        if (!AppendMixed(ends, amounts, output)) WriteStepped(ends, amounts, output);
    }

private:
    const Attribute inputA_, inputB_, count_, interpolation_, array_;
};

using ModifierServer = ElementServer<ModifierElement, kItemType>;

struct Instance final : GradientInstance {
    Instance() : GradientInstance(kInterpolation) {}
};

constexpr Spawner<Instance, CTqPackageInstanceThunks> kInstances("cmArrayBlend.inst");

struct Package final : SpawningPackage<kChannels, kInstances> {
    static constexpr TagRecord TagTable[] = {kModifierTag, DrawTag(kArray), kEndOfTags};
};

}  // namespace

void RegisterServers() {
    RegisterModifier<ModifierServer>("cmArrayBlend.mod");
    RegisterPackage<Package>(kItemType);
    kInstances.Register();
}

}  // namespace Array::Blend
