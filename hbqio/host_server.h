#pragma once

#include "hbqio/handles.h"
#include "sdk/runtime/services.h"
#include "sdk/wrap/core_services.h"

namespace HBQIO {

/// An instance of one of the host's own "$TQOB" servers, obtained by the first call that can and kept from then on.
template <class Handle>
class HostServer {
public:
    explicit HostServer(const char* serverClass) : serverClass_(serverClass) {}

    /// Unbound, so that a call on it gives `ResultFailed`, while the host has no instance to give.
    const Handle& Obtain() {
        constexpr std::uint32_t kLookupFlags = 1;
        CTqUser_Factory factory;
        if (!server_.IsBound() &&
            Succeeded(directory_.Get().FindServerFactory(serverClass_, "$TQOB", kLookupFlags, factory))) {
            factory.MakeInstance(server_);
        }
        return server_;
    }

    const Handle& IfObtained() const { return server_; }

private:
    const char* serverClass_;
    /// Deliberately looked up only once, when the object is made.
    KeptService<ServerDirectory> directory_;
    Handle server_;
};

}  // namespace HBQIO
