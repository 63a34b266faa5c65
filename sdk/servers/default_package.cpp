#include "sdk/servers/default_package.h"

#include "sdk/runtime/spawner.h"

namespace {

constexpr Spawner<CTqImpl_PackageInstance, CTqPackageInstanceThunks> kInstances("default_pkg_inst");

}  // namespace

ResultCode CTqDefaultPackage::SpawnInstance(HostObject* instance) {
    *instance = kInstances.Spawn().entry;
    return ResultOk;
}

ResultCode CTqDefaultPackage::InstanceSupports(const Guid* guid) { return YesOrNo(kInstances.SupportsInterface(guid)); }
