// Turns plain classes into reference-counted objects that the host can call.
#pragma once

#include <memory>
#include <new>
#include <vector>

#include "sdk/base/export.h"
#include "sdk/impl/entry.h"

class CTqGenericPolymorph;

/// The first three slots of every interface of every class.
ResultCode InterfaceEntry_QueryInterface(HostObject self, const Guid* guid, HostObject* found) noexcept;
/// Both return the entry's new count.
std::uint32_t InterfaceEntry_AddRef(HostObject self) noexcept;
std::uint32_t InterfaceEntry_Release(HostObject self) noexcept;

/// One interface of a polymorph.
struct InterfaceRecord {
    /// Both have static storage, so they outlive the polymorph and whatever the host still holds.
    const BaseSlots* table;
    const Guid* guid;
    /// The position among the polymorph's records, and so among an instance's entries.
    std::int32_t index = 0;
};

/// The record for an entry set such as `CTqPackageThunks<T>`.
template <class Thunks>
InterfaceRecord InterfaceRecordOf() {
    static constexpr auto table =
        Thunks::Table({InterfaceEntry_QueryInterface, InterfaceEntry_AddRef, InterfaceEntry_Release});
    return {&table.base, &decltype(table)::kGuid};
}

/// One object that `NewInstance` made. It frees itself with its last reference.
struct InstanceRecord {
    /// Both are null once the instance is orphaned.
    CTqGenericPolymorph* polymorph = nullptr;
    void* object = nullptr;
    InstanceRecord* older = nullptr;
    InstanceRecord* newer = nullptr;
    std::vector<InterfaceEntry> entries;
    /// The entry of the object that aggregates this one. It answers this one's queries, and holds a reference for it.
    HostObject outer = nullptr;
    /// The sum of the entries' counts.
    std::int32_t count = 0;
};

/// The factory of one class: knows its interfaces and its live instances.
class CTqGenericPolymorph {
public:
    CTqGenericPolymorph() = default;
    CTqGenericPolymorph(const CTqGenericPolymorph&) = delete;
    CTqGenericPolymorph& operator=(const CTqGenericPolymorph&) = delete;

    virtual bool SupportsInterface(const Guid* guid) const;

    /// Orphans the live instances: their entries can still be released, and fail every other call. Their objects are
    /// deliberately not deleted, since a call into one may be under way.
    virtual ~CTqGenericPolymorph();

    /// For an interface that no record carries: a new instance of another polymorph, which is then aggregated.
    virtual HostObject ResolveExtraInterface(HostObject /*entry*/, const Guid* /*guid*/) { return nullptr; }
    /// Null when no object can be made.
    virtual void* CreateServerObject() = 0;
    virtual void DestroyServerObject(void* object) noexcept = 0;
    /// What an outer object tells an inner one that joins it, and where the inner one hears it.
    virtual void* OuterLinkValue(void* /*object*/) { return nullptr; }
    virtual void ReceiveOuterLink(void* /*object*/, void* /*value*/) {}
    virtual void AfterSpawn(void* /*object*/, HostObject /*entry*/) {}

    /// All records are registered before the first instance is made; from then on they are read without a lock.
    void RegisterInterface(InterfaceRecord record);
    const Guid* FirstInterfaceGuid() const;

protected:
    /// Registers one interface of class `T` for each entry set, in the order given: all of them or none.
    template <class T, template <class> class... Thunks>
    void RegisterInterfacesOf() {
        records_.reserve(records_.size() + sizeof...(Thunks));
        (RegisterInterface(InterfaceRecordOf<Thunks<T>>()), ...);
    }

private:
    friend const InterfaceRecord* FindInterfaceRecord(const CTqGenericPolymorph& polymorph, const Guid* guid);
    friend HostObject NewInstance(CTqGenericPolymorph& polymorph, const Guid* guid);
    friend std::uint32_t InterfaceEntry_Release(HostObject self) noexcept;

    void Link(InstanceRecord& instance) noexcept;
    void Unlink(InstanceRecord& instance) noexcept;
    /// After the instance's last reference: unlinks it, destroys its object and frees it. Kept out of `Release`, so
    /// that a release that leaves references need not make room for what this takes.
    TQ_OUT_OF_LINE static void FreeInstance(InstanceRecord* instance) noexcept;

    std::vector<InterfaceRecord> records_;
    /// Linked by hand, because an orphaned instance outlives its list.
    InstanceRecord* newest_ = nullptr;
};

/// The record of that GUID, the first one for a null GUID or `BaseInterfaceGuid`, or null.
const InterfaceRecord* FindInterfaceRecord(const CTqGenericPolymorph& polymorph, const Guid* guid);

/// A new object's interface of that GUID, with one reference. Null when the class lacks the interface or no object
/// can be made; whatever the object's constructor throws passes on.
HostObject NewInstance(CTqGenericPolymorph& polymorph, const Guid* guid);

/// The instance's entry for the record, with one more reference. Throws `ResultOutOfRange` when it has none.
HostObject ReferenceEntry(InstanceRecord& instance, const InterfaceRecord& record);

template <class T>
class CTqPolymorph : public CTqGenericPolymorph {
public:
    void* CreateServerObject() override { return new (std::nothrow) T(); }
    void DestroyServerObject(void* object) noexcept override { delete static_cast<T*>(object); }
    void AfterSpawn(void* object, HostObject entry) override { AfterSpawnObject(static_cast<T*>(object), entry); }
    virtual void AfterSpawnObject(T* /*object*/, HostObject /*entry*/) {}

    template <template <class> class... Thunks>
    void RegisterInterfaces() {
        RegisterInterfacesOf<T, Thunks...>();
    }
};

template <class T, template <class> class... Thunks>
std::unique_ptr<CTqPolymorph<T>> MakePolymorph() {
    auto polymorph = std::make_unique<CTqPolymorph<T>>();
    polymorph->template RegisterInterfaces<Thunks...>();
    return polymorph;
}

/// A new instance, seen from outside and from inside.
template <class T>
struct Spawned {
    /// The first interface. Its one reference is the receiver's to pass on.
    HostObject entry;
    T& object;
};

/// Throws `ResultFailed` when the polymorph makes no object.
template <class T>
[[nodiscard]] Spawned<T> SpawnFrom(CTqPolymorph<T>& polymorph) {
    HostObject entry = NewInstance(polymorph, nullptr);
    if (!entry) ThrowResult(ResultFailed);
    return {entry, *static_cast<T*>(EntryOf(entry)->object)};
}
