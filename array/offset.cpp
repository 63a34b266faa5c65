// cmArrayOffset: rotates an array, so that the element at `offset` comes first.
#include "array/element.h"
#include "array/package.h"
#include "array/servers.h"

namespace Array::Offset {
namespace {

constexpr const char* kItemType = "cmArrayOffset";

constexpr Channel kArray = ArrayChannel("array", Usage::Input);
constexpr Channel kOffset = IntegerChannel("offset", Usage::Setting, 0);
constexpr Channel kOutput = ArrayChannel("output", Usage::Output);
constexpr Channel kChannels[] = {kArray, kOffset, kOutput};

// Reduces the offset to a starting index within the array, then copies from there to the end and
// from the beginning up to it.
class ModifierElement final : public CTqItemModifierElement {
public:
    explicit ModifierElement(const ChannelRequests& requests)
        : array_(requests.Read(kArray)), offset_(requests.Read(kOffset)), output_(requests.Write(kOutput)) {}

    void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& attributes) override {
        CTqUser_ValueArray output, input;
        if (!BeginArrayOutput(attributes, output_, output) || !attributes.ReadObject(array_, input)) return;

        const std::int32_t count = input.ElementCount();
        // An empty array has to leave here, because the remainder below would divide by zero.
        if (count <= 0) return;
        const std::int32_t remainder = attributes.IntOrZero(offset_) % count;
        // In C++ a remainder takes the sign of the dividend, so negative ones are shifted into
        // range. With 5 elements, an offset of 7 gives 2, and -1 gives 4, which puts the last
        // element first.
        const std::int32_t first = remainder < 0 ? remainder + count : remainder;
        // Offsets that are multiples of the count, 0 among them, need no rotation.
        if (first == 0) return CopyWhole(input, output);

        const ElementCopier copier(input, output);
        if (!copier.IsUsable()) return;
        // With 5 elements and `first` at 2, the two loops append 2, 3, 4 and then 0, 1.
        for (std::int32_t i = first; i < count; ++i) copier.Append(i);
        for (std::int32_t i = 0; i < first; ++i) copier.Append(i);
    }

private:
    const Attribute array_, offset_, output_;
};

using ModifierServer = ElementServer<ModifierElement, kItemType>;

struct Package final : ModifierPackage<kChannels> {
    static constexpr TagRecord TagTable[] = {kModifierTag, DrawTag(kOutput), kEndOfTags};
};

}  // namespace

void RegisterServers() {
    RegisterModifier<ModifierServer>("cmArrayOffset.mod");
    RegisterPackage<Package>(kItemType);
}

}  // namespace Array::Offset
