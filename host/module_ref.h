#pragma once

#include <utility>

#include "sdk/abi/interface.h"

namespace host {

/// Thrown when a module answers the host with a failure.
struct ModuleFailure {
    ResultCode code;
};

inline void Check(ResultCode code) {
    if (Failed(code)) throw ModuleFailure{code};
}

/// The host's one reference to an interface of a module's object.
template <class Table>
class ModuleRef {
public:
    ModuleRef() = default;
    /// Takes over a reference.
    explicit ModuleRef(HostObject pointer) : pointer_(pointer) {}
    ModuleRef(ModuleRef&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    ModuleRef& operator=(ModuleRef other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }
    ~ModuleRef() {
        if (pointer_) pointer_->table->Release(pointer_);
    }

    /// A reference of its own to an object that is only lent; empty when it lacks the interface.
    static ModuleRef Query(HostObject pointer) {
        ModuleRef found;
        pointer->table->QueryInterface(pointer, &Table::kGuid, found.Out());
        return found;
    }

    explicit operator bool() const { return pointer_ != nullptr; }
    HostObject Raw() const { return pointer_; }
    /// Where a call can store a reference for this to own.
    HostObject* Out() {
        *this = {};
        return &pointer_;
    }

    template <class Other>
    ModuleRef<Other> As() const {
        return ModuleRef<Other>::Query(pointer_);
    }

    template <class Result, class... Params>
    Result Call(Result (*Table::*slot)(HostObject, Params...), std::type_identity_t<Params>... args) const {
        if (!pointer_) throw ModuleFailure{ResultNoInterface};
        return (TableOf<Table>(pointer_).*slot)(pointer_, args...);
    }

private:
    HostObject pointer_ = nullptr;
};

}  // namespace host
