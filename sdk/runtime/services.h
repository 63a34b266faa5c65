#pragma once

#include "sdk/abi/interface.h"
#include "sdk/runtime/global_data.h"

/// A host service, or null when it cannot be had. It is borrowed: never released, and valid only while the module's
/// global data lives.
HostObject FindHostService(const Guid* guid) noexcept;
HostObject FindHostServiceByText(const char* guidText) noexcept;

/// The host's long-lived GUID for a text without braces, or null.
const Guid* GuidFromText(const char* text) noexcept;

/// False also when there is no server directory.
bool ServerDirectoryStateIsZero() noexcept;

/// A typed view of a host service, such as `ValueService`, for use within one call from the host.
template <class Service>
Service FindService() noexcept {
    return Service(FindHostService(&Service::FunctionTable::kGuid));
}

/// A service that is looked up once and kept from call to call. When the global data goes, it becomes null.
template <class Service>
class KeptService {
public:
    Service Get() const noexcept { return generation_ == CTqGlobalCache::Generation() ? service_ : Service(); }

private:
    std::uint32_t generation_ = CTqGlobalCache::Generation();
    Service service_ = FindService<Service>();
};
