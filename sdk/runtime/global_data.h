#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/runtime/first_use_mutex.h"
#include "sdk/runtime/polymorph.h"
#include "sdk/runtime/startup_object.h"

/// The host services fetched so far. It can be read at any time; appending takes the cache lock.
class ServiceCache {
public:
    struct Service {
        const Guid* guid;
        HostObject object;
    };

    HostObject Find(const Guid& guid) const;
    bool IsFull() const { return count_ == services_.size(); }
    /// Takes over the reference. The GUID must outlive the cache.
    void Append(Service service);
    void ReleaseAll();

private:
    std::array<Service, 100> services_{};
    std::atomic<std::uint32_t> count_ = 0;
};

/// The polymorphs of the classes that a module makes only for its own use, by name.
struct SpawnerTable {
    std::map<std::string, CTqGenericPolymorph*, std::less<>> byName;
    /// Includes those that have lost their name to another, whose instances stay usable.
    std::vector<std::unique_ptr<CTqGenericPolymorph>> owned;
    FirstUseMutex mutex;
};

/// What all the code of a module shares. It owns a reference to each host object in it.
struct ModuleGlobalData {
    std::atomic<HostObject> context = nullptr;
    std::atomic<HostObject> guidRegistry = nullptr;
    std::atomic<HostObject> cacheLock = nullptr;
    /// Guards the fetching of the registry and the making of the lock.
    FirstUseMutex firstUse;
    ServiceCache services;
    SpawnerTable spawners;
    StartupLink startupObjects;
};

/// Owns the module's global data. Without the data every lookup gives null.
///
/// Lookups are safe from any thread. Destroying the data is not: the host lets go of its last module object only
/// while no other call into the module is under way.
class CTqGlobalCache {
public:
    CTqGlobalCache();
    CTqGlobalCache(const CTqGlobalCache&) = delete;
    CTqGlobalCache& operator=(const CTqGlobalCache&) = delete;
    ~CTqGlobalCache();

    /// The module's cache while it has global data, else null.
    static CTqGlobalCache* Current() noexcept;
    /// Changes whenever global data is destroyed, and with it the services that were borrowed from it.
    static std::uint32_t Generation() noexcept;

    /// The constructor's and the destructor's work, in place. Each does nothing when it is already done.
    void ConstructGlobalData() noexcept;
    void DestroyGlobalData() noexcept;

    /// Takes over the host's reference. An earlier context is deliberately not released.
    void StoreHostContext(HostObject context) noexcept;

    /// Both give the registry's long-lived GUID, or null.
    const Guid* GuidFromText(const char* text) noexcept;
    const Guid* CanonicalGuid(const Guid* guid) noexcept;

    /// A borrowed service, or null. A refusal is not remembered, and a full cache takes no further service.
    HostObject LookUpService(const Guid* guid) noexcept;
    /// The same, but the cache keeps the caller's own GUID, which must outlive it.
    HostObject LookUpServiceExact(const Guid* guid) noexcept;
    /// Neither locks nor calls the host.
    HostObject LookUpCachedService(const Guid* guid) noexcept;

    /// Both say whether the thing exists now.
    bool EnsureGuidRegistry() noexcept;
    bool EnsureCacheLock() noexcept;

    /// Throws `ResultFailed` without global data.
    void StoreSpawner(const char* name, std::unique_ptr<CTqGenericPolymorph> polymorph);
    CTqGenericPolymorph* LookUpSpawner(const char* name) noexcept;
    /// The spawner of that name if it `fits`; otherwise the one that `make` returns takes the name. One atomic step.
    CTqGenericPolymorph* EnsureSpawner(const char* name, bool (*fits)(CTqGenericPolymorph*),
                                       std::unique_ptr<CTqGenericPolymorph> (*make)());

    void RunStartupObjects();

private:
    friend void RegisterStartupObject(StartupObject& object);

    HostObject FetchService(const Guid* longLivedGuid) noexcept;

    /// In place, so that loading the module allocates nothing and cannot fail.
    std::optional<ModuleGlobalData> data_;
};
