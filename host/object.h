#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <string>

#include "host/monitor.h"
#include "sdk/abi/interface.h"

namespace host {

class Object;

/// One interface of a host object, with the count of the references that modules hold to it.
struct Facet : HostInterface {
    Object* owner = nullptr;
    const Guid* guid = nullptr;
    std::atomic<int> references = 0;
};

/// The base of everything that the host hands to a module. Each interface is a pointer of its own, and what the host
/// hands out is a bare one with no methods, so a module that skips a query stops the run. Made by `Monitor::Make`.
class Object : public std::enable_shared_from_this<Object> {
public:
    explicit Object(Monitor& monitor);
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    /// The object behind a pointer that a module passes in, or null when it is no host object of that class.
    template <class T>
    static T* From(HostObject pointer) {
        return dynamic_cast<T*>(OwnerOf(pointer));
    }

    /// The bare interface, with a new reference.
    HostObject Lend() { return Lend(facets_[0]); }
    /// From now on queries for this interface are refused.
    void Refuse(const Guid& guid);
    int References() const;
    std::string Kind() const;
    Monitor& Watcher() const { return monitor_; }

    /// Complains when a module uses an interface to which it holds no reference.
    static Object& Use(HostObject self);
    static const BaseSlots kBaseSlots;

protected:
    template <class Table>
    void Offer(const Table& table) {
        AddFacet(&table.base, &Table::kGuid);
    }
    Facet& AddFacet(const BaseSlots* table, const Guid* guid);
    HostObject Lend(Facet& facet);
    /// The interface with a new reference, or null.
    virtual HostObject Find(const Guid& guid);

private:
    friend class Context;

    static Object* OwnerOf(HostObject pointer);
    static ResultCode QueryInterface(HostObject self, const Guid* guid, HostObject* found);
    static std::uint32_t AddRef(HostObject self);
    static std::uint32_t Release(HostObject self);

    Monitor& monitor_;
    std::array<Facet, 4> facets_;
    std::size_t facetCount_ = 0;
    /// Without an audit, nothing else keeps an object alive for a module.
    std::shared_ptr<Object> whileLent_;
};

/// Answers a call that hands out an object. A null one is not found.
template <class Pointer>
ResultCode HandOut(const Pointer& object, HostObject* out) {
    if (!object) return ResultNotFound;
    *out = object->Lend();
    return ResultOk;
}

/// Lends an object as the argument of a call into a module.
class Loan {
public:
    explicit Loan(Object& object) : pointer_(object.Lend()) {}
    Loan(const Loan&) = delete;
    Loan& operator=(const Loan&) = delete;
    ~Loan() { pointer_->table->Release(pointer_); }

    operator HostObject() const { return pointer_; }

private:
    HostObject pointer_;
};

/// Ends the process, where a real host would crash or hang.
[[noreturn]] void Stop(const char* reason);

}  // namespace host
