// cmArrayFilter: keeps the elements whose index lies in a range.
#include "array/element.h"
#include "array/package.h"
#include "array/servers.h"

namespace Array::Filter {
namespace {

// Copies the elements at the selected indices into a new array, in their old order. Compute clears
// the output, reads the input and then takes one of two paths: a copy of the whole array when the
// range sets no limit, or a test and copy of each element.
constexpr const char* kItemType = "cmArrayFilter";

constexpr Channel kArray = ArrayChannel("array", Usage::Input);
constexpr Channel kRange = RangeSetting("range");
constexpr Channel kOutput = ArrayChannel("output", Usage::Output);
constexpr Channel kChannels[] = {kArray, kRange, kOutput};

class ModifierElement final : public CTqItemModifierElement {
public:
    explicit ModifierElement(const ChannelRequests& requests)
        : array_(requests.Read(kArray)), range_(requests.Read(kRange)), output_(requests.Write(kOutput)) {}

    void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& attributes) override {
        CTqUser_ValueArray output, input;
        if (!BeginArrayOutput(attributes, output_, output) || !attributes.ReadObject(array_, input)) return;

        const CTqUser_IntRange range = ReadRange(attributes, range_);
        // This path needs no element type name, so it also serves an input that the copier below
        // could not use.
        if (!range.IsBound()) return CopyWhole(input, output);

        const ElementCopier copier(input, output);
        if (!copier.IsUsable()) return;
        for (std::int32_t i = 0, count = input.ElementCount(); i < count; ++i) {
            // Kept elements close up: a range that holds 1 and 3 puts those elements at 0 and 1 of
            // the output.
            if (range.Contains(i)) copier.Append(i);
        }
    }

private:
    const Attribute array_, range_, output_;
};

using ModifierServer = ElementServer<ModifierElement, kItemType>;

struct Package final : ModifierPackage<kChannels> {
    static constexpr TagRecord TagTable[] = {kModifierTag, DrawTag(kOutput), kEndOfTags};
};

}  // namespace

void RegisterServers() {
    RegisterModifier<ModifierServer>("cmArrayFilter.mod");
    RegisterPackage<Package>(kItemType);
}

}  // namespace Array::Filter
