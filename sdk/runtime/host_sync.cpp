#include "sdk/runtime/host_sync.h"

#include "sdk/runtime/first_use_mutex.h"
#include "sdk/runtime/services.h"

namespace {

constinit std::atomic<HostObject> instanceListLock{nullptr};
/// Guards the making of the lock, and stands in for it while the host makes none.
constinit FirstUseMutex instanceListMutex;

}  // namespace

HostObject ReferenceCounter::FetchService() noexcept {
    HostObject service = FindHostService(&vt_ITqSyncService::kGuid);
    if (service) knownService_.store(service, std::memory_order_release);
    return service;
}

InstanceListGuard::InstanceListGuard() noexcept {
    HostObject lock = instanceListLock;
    if (!lock) {
        HostObject service = ReferenceCounter().service_;
        instanceListMutex.lock();
        if (!instanceListLock) instanceListLock = MakeHostLock(service);
        lock = instanceListLock;
        if (!lock) return;
        instanceListMutex.unlock();
    }
    lock_ = InterfaceView<vt_ITqLock>(lock);
    lock_.Tell(&vt_ITqLock::Lock);
}

InstanceListGuard::~InstanceListGuard() {
    if (lock_) {
        lock_.Tell(&vt_ITqLock::Unlock);
    } else {
        instanceListMutex.unlock();
    }
}

HostObject MakeHostLock(HostObject service) noexcept {
    return InterfaceView<vt_ITqSyncService>(service).Get<HostObject>(&vt_ITqSyncService::MakeLock);
}

HostObject ForgetHostSync() noexcept {
    ReferenceCounter::knownService_ = nullptr;
    return instanceListLock.exchange(nullptr);
}
