// cmArrayByIndex: refers to one element of an array. An index past the end takes the last.
#include <algorithm>

#include "array/element.h"
#include "array/package.h"
#include "array/servers.h"

namespace Array::ByIndex {
namespace {

// Looks up one element of the input array and points the reference output at it. Compute clears
// the old target before it reads anything, then checks index and count in turn. Each early return
// therefore leaves the output without a target.
constexpr const char* kItemType = "cmArrayByIndex";

constexpr Channel kArray = ArrayChannel("array", Usage::Input);
constexpr Channel kIndex = IntegerChannel("index", Usage::Input, 0, kNotNegative);
constexpr Channel kElement = AnyValueChannel("element", Usage::Output);
constexpr Channel kChannels[] = {kArray, kIndex, kElement};

class ModifierElement final : public CTqItemModifierElement {
public:
    explicit ModifierElement(const ChannelRequests& requests)
        : array_(requests.Read(kArray)), index_(requests.Read(kIndex)), element_(requests.Write(kElement)) {}

    void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& attributes) override {
        CTqUser_ValueReference output;
        if (Failed(attributes.BindObject(element_, output, CTqUser_Attributes::Access::Write))) return;
        // Without this, a failed read or a negative index would leave the reference on the element
        // of an earlier evaluation.
        if (output.HasTarget()) output.AssignTarget(nullptr);

        CTqUser_ValueArray input;
        if (!attributes.ReadObject(array_, input)) return;
        const std::int32_t index = attributes.IntOrZero(index_);
        // A negative index selects nothing; unlike one past the end, it is not moved to the
        // nearest element.
        if (index < 0) return;
        const std::int32_t count = input.ElementCount();
        if (count <= 0) return;

        // The count is at least 1 here, so the limit cannot be negative. With 3 elements, index 7
        // becomes 2.
        const CTqUser_Value element = input.ValueAt(std::min(index, count - 1));
        if (element.IsBound()) output.AssignTarget(element.RawInterface());
    }

private:
    const Attribute array_, index_, element_;
};

using ModifierServer = ElementServer<ModifierElement, kItemType>;

struct Package final : ModifierPackage<kChannels> {
    static constexpr TagRecord TagTable[] = {kModifierTag, kEndOfTags};
};

}  // namespace

void RegisterServers() {
    RegisterModifier<ModifierServer>("cmArrayByIndex.mod");
    RegisterPackage<Package>(kItemType);
}

}  // namespace Array::ByIndex
