#include "sdk/runtime/services.h"

#include "sdk/wrap/core_services.h"

HostObject FindHostService(const Guid* guid) noexcept {
    CTqGlobalCache* cache = CTqGlobalCache::Current();
    return cache ? cache->LookUpService(guid) : nullptr;
}

HostObject FindHostServiceByText(const char* guidText) noexcept { return FindHostService(GuidFromText(guidText)); }

const Guid* GuidFromText(const char* text) noexcept {
    CTqGlobalCache* cache = CTqGlobalCache::Current();
    return cache ? cache->GuidFromText(text) : nullptr;
}

bool ServerDirectoryStateIsZero() noexcept { return FindService<ServerDirectory>().StateCode() == 0; }
