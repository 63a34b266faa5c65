#pragma once

#include "sdk/impl/package.h"

/// The base of a package that needs nothing of its instances: it hands out bare `CTqImpl_PackageInstance` objects.
class CTqDefaultPackage : public CTqImpl_Package {
public:
    ResultCode SpawnInstance(HostObject* instance) override;
    ResultCode InstanceSupports(const Guid* guid) override;
};
