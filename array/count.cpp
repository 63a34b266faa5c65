// cmArrayCount: the number of elements of an array.
#include "array/element.h"
#include "array/package.h"
#include "array/servers.h"

namespace Array::Count {
namespace {

// Publishes the length of the input array as an integer. The element requests both channels when
// it is constructed, and Compute then does a single read and a single write.
constexpr const char* kItemType = "cmArrayCount";

constexpr Channel kArray = ArrayChannel("array", Usage::Input);
constexpr Channel kCount = IntegerChannel("count", Usage::Output, 0);
constexpr Channel kChannels[] = {kArray, kCount};

class ModifierElement final : public CTqItemModifierElement {
public:
    explicit ModifierElement(const ChannelRequests& requests)
        : array_(requests.Read(kArray)), count_(requests.Write(kCount)) {}

    void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& attributes) override {
        CTqUser_ValueArray input;
        // An empty array that can be read gives 0. When the read fails nothing is written, so a
        // missing array is not reported as a length of 0.
        if (attributes.ReadObject(array_, input)) attributes.WriteInt(count_, input.ElementCount());
    }

private:
    const Attribute array_, count_;
};

using ModifierServer = ElementServer<ModifierElement, kItemType>;

struct Package final : ModifierPackage<kChannels> {
    static constexpr TagRecord TagTable[] = {kModifierTag, kEndOfTags};
};

}  // namespace

void RegisterServers() {
    RegisterModifier<ModifierServer>("cmArrayCount.mod");
    RegisterPackage<Package>(kItemType);
}

}  // namespace Array::Count
