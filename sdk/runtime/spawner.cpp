#include "sdk/runtime/spawner.h"

void RegisterSpawner(const char* name, std::unique_ptr<CTqGenericPolymorph> polymorph) {
    CTqGlobalCache* cache = CTqGlobalCache::Current();
    if (!cache) ThrowResult(ResultFailed);
    cache->StoreSpawner(name, std::move(polymorph));
}

CTqGenericPolymorph* FindSpawner(const char* name) noexcept {
    CTqGlobalCache* cache = CTqGlobalCache::Current();
    return cache ? cache->LookUpSpawner(name) : nullptr;
}
