#pragma once

#include <utility>

#include "sdk/base/object.h"
#include "sdk/wrap/interface_view.h"

/// A handle owns at most one reference to one interface, which it always obtained by its own query. No operation
/// throws, and a bind that fails leaves the handle unbound. A handle is not shared between threads.
class CTqLocalizedObject : public CTqObject {
public:
    /// Binds to the object's interface of this family. The caller keeps its own reference.
    virtual bool BindByQuery(HostObject object) = 0;
    /// As `BindByQuery`, and consumes the caller's reference whatever the outcome.
    virtual bool AdoptByQuery(HostObject object) = 0;
    virtual bool BindFromWrapper(const CTqLocalizedObject& other) = 0;
    virtual bool IsBound() const = 0;
    virtual void Unbind() = 0;
    /// Hands the interface out with a new reference; `ResultNotFound` when unbound.
    virtual ResultCode ShareInterface(HostObject* out) const = 0;
    /// The interface without a reference, to pass to the host; null when unbound.
    virtual HostObject RawInterface() const = 0;
    virtual const Guid* InterfaceGuid() const = 0;
};

/// Takes an object that a host call handed out together with its result. Returns the call's failure,
/// `ResultNoInterface` for an object of the wrong kind, or `ResultOk` when the handle is bound.
inline ResultCode BindResultObject(CTqLocalizedObject& handle, ResultCode result, HostObject object) {
    if (Failed(result)) {
        handle.Unbind();
        return result;
    }
    return handle.AdoptByQuery(object) ? ResultOk : ResultNoInterface;
}

template <class Table>
class CTqLocalize : public CTqLocalizedObject {
public:
    CTqLocalize(const CTqLocalize&) = delete;
    CTqLocalize& operator=(const CTqLocalize&) = delete;
    ~CTqLocalize() override { Hold(nullptr); }

    bool BindByQuery(HostObject object) override {
        // Querying before releasing makes it safe to bind again to the object already held.
        HostObject found = QueryInterfaceOf(object, InterfaceGuid());
        Unbind();
        held_ = InterfaceView<Table>(found);
        return found != nullptr;
    }

    bool AdoptByQuery(HostObject object) override {
        BindByQuery(object);
        if (object) ReleaseInterface(object);
        return IsBound();
    }

    bool BindFromWrapper(const CTqLocalizedObject& other) override { return BindByQuery(other.RawInterface()); }
    bool IsBound() const override { return held_.Raw() != nullptr; }
    void Unbind() override { Hold(nullptr); }

    ResultCode ShareInterface(HostObject* out) const override {
        if (!IsBound()) return ResultNotFound;
        *out = AddRefInterface(held_.Raw());
        return ResultOk;
    }

    HostObject RawInterface() const override { return held_.Raw(); }

protected:
    CTqLocalize() = default;

    const InterfaceView<Table>& Held() const { return held_; }
    void MoveFrom(CTqLocalize& other) { Hold(std::exchange(other.held_, {}).Raw()); }

private:
    void Hold(HostObject owned) {
        if (HostObject previous = std::exchange(held_, InterfaceView<Table>(owned)).Raw()) ReleaseInterface(previous);
    }

    InterfaceView<Table> held_;
};

/// The `CTqLoc_` class of every family. The `CTqUser_` class derived from it adds the interface's typed methods,
/// which on an unbound handle fail without calling anything.
///
/// A copy queries the object anew, and is unbound if the host refuses. A move only passes the reference on.
template <class Table>
class ClientHandle : public CTqLocalize<Table> {
public:
    ClientHandle() = default;
    explicit ClientHandle(HostObject object) { CTqLocalize<Table>::BindByQuery(object); }
    explicit ClientHandle(const CTqLocalizedObject& other) : ClientHandle(other.RawInterface()) {}
    ClientHandle(const ClientHandle& other) : ClientHandle(other.RawInterface()) {}
    ClientHandle(ClientHandle&& other) noexcept { this->MoveFrom(other); }
    ~ClientHandle() override = default;

    ClientHandle& operator=(const ClientHandle& other) {
        if (this != &other) this->BindFromWrapper(other);
        return *this;
    }

    ClientHandle& operator=(ClientHandle&& other) noexcept {
        this->MoveFrom(other);
        return *this;
    }

    const Guid* InterfaceGuid() const override { return &Table::kGuid; }
};
