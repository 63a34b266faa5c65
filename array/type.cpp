// cmArrayType: the name of the type that an array holds, or the empty text.
#include "array/element.h"
#include "array/package.h"
#include "array/servers.h"
#include "sdk/base/text.h"

namespace Array::Type {
namespace {

constexpr const char* kItemType = "cmArrayType";

constexpr Channel kArray = ArrayChannel("array", Usage::Input);
constexpr Channel kType = TextChannel("type", Usage::Output);
constexpr Channel kChannels[] = {kArray, kType};

class ModifierElement final : public CTqItemModifierElement {
public:
    explicit ModifierElement(const ChannelRequests& requests)
        : array_(requests.Read(kArray)), type_(requests.Write(kType)) {}

    // There is no early return, so the type is written on every computation and a name from an
    // earlier input cannot linger in the output.
    void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& attributes) override {
        CTqUser_Value input;
        attributes.ReadObject(array_, input);
        attributes.WriteText(type_, TextOrEmpty(input.ContentTypeName()));
    }

private:
    const Attribute array_, type_;
};

using ModifierServer = ElementServer<ModifierElement, kItemType>;

struct Package final : ModifierPackage<kChannels> {
    static constexpr TagRecord TagTable[] = {kModifierTag, kEndOfTags};
};

}  // namespace

// The element server and the package share kItemType, so changing that constant changes both. The
// ".mod" name is a separate literal and has to be edited along with it.
void RegisterServers() {
    RegisterModifier<ModifierServer>("cmArrayType.mod");
    RegisterPackage<Package>(kItemType);
}

}  // namespace Array::Type
