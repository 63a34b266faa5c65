/*
 * Provides the context that a module queries for services, together with the two services it
 * starts with. A query goes to Context::Find, which tries the context's own interfaces and then
 * those of its services. GuidRegistry maps equal GUIDs to one shared pointer, and SyncService
 * makes locks and counts atomically. A HostLock remembers the thread that holds it, so that it can
 * stop the run on misuse.
 */
#include "host/context.h"

#include <algorithm>
#include <charconv>
#include <deque>
#include <mutex>
#include <thread>

#include "host/table.h"
#include "sdk/abi/services.h"

namespace host {
namespace {

class GuidRegistry : public Object {
public:
    explicit GuidRegistry(Monitor& monitor) : Object(monitor) {
        static const auto table = MakeTable<vt_ITqGuidRegistry>([](auto& t) {
            HOST_SERVE(t, GuidRegistry, ParseGuidText);
            HOST_SERVE(t, GuidRegistry, CanonicalGuid);
        });
        Offer(table);
    }

    // Dashes are dropped wherever they stand. What remains must be exactly 32 digits with capital
    // letters only; anything else gives null.
    const Guid* ParseGuidText(const char* text) {
        std::string digits = text;
        std::erase(digits, '-');
        if (digits.size() != 32 || digits.find_first_not_of("0123456789ABCDEF") != std::string::npos) return nullptr;

        Guid guid{};
        const char* next = digits.data();
        const auto read = [&next](auto& field) {
            // Takes two digits for each byte of the field and moves next past them, so the fields
            // must be read in the order of the text.
            next = std::from_chars(next, next + 2 * sizeof field, field, 16).ptr;
        };
        read(guid.data1);
        read(guid.data2);
        read(guid.data3);
        std::ranges::for_each(guid.data4, read);
        return CanonicalGuid(&guid);
    }

    const Guid* CanonicalGuid(const Guid* guid) {
        const std::lock_guard guard(mutex_);
        const auto found = std::ranges::find(guids_, *guid);
        // A deque does not move its elements when it grows at the end, so pointers handed out
        // earlier stay valid.
        return found != guids_.end() ? &*found : &guids_.emplace_back(*guid);
    }

private:
    std::mutex mutex_;
    std::deque<Guid> guids_;
};

class HostLock : public Object {
public:
    explicit HostLock(Monitor& monitor) : Object(monitor) {}

    /// A lock has no GUID to be queried by, so it is handed out as itself.
    HostObject LendLock() {
        static const auto table = MakeTable<vt_ITqLock>([](auto& t) {
            HOST_SERVE(t, HostLock, Lock);
            HOST_SERVE(t, HostLock, Unlock);
        });
        return Lend(AddFacet(&table.base, nullptr));
    }

    void Lock() {
        // Locking a std::mutex twice on one thread is undefined behaviour, so the check comes
        // before the lock.
        if (IsHeldHere()) Stop("a module locked a lock that it already holds");
        mutex_.lock();
        holder_.store(std::this_thread::get_id(), std::memory_order_relaxed);
    }

    void Unlock() {
        if (!IsHeldHere()) Stop("a module unlocked a lock that it does not hold");
        // Cleared while the mutex is still held. Afterwards another thread could already have
        // stored its id, and this would erase it.
        holder_.store({}, std::memory_order_relaxed);
        mutex_.unlock();
    }

private:
    // Relaxed order is enough: only the thread itself stores its own id, so any other value it may
    // see compares unequal.
    bool IsHeldHere() const { return holder_.load(std::memory_order_relaxed) == std::this_thread::get_id(); }

    std::mutex mutex_;
    std::atomic<std::thread::id> holder_;
};

class SyncService : public Object {
public:
    explicit SyncService(Monitor& monitor) : Object(monitor) {
        static const auto table = MakeTable<vt_ITqSyncService>([](auto& t) {
            HOST_SERVE(t, SyncService, MakeLock);
            HOST_SERVE(t, SyncService, AtomicIncrement);
            HOST_SERVE(t, SyncService, AtomicDecrement);
        });
        Offer(table);
    }

    ResultCode MakeLock(HostObject* lock) {
        *lock = Watcher().Make<HostLock>()->LendLock();
        return ResultOk;
    }

    // Returns the new count, so a counter at 0 gives 1.
    std::int32_t AtomicIncrement(std::int32_t* counter) { return ++std::atomic_ref(*counter); }
    std::int32_t AtomicDecrement(std::int32_t* counter) { return --std::atomic_ref(*counter); }
};

}  // namespace

Context::Context(Monitor& monitor) : Object(monitor) {
    Provide<GuidRegistry>();
    Provide<SyncService>();
}

void Context::RefuseService(const Guid& guid) {
    // Reaches only the services provided so far; one that is added later still offers the
    // interface.
    for (const auto& service : services_) service->Refuse(guid);
}

HostObject Context::Find(const Guid& guid) {
    HostObject found = Object::Find(guid);
    // The first service that offers the interface wins, so the order of the Provide calls decides
    // between two that both do.
    for (auto service = services_.begin(); !found && service != services_.end(); ++service)
        found = (*service)->Find(guid);
    return found;
}

}  // namespace host
