// cmLocatorsToArray: the world matrices of all linked locators, or of one of them at every frame of a time range.
#include <utility>

#include "array/element.h"
#include "array/frames.h"
#include "array/links.h"
#include "array/package.h"
#include "array/servers.h"

namespace Array::LocatorsToArray {
namespace {

constexpr const char* kItemType = "cmLocatorsToArray";
constinit ItemTypeHolder itemType(kItemType);
constinit ItemTypeHolder locatorType("locator");

constexpr Channel kMode = IntegerChannel("mode", Usage::Setting, kMultiple, kModes);
constexpr Channel kIndex = IntegerChannel("index", Usage::Setting, 0, kNotNegative);
constexpr Channel kOutput = ArrayChannel("output", Usage::Output);
constexpr Channel kChannels[] = {kMode, kIndex, kStartTime, kEndTime, kOutput};

/// The mode counts locators here, and frames in cmParticlesToArray, so the two deliberately enable the opposite way.
constexpr Channel kDependents[] = {kIndex, kStartTime, kEndTime};
constexpr ChannelSwitch kSwitch = {itemType, kMode, kDependents, [](std::int32_t mode) { return mode == kSingle; }};

// Built in two steps: `From` stores the item and its ident, then the element's constructor fills
// in `worldMatrix`.
struct LocatorLink : Link {
    static constexpr const char* kGraph = "cmLocatorsToArray.graph";

    /// Takes every item: it is the schematic that admits only locators.
    static std::optional<LocatorLink> From(CTqUser_Item linked) { return LocatorLink{Link(std::move(linked))}; }

    Attribute worldMatrix = 0;
};

// Channels and linked matrices are requested once, in the constructor, and `Compute` reads them
// through the kept attributes. The list of links is therefore fixed for the element's life, and
// `IsStillValid` tells when it no longer matches the item.
class ModifierElement final : public CTqItemModifierElement {
public:
    explicit ModifierElement(const ChannelRequests& requests)
        : mode_(requests.Read(kMode)),
          index_(requests.Read(kIndex)),
          startTime_(requests.Read(kStartTime)),
          endTime_(requests.Read(kEndTime)),
          output_(requests.Write(kOutput)),
          links_(GatherLinks<LocatorLink>(requests.item)) {
        for (LocatorLink& link : links_) {
            // The matrix has to be requested while the item is still bound. After `Unbind`, the
            // attribute serves `Compute` and the ident serves `IsStillValid`.
            link.worldMatrix = requests.ReadWorldMatrix(link.item);
            link.item.Unbind();
        }
    }

    // Order matters as well as membership, because `index` picks a locator by its place in the
    // links. Swapping two links with different idents makes this false.
    bool IsStillValid(HostObject item) override { return LinksAreUnchanged(links_, item); }

    void Compute(CTqUser_Evaluation& evaluation, CTqUser_Attributes& attributes) override {
        CTqUser_ValueArray output;
        if (!BeginArrayOutput(attributes, output_, output) || links_.empty()) return;

        if (attributes.IntOrZero(mode_) != kSingle) {
            for (const LocatorLink& link : links_) {
                CTqUser_Value matrix;
                // A matrix that cannot be read is skipped without leaving a gap, so later ones
                // move down: if the second of three fails, the third locator's matrix is appended
                // second.
                if (attributes.ReadObject(link.worldMatrix, matrix)) output.AppendValue(matrix);
            }
            return;
        }

        const std::int32_t index = attributes.IntOrZero(index_);
        // This guards the unchecked `links_[index]` below. With three links, 0 to 2 are usable; an
        // index of 3 appends nothing and is not clamped to the last locator.
        if (index < 0 || index >= std::ssize(links_)) return;
        const Frames frames = Frames::Read(attributes, startTime_, endTime_, FindService<ValueService>());
        // Sampling moves the evaluation's time, so it comes last, after the mode, the index and
        // the time range have been read at the original time.
        frames.AppendSamples<CTqUser_Value>(evaluation, attributes, links_[index].worldMatrix, output);
    }

private:
    const Attribute mode_, index_, startTime_, endTime_, output_;
    std::vector<LocatorLink> links_;
};

using ModifierServer = ElementServer<ModifierElement, kItemType, LocatorLink::kGraph>;

struct Package final : SwitchedPackage<kChannels, kSwitch> {
    static constexpr TagRecord TagTable[] = {kModifierTag, GraphTag(LocatorLink::kGraph), DrawTag(kOutput), kEndOfTags};
};

// Two types are at work: `itemType` decides which items show the socket, and `locatorType` decides
// what may be linked to it.
struct Schematic final : LinkSchematic {
    static constexpr TagRecord TagTable[] = {{"server.username", "@SchemaGraphs@Locators@"}, kEndOfTags};

    Schematic() : LinkSchematic(itemType, LocatorLink::kGraph) {}
    bool Accepts(const CTqUser_Item& item) const override { return locatorType.Includes(item); }
};

}  // namespace

void RegisterServers() {
    RegisterModifier<ModifierServer>("cmLocatorsToArray.mod");
    RegisterPackage<Package>(kItemType);
    RegisterSchematic<Schematic>("cmLocatorsToArray.schema");
}

}  // namespace Array::LocatorsToArray
