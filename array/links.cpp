/*
 * Answers the schematic view about links by comparing item types and handing the choice of
 * acceptable items to `Accepts`, and builds the base record of a linked item.
 */
#include "array/links.h"

#include "sdk/base/text.h"

namespace Array {
namespace {

/// The host's flags for an item that has the socket.
constexpr std::uint32_t kSocketFlags = 6;

}  // namespace

// `item` is declared before `ident`, so it is initialised first; the text must come from `item`,
// because `linked` has been moved from by then.
Link::Link(CTqUser_Item linked) : item(std::move(linked)), ident(TextOrEmpty(item.IdentText())) {}

ResultCode LinkSchematic::GetItemLinkFlags(HostObject item, std::uint32_t* flags) {
    *flags = itemType_.Includes(CTqUser_Item(item)) ? kSocketFlags : 0;
    return ResultOk;
}

ResultCode LinkSchematic::AcceptsLinkFrom(HostObject item) {
    const CTqUser_Item candidate(item);
    return YesOrNo(candidate.IsBound() && Accepts(candidate));
}

ResultCode LinkSchematic::ReportLinkGraph(const char** graph) {
    *graph = graph_;
    return ResultOk;
}

}  // namespace Array
