#include "host/object.h"

#include <cstdio>
#include <cstdlib>
#include <span>
#include <typeinfo>

#include "host/table.h"

namespace host {
namespace {

/// Longer than any real table, so that every slot of the bare interface is a trap.
struct BareTable {
    BaseSlots base;
    ReservedSlots<64> reserved3;
};

Facet& FacetOf(HostObject self) { return *static_cast<Facet*>(self); }

}  // namespace

constinit const BaseSlots Object::kBaseSlots = {QueryInterface, AddRef, Release};

Object::Object(Monitor& monitor) : monitor_(monitor) {
    static const auto table = MakeTable<BareTable>([](auto&) {});
    AddFacet(&table.base, &BaseInterfaceGuid);
}

Facet& Object::AddFacet(const BaseSlots* table, const Guid* guid) {
    Facet& facet = facets_.at(facetCount_++);
    facet.table = table;
    facet.owner = this;
    facet.guid = guid;
    return facet;
}

void Object::Refuse(const Guid& guid) {
    for (Facet& facet : facets_) {
        if (facet.guid && *facet.guid == guid) facet.guid = nullptr;
    }
}

int Object::References() const {
    int total = 0;
    for (const Facet& facet : std::span(facets_).first(facetCount_))
        total += facet.references.load(std::memory_order_relaxed);
    return total;
}

std::string Object::Kind() const { return typeid(*this).name(); }

// The counts are relaxed, so that they do not hide a module's own races from the thread sanitizer.
HostObject Object::Lend(Facet& facet) {
    facet.references.fetch_add(1, std::memory_order_relaxed);
    if (!monitor_.IsAuditing() && !whileLent_) whileLent_ = shared_from_this();
    return &facet;
}

HostObject Object::Find(const Guid& guid) {
    for (Facet& facet : facets_) {
        if (facet.guid && *facet.guid == guid) return Lend(facet);
    }
    return nullptr;
}

Object& Object::Use(HostObject self) {
    Object& object = *FacetOf(self).owner;
    if (FacetOf(self).references.load(std::memory_order_relaxed) == 0) {
        object.monitor_.Complain("used after its release: " + object.Kind());
    }
    return object;
}

Object* Object::OwnerOf(HostObject pointer) {
    return pointer && pointer->table->QueryInterface == QueryInterface ? &Use(pointer) : nullptr;
}

ResultCode Object::QueryInterface(HostObject self, const Guid* guid, HostObject* found) {
    Object& object = Use(self);
    if (object.monitor_.IsWatching() && object.monitor_.Intercept("QueryInterface()", true)) return kInjectedFailure;
    HostObject facet = object.Find(*guid);
    if (!facet) return ResultNoInterface;
    *found = facet;
    return ResultOk;
}

std::uint32_t Object::AddRef(HostObject self) {
    Use(self).Lend(FacetOf(self));
    return static_cast<std::uint32_t>(FacetOf(self).references.load(std::memory_order_relaxed));
}

std::uint32_t Object::Release(HostObject self) {
    Object& object = *FacetOf(self).owner;
    object.monitor_.NoteRelease(FacetOf(self).guid);
    const int left = FacetOf(self).references.fetch_sub(1, std::memory_order_relaxed) - 1;
    if (left < 0) {
        FacetOf(self).references.fetch_add(1, std::memory_order_relaxed);
        object.monitor_.Complain("released twice: " + object.Kind());
        return 0;
    }
    if (left == 0 && object.whileLent_ && object.References() == 0) object.whileLent_.reset();
    return static_cast<std::uint32_t>(left);
}

void Stop(const char* reason) {
    std::fprintf(stderr, "stand-in host: %s\n", reason);
    std::abort();
}

}  // namespace host
