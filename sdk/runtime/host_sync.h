// The host's synchronisation, as all polymorphs of a module share it.
#pragma once

#include <atomic>

#include "sdk/abi/services.h"
#include "sdk/wrap/interface_view.h"

/// Changes reference counts: through the host's sync service when there is one, and by itself otherwise.
class ReferenceCounter {
public:
    ReferenceCounter() noexcept : service_(knownService_.load(std::memory_order_acquire)) {
        if (!service_) service_ = FetchService();
    }

    /// Both return the new count.
    std::int32_t Increment(std::int32_t& count) const noexcept {
        return service_ ? Service().AtomicIncrement(service_, &count) : ++std::atomic_ref(count);
    }
    std::int32_t Decrement(std::int32_t& count) const noexcept {
        return service_ ? Service().AtomicDecrement(service_, &count) : --std::atomic_ref(count);
    }

private:
    friend class InstanceListGuard;
    friend HostObject ForgetHostSync() noexcept;

    const vt_ITqSyncService& Service() const { return TableOf<vt_ITqSyncService>(service_); }
    static HostObject FetchService() noexcept;

    /// Borrowed from the service cache.
    static inline constinit std::atomic<HostObject> knownService_{nullptr};
    HostObject service_;
};

/// Holds the module's one lock on the lists of live instances, which is made on first need.
class InstanceListGuard {
public:
    InstanceListGuard() noexcept;
    InstanceListGuard(const InstanceListGuard&) = delete;
    InstanceListGuard& operator=(const InstanceListGuard&) = delete;
    ~InstanceListGuard();

private:
    InterfaceView<vt_ITqLock> lock_;
};

/// A new lock with one reference; null when `service` is null or makes none.
HostObject MakeHostLock(HostObject service) noexcept;

/// For the end of the global data: forgets the service, and hands over the instance-list lock (or null) to release.
[[nodiscard]] HostObject ForgetHostSync() noexcept;
