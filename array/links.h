// Items linked to a modifier's item: how an element gathers them, and how the schematic view lets artists link them.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "array/item_type.h"
#include "sdk/impl/schematic_connection.h"
#include "sdk/runtime/module.h"
#include "sdk/wrap/item.h"

namespace Array {

/// The base of what an element keeps for each linked item.
struct Link {
    explicit Link(CTqUser_Item linked);

    /// The element lets go of it once it has requested the item's channels.
    CTqUser_Item item;
    /// Empty when the host gives none.
    std::string ident;
};

/// The usable items linked to `item`, in link order. `Record` derives from `Link`, names its graph in `kGraph`, and
/// has a `From` that makes the record for a linked item or turns the item down.
template <class Record>
std::vector<Record> GatherLinks(HostObject item) {
    const CTqUser_Item owner(item);
    const CTqUser_ItemGraph graph = owner.OwningScene().FindGraph(Record::kGraph);
    const std::uint32_t count = graph.LinkCount(owner.RawInterface());

    std::vector<Record> links;
    for (std::uint32_t i = 0; i < count; ++i) {
        CTqUser_Item linked;
        if (Failed(graph.LinkAt(owner.RawInterface(), i, linked))) continue;
        if (std::optional<Record> link = Record::From(std::move(linked))) links.push_back(std::move(*link));
    }
    return links;
}

/// Whether the same items are still linked, in the same order.
template <class Record>
bool LinksAreUnchanged(const std::vector<Record>& kept, HostObject item) {
    return std::ranges::equal(kept, GatherLinks<Record>(item), {}, &Link::ident, &Link::ident);
}

/// Gives the items of one type a socket in the schematic view, for the items that `Accepts` admits.
class LinkSchematic : public CTqImpl_SchematicConnection {
public:
    LinkSchematic(ItemTypeHolder& itemType, const char* graph) : itemType_(itemType), graph_(graph) {}

    ResultCode GetItemLinkFlags(HostObject item, std::uint32_t* flags) override;
    ResultCode AcceptsLinkFrom(HostObject item) override;
    ResultCode ReportLinkGraph(const char** graph) override;

private:
    virtual bool Accepts(const CTqUser_Item& item) const = 0;

    ItemTypeHolder& itemType_;
    const char* graph_;
};

/// `Schematic` has a static `TagTable`.
template <class Schematic>
void RegisterSchematic(const char* name) {
    RegisterServer(name, MakePolymorph<Schematic, CTqSchematicConnectionThunks, CTqStaticTagThunks>());
}

}  // namespace Array
