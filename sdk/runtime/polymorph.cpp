#include "sdk/runtime/polymorph.h"

#include "sdk/runtime/host_sync.h"
#include "sdk/wrap/interface_view.h"

namespace {

/// One reference that is given back unless it is passed on with `release`.
using HeldEntry = std::unique_ptr<HostInterface, decltype(&InterfaceEntry_Release)>;

/// One more reference on the entry and on its instance; returns the entry's new count.
inline std::int32_t AddReference(InterfaceEntry& entry) noexcept {
    const ReferenceCounter counter;
    const std::int32_t count = counter.Increment(entry.count);
    counter.Increment(entry.instance->count);
    return count;
}

/// Has the polymorph make an inner object for an interface that it lacks, and joins that to the queried entry.
HostObject Aggregate(InterfaceEntry& outer, const Guid* guid) {
    CTqGenericPolymorph& polymorph = *outer.instance->polymorph;
    HeldEntry entry(polymorph.ResolveExtraInterface(&outer, guid), InterfaceEntry_Release);
    if (!entry) return nullptr;

    InstanceRecord& inner = *EntryOf(entry.get())->instance;
    inner.outer = AddRefInterface(&outer);
    inner.polymorph->ReceiveOuterLink(inner.object, polymorph.OuterLinkValue(outer.object));
    return entry.release();
}

/// The answer of an instance that has an outer entry, has lost its polymorph, or has no record for the GUID. Kept
/// apart, so that the common query need not make room for what these take.
TQ_OUT_OF_LINE ResultCode QueryBeyondRecords(InterfaceEntry& entry, const Guid* guid, HostObject* found) noexcept {
    InstanceRecord& instance = *entry.instance;
    if (instance.outer) return instance.outer->table->QueryInterface(instance.outer, guid, found);
    if (!instance.polymorph) return ResultNoInterface;
    try {
        *found = Aggregate(entry, guid);
        return *found ? ResultOk : ResultNoInterface;
    } catch (...) {
        *found = nullptr;
        return ResultOfCurrentException();
    }
}

}  // namespace

bool CTqGenericPolymorph::SupportsInterface(const Guid* guid) const {
    return FindInterfaceRecord(*this, guid) != nullptr;
}

CTqGenericPolymorph::~CTqGenericPolymorph() {
    for (InstanceRecord* instance = newest_; instance; instance = instance->older) {
        instance->polymorph = nullptr;
        instance->object = nullptr;
        for (InterfaceEntry& entry : instance->entries) entry.object = nullptr;
    }
}

void CTqGenericPolymorph::RegisterInterface(InterfaceRecord record) {
    record.index = static_cast<std::int32_t>(records_.size());
    records_.push_back(record);
}

const Guid* CTqGenericPolymorph::FirstInterfaceGuid() const {
    return records_.empty() ? nullptr : records_.front().guid;
}

void CTqGenericPolymorph::Link(InstanceRecord& instance) noexcept {
    const InstanceListGuard guard;
    instance.older = newest_;
    if (newest_) newest_->newer = &instance;
    newest_ = &instance;
}

void CTqGenericPolymorph::Unlink(InstanceRecord& instance) noexcept {
    const InstanceListGuard guard;
    if (instance.older) instance.older->newer = instance.newer;
    (instance.newer ? instance.newer->older : newest_) = instance.older;
}

void CTqGenericPolymorph::FreeInstance(InstanceRecord* instance) noexcept {
    if (CTqGenericPolymorph* polymorph = instance->polymorph) {
        polymorph->Unlink(*instance);
        polymorph->DestroyServerObject(instance->object);
    }
    if (instance->outer) ReleaseInterface(instance->outer);
    delete instance;
}

const InterfaceRecord* FindInterfaceRecord(const CTqGenericPolymorph& polymorph, const Guid* guid) {
    const bool wantsFirst = !guid || *guid == BaseInterfaceGuid;
    for (const InterfaceRecord& record : polymorph.records_) {
        if (wantsFirst || *record.guid == *guid) return &record;
    }
    return nullptr;
}

HostObject NewInstance(CTqGenericPolymorph& polymorph, const Guid* guid) {
    const InterfaceRecord* chosen = FindInterfaceRecord(polymorph, guid);
    if (!chosen) return nullptr;

    // Everything is allocated before the object is made, so that nothing can fail while the object has no owner.
    auto made = std::make_unique<InstanceRecord>();
    made->entries.reserve(polymorph.records_.size());
    made->object = polymorph.CreateServerObject();
    if (!made->object) return nullptr;

    InstanceRecord& instance = *made.release();
    instance.polymorph = &polymorph;
    for (const InterfaceRecord& record : polymorph.records_) {
        instance.entries.push_back({{record.table}, &instance, instance.object, 0});
    }
    polymorph.Link(instance);

    HeldEntry entry(ReferenceEntry(instance, *chosen), InterfaceEntry_Release);
    polymorph.AfterSpawn(instance.object, entry.get());
    return entry.release();
}

HostObject ReferenceEntry(InstanceRecord& instance, const InterfaceRecord& record) {
    const auto index = static_cast<std::size_t>(record.index);
    ThrowUnless(index < instance.entries.size(), ResultOutOfRange);
    AddReference(instance.entries[index]);
    return &instance.entries[index];
}

ResultCode InterfaceEntry_QueryInterface(HostObject self, const Guid* guid, HostObject* found) noexcept {
    InstanceRecord& instance = *EntryOf(self)->instance;
    const InterfaceRecord* record = nullptr;
    if (!instance.outer && instance.polymorph) record = FindInterfaceRecord(*instance.polymorph, guid);
    if (!record) return QueryBeyondRecords(*EntryOf(self), guid, found);

    const auto index = static_cast<std::size_t>(record->index);
    if (index >= instance.entries.size()) {
        *found = nullptr;
        return ResultOutOfRange;
    }
    // Handed out before it is counted, so that nothing but the entry need be kept across the count's two changes.
    InterfaceEntry& entry = instance.entries[index];
    *found = &entry;
    AddReference(entry);
    return ResultOk;
}

std::uint32_t InterfaceEntry_AddRef(HostObject self) noexcept {
    return static_cast<std::uint32_t>(AddReference(*EntryOf(self)));
}

std::uint32_t InterfaceEntry_Release(HostObject self) noexcept {
    // The instance's count goes last: once it is lowered, another thread may free the entry. Until then the
    // instance's reference keeps the entry, and after it no one else can reach the entry.
    const ReferenceCounter counter;
    InterfaceEntry& entry = *EntryOf(self);
    const std::int32_t count = counter.Decrement(entry.count);
    if (counter.Decrement(entry.instance->count) != 0) return static_cast<std::uint32_t>(count);
    CTqGenericPolymorph::FreeInstance(entry.instance);
    return 0;
}
