// cmArrayMerge: joins two arrays into one, or groups them as an array of two arrays.
#include <optional>

#include "array/element.h"
#include "array/package.h"
#include "array/servers.h"
#include "sdk/base/text.h"

namespace Array::Merge {
namespace {

constexpr const char* kItemType = "cmArrayMerge";

/// Any value but `kJoin` groups.
enum Mode : std::int32_t { kJoin, kGroup };
constexpr HintTableEntry kModes[] = {{kJoin, "join"}, {kGroup, "group"}, kEndOfHints};

constexpr Channel kArrayA = ArrayChannel("arrayA", Usage::Input);
constexpr Channel kArrayB = ArrayChannel("arrayB", Usage::Input);
constexpr Channel kMode = IntegerChannel("mode", Usage::Setting, kGroup, kModes);
constexpr Channel kOutput = ArrayChannel("output", Usage::Output);
constexpr Channel kChannels[] = {kArrayA, kArrayB, kMode, kOutput};

/// Appends all of `source` or none of it. The elements get the output's type if it has one, else `type`, and keep
/// their own if that is null too.
bool AppendConverted(const CTqUser_ValueArray& source, const CTqUser_ValueArray& output, const char* type) {
    const char* sourceType = source.ElementTypeName();
    if (!sourceType || !output.IsBound()) return false;
    const char* outputType = output.ElementTypeName();
    // A requested type that differs from the one the output already has is refused before anything
    // is appended.
    if (outputType && type && !SameText(outputType, type)) return false;
    if (!type) type = outputType ? outputType : sourceType;

    std::optional<Converter> converter;
    // A converter is made only when the types differ. If the host has no such conversion, the
    // output is still untouched at this point, so nothing needs undoing.
    if (!SameText(sourceType, type) && !converter.emplace(FindService<ValueService>(), sourceType, type).Exists())
        return false;

    // Kept to check the result and to know how far to roll back.
    const std::int32_t before = output.ElementCount();
    const std::int32_t count = source.ElementCount();
    for (std::int32_t i = 0; i < count; ++i) {
        const CTqUser_Value element = source.ValueAt(i);
        if (Failed(converter ? output.AppendValue(converter->Convert(element)) : output.AppendValue(element))) break;
    }

    const std::int32_t after = output.ElementCount();
    // Success is judged by how far the output grew, not by the loop's end. With 2 elements before
    // and 3 in the source, 5 must be there now. The sum is taken in 64 bits so that two large
    // counts cannot overflow.
    if (after == std::int64_t{before} + count) return true;
    if (before == 0) {
        output.RemoveAll();
    } else {
        // Removes from the end, so the earlier elements keep their indexes. With 2 before and 4
        // now, indexes 3 and then 2 go, leaving the original two.
        for (std::int32_t end = after; end > before; --end) output.RemoveAt(end - 1);
    }
    return false;
}

/// Joins in A's type if the host can, else in B's. With no conversion either way, B is deliberately dropped.
void Join(const CTqUser_ValueArray& a, const CTqUser_ValueArray& b, const CTqUser_ValueArray& output) {
    const bool hasA = a.ElementCount() > 0;
    const bool hasB = b.ElementCount() > 0;
    if (!hasA || !hasB) {
        // With a single non-empty side there is nothing to reconcile, so the null type lets its
        // elements keep their own type unless the output already has one.
        if (hasA || hasB) AppendConverted(hasA ? a : b, output, nullptr);
        return;
    }

    const char* typeA = a.ElementTypeName();
    const char* typeB = b.ElementTypeName();
    const auto joinAs = [&](const char* type) {
        // B is tried only once A is wholly in. If B then fails, `AppendConverted` takes back B's
        // elements alone, and A's stay in the output.
        return AppendConverted(a, output, type) && AppendConverted(b, output, type);
    };
    if (SameText(typeA, typeB)) {
        joinAs(typeA);
        return;
    }

    const auto service = FindService<ValueService>();
    // The converter's arguments run from source to target, so this one asks whether B's elements
    // can become A's type.
    const bool convertsToA = typeA && typeB && Converter(service, typeB, typeA).Exists();
    const bool convertsToB = typeA && typeB && Converter(service, typeA, typeB).Exists();
    if (!convertsToA && !convertsToB) {
        AppendConverted(a, output, typeA);
        return;
    }
    // B's type is tried next only if the output is still empty. If A went in and B failed, A alone
    // is kept as the result, since its elements are already there in A's type.
    if (convertsToA && (joinAs(typeA) || !Empty(output))) return;
    // A failure here may leave A's elements converted to B's type without B's beside them, so the
    // output is emptied instead of keeping that half.
    if (convertsToB && !joinAs(typeB)) output.RemoveAll();
}

class ModifierElement final : public CTqItemModifierElement {
public:
    explicit ModifierElement(const ChannelRequests& requests)
        : arrayA_(requests.Read(kArrayA)),
          arrayB_(requests.Read(kArrayB)),
          mode_(requests.Read(kMode)),
          output_(requests.Write(kOutput)) {}

    void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& attributes) override {
        CTqUser_ValueArray output;
        if (!BeginArrayOutput(attributes, output_, output)) return;

        CTqUser_Value a, b;
        attributes.ReadObject(arrayA_, a);
        attributes.ReadObject(arrayB_, b);
        // The results of the two reads are not tested; whether the handles are bound tells the
        // same story. One bound input is enough to go on.
        if (!a.IsBound() && !b.IsBound()) return;

        if (attributes.IntOrZero(mode_) != kJoin) {
            // The arrays themselves are appended as elements, A first, and no conversion between
            // their types is attempted.
            output.AppendValue(a);
            output.AppendValue(b);
            return;
        }
        const CTqUser_ValueArray elementsOfA(a), elementsOfB(b);
        Join(elementsOfA, elementsOfB, output);
    }

private:
    const Attribute arrayA_, arrayB_, mode_, output_;
};

using ModifierServer = ElementServer<ModifierElement, kItemType>;

struct Package final : ModifierPackage<kChannels> {
    static constexpr TagRecord TagTable[] = {kModifierTag, DrawTag(kOutput), kEndOfTags};
};

}  // namespace

void RegisterServers() {
    RegisterModifier<ModifierServer>("cmArrayMerge.mod");
    RegisterPackage<Package>(kItemType);
}

}  // namespace Array::Merge
