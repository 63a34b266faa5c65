#include "sdk/runtime/global_data.h"

#include <mutex>
#include <span>

#include "sdk/abi/services.h"
#include "sdk/runtime/host_sync.h"
#include "sdk/wrap/interface_view.h"

namespace {

constinit std::atomic<CTqGlobalCache*> current{nullptr};
constinit std::atomic<std::uint32_t> generation{0};
/// The start-up objects that came while there was no global data.
constinit StartupLink earlyStartupObjects;

CTqGenericPolymorph* FindLocked(const SpawnerTable& table, const char* name) {
    const auto found = table.byName.find(std::string_view(name));
    return found == table.byName.end() ? nullptr : found->second;
}

CTqGenericPolymorph* StoreLocked(SpawnerTable& table, const char* name, std::unique_ptr<CTqGenericPolymorph> spawner) {
    CTqGenericPolymorph* stored = table.owned.emplace_back(std::move(spawner)).get();
    table.byName.insert_or_assign(name, stored);
    return stored;
}

}  // namespace

HostObject ServiceCache::Find(const Guid& guid) const {
    for (const Service& service : std::span(services_).first(count_.load(std::memory_order_acquire))) {
        if (*service.guid == guid) return service.object;
    }
    return nullptr;
}

void ServiceCache::Append(Service service) {
    // The entry is complete before the count admits it, which is what lets `Find` go without the lock.
    services_[count_] = service;
    ++count_;
}

void ServiceCache::ReleaseAll() {
    for (const Service& service : std::span(services_).first(count_.exchange(0))) ReleaseInterface(service.object);
}

CTqGlobalCache::CTqGlobalCache() { ConstructGlobalData(); }

CTqGlobalCache::~CTqGlobalCache() { DestroyGlobalData(); }

CTqGlobalCache* CTqGlobalCache::Current() noexcept { return current; }

std::uint32_t CTqGlobalCache::Generation() noexcept { return generation; }

void CTqGlobalCache::ConstructGlobalData() noexcept {
    if (data_) return;
    data_.emplace();
    while (earlyStartupObjects.Next() != &earlyStartupObjects)
        earlyStartupObjects.Next()->MoveBefore(data_->startupObjects);
    current = this;
}

void CTqGlobalCache::DestroyGlobalData() noexcept {
    if (!data_) return;
    // A release below may lead the host to release objects of ours, which must find nothing to borrow by then.
    current = nullptr;
    ++generation;
    HostObject instanceListLock = ForgetHostSync();

    data_->spawners.owned.clear();
    data_->services.ReleaseAll();
    for (HostObject owned :
         {instanceListLock, data_->guidRegistry.load(), data_->cacheLock.load(), data_->context.load()}) {
        if (owned) ReleaseInterface(owned);
    }
    data_->startupObjects.Unlink();
    data_.reset();
}

void CTqGlobalCache::StoreHostContext(HostObject context) noexcept {
    if (data_) data_->context = context;
}

const Guid* CTqGlobalCache::GuidFromText(const char* text) noexcept {
    if (!EnsureGuidRegistry()) return nullptr;
    HostObject registry = data_->guidRegistry;
    return TableOf<vt_ITqGuidRegistry>(registry).ParseGuidText(registry, text);
}

const Guid* CTqGlobalCache::CanonicalGuid(const Guid* guid) noexcept {
    if (!EnsureGuidRegistry()) return nullptr;
    HostObject registry = data_->guidRegistry;
    return TableOf<vt_ITqGuidRegistry>(registry).CanonicalGuid(registry, guid);
}

HostObject CTqGlobalCache::LookUpService(const Guid* guid) noexcept {
    if (!data_ || !data_->context || !guid) return nullptr;
    HostObject cached = data_->services.Find(*guid);
    return cached ? cached : FetchService(CanonicalGuid(guid));
}

HostObject CTqGlobalCache::LookUpServiceExact(const Guid* guid) noexcept {
    if (!data_ || !data_->context) return nullptr;
    HostObject cached = LookUpCachedService(guid);
    return cached ? cached : FetchService(guid);
}

HostObject CTqGlobalCache::LookUpCachedService(const Guid* guid) noexcept {
    return data_ && guid ? data_->services.Find(*guid) : nullptr;
}

HostObject CTqGlobalCache::FetchService(const Guid* longLivedGuid) noexcept {
    if (!longLivedGuid || !EnsureCacheLock()) return nullptr;

    const InterfaceView<vt_ITqLock> lock(data_->cacheLock);
    lock.Tell(&vt_ITqLock::Lock);
    HostObject service = data_->services.Find(*longLivedGuid);
    if (!service && !data_->services.IsFull()) {
        service = QueryInterfaceOf(data_->context, longLivedGuid);
        if (service) data_->services.Append({longLivedGuid, service});
    }
    lock.Tell(&vt_ITqLock::Unlock);
    return service;
}

bool CTqGlobalCache::EnsureGuidRegistry() noexcept {
    if (!data_) return false;
    if (data_->guidRegistry) return true;

    const std::lock_guard guard(data_->firstUse);
    if (!data_->guidRegistry) data_->guidRegistry = QueryInterfaceOf(data_->context, &vt_ITqGuidRegistry::kGuid);
    return data_->guidRegistry != nullptr;
}

bool CTqGlobalCache::EnsureCacheLock() noexcept {
    if (!data_) return false;
    if (data_->cacheLock) return true;

    // The sync service comes straight from the context: a lookup in the cache would need this very lock.
    const Guid* syncGuid = GuidFromText("0A9D5B42-1DA6-42A4-8FC4-01FCCE939AC4");
    if (!syncGuid) return false;
    const std::lock_guard guard(data_->firstUse);
    if (data_->cacheLock) return true;
    HostObject sync = QueryInterfaceOf(data_->context, syncGuid);
    if (!sync) return false;
    data_->cacheLock = MakeHostLock(sync);
    ReleaseInterface(sync);
    return data_->cacheLock != nullptr;
}

void CTqGlobalCache::StoreSpawner(const char* name, std::unique_ptr<CTqGenericPolymorph> polymorph) {
    ThrowUnless(data_.has_value(), ResultFailed);
    const std::lock_guard guard(data_->spawners.mutex);
    StoreLocked(data_->spawners, name, std::move(polymorph));
}

CTqGenericPolymorph* CTqGlobalCache::LookUpSpawner(const char* name) noexcept {
    if (!data_) return nullptr;
    const std::lock_guard guard(data_->spawners.mutex);
    return FindLocked(data_->spawners, name);
}

CTqGenericPolymorph* CTqGlobalCache::EnsureSpawner(const char* name, bool (*fits)(CTqGenericPolymorph*),
                                                   std::unique_ptr<CTqGenericPolymorph> (*make)()) {
    if (!data_) return nullptr;
    const std::lock_guard guard(data_->spawners.mutex);
    CTqGenericPolymorph* found = FindLocked(data_->spawners, name);
    return fits(found) ? found : StoreLocked(data_->spawners, name, make());
}

void CTqGlobalCache::RunStartupObjects() {
    if (!data_) return;
    for (StartupLink* link = data_->startupObjects.Next(); link != &data_->startupObjects; link = link->Next()) {
        static_cast<StartupObject*>(link)->Start();
    }
}

void RegisterStartupObject(StartupObject& object) {
    CTqGlobalCache* cache = current;
    object.MoveBefore(cache ? cache->data_->startupObjects : *earlyStartupObjects.Next());
}
