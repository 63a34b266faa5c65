#pragma once

#include "sdk/abi/interface.h"

inline HostObject AddRefInterface(HostObject object) {
    object->table->AddRef(object);
    return object;
}

inline std::uint32_t ReleaseInterface(HostObject object) { return object->table->Release(object); }

/// The object's interface of that GUID, with a reference for the caller. Null for a null object and for a refusal.
inline HostObject QueryInterfaceOf(HostObject object, const Guid* guid) {
    HostObject found = nullptr;
    return object && Succeeded(object->table->QueryInterface(object, guid, &found)) ? found : nullptr;
}

/// Whether two interface pointers belong to one object. Throws the code of a query that fails.
bool IsSameObject(HostObject a, HostObject b);

/// Makes calls on an interface without owning it. A call on a view of null fails as a host call might, so that no
/// caller ever goes through a null pointer.
template <class Table>
class InterfaceView {
public:
    using FunctionTable = Table;

    InterfaceView() = default;
    explicit InterfaceView(HostObject object) : object_(object) {}

    explicit operator bool() const { return object_ != nullptr; }
    HostObject Raw() const { return object_; }

    /// Calls a method that returns its answer directly; `fallback` is the answer of a null view.
    template <class Answer, class Slot, class... Args>
    Answer Ask(Answer fallback, Slot Table::*slot, Args... args) const {
        return object_ ? (TableOf<Table>(object_).*slot)(object_, args...) : fallback;
    }

    /// Calls a method that returns a result code.
    template <class Slot, class... Args>
    ResultCode Call(Slot Table::*slot, Args... args) const {
        return Ask(ResultFailed, slot, args...);
    }

    /// Calls a method that returns nothing.
    template <class Slot, class... Args>
    void Tell(Slot Table::*slot, Args... args) const {
        if (object_) (TableOf<Table>(object_).*slot)(object_, args...);
    }

    /// Calls a method whose last argument receives a `Value`. A failure gives zero or null.
    template <class Value, class Slot, class... Args>
    Value Get(Slot Table::*slot, Args... args) const {
        Value value{};
        return Succeeded(Call(slot, args..., &value)) ? value : Value{};
    }

    /// Calls a method whose last argument receives an object, and takes that into a new handle, which a failure
    /// leaves unbound.
    template <class Handle, class Slot, class... Args>
    Handle Take(Slot Table::*slot, Args... args) const {
        Handle handle;
        handle.AdoptByQuery(Get<HostObject>(slot, args...));
        return handle;
    }

    /// As `Take`, for a caller that has the handle or needs the code: see `BindResultObject`.
    template <class Handle, class Slot, class... Args>
    ResultCode TakeInto(Handle& handle, Slot Table::*slot, Args... args) const {
        HostObject object = nullptr;
        const ResultCode result = Call(slot, args..., &object);
        return BindResultObject(handle, result, object);
    }

private:
    HostObject object_ = nullptr;
};
