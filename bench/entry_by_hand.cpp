// The least that an entry of a module could be, built as a library of its own: calls between a host and a library
// that is loaded apart from it cost more than calls within one binary, and every module pays that.
#include "sdk/abi/services.h"
#include "sdk/base/export.h"

namespace {

/// One record that counts its own references and its object's through the host's atomic calls, as every entry must,
/// and is freed with its last reference.
struct CountedRecord : HostInterface {
    std::int32_t count = 1;
    std::int32_t objectCount = 1;
};

/// Borrowed, as a module borrows it from its cache of services.
HostObject syncService = nullptr;

const BaseSlots kTable = {
    [](HostObject self, const Guid* guid, HostObject* found) {
        if (guid && *guid != BaseInterfaceGuid) return *found = nullptr, ResultNoInterface;
        self->table->AddRef(self);
        return *found = self, ResultOk;
    },
    [](HostObject self) {
        auto& record = *static_cast<CountedRecord*>(self);
        HostObject service = syncService;
        const std::int32_t count = TableOf<vt_ITqSyncService>(service).AtomicIncrement(service, &record.count);
        TableOf<vt_ITqSyncService>(service).AtomicIncrement(service, &record.objectCount);
        return static_cast<std::uint32_t>(count);
    },
    [](HostObject self) {
        auto* record = static_cast<CountedRecord*>(self);
        HostObject service = syncService;
        const std::int32_t count = TableOf<vt_ITqSyncService>(service).AtomicDecrement(service, &record->count);
        if (TableOf<vt_ITqSyncService>(service).AtomicDecrement(service, &record->objectCount) == 0) delete record;
        return static_cast<std::uint32_t>(count);
    },
};

}  // namespace

/// A new record with one reference, counted through `sync`, which must outlive it.
TQ_EXPORT HostObject MakeCountedRecord(HostObject sync) {
    syncService = sync;
    return new CountedRecord{{&kTable}};
}
