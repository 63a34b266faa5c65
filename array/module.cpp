/*
 * Exports the function that gives the host this module's object, built around
 * `RegisterAllServers`.
 */
#include "sdk/runtime/module.h"

#include "array/servers.h"
#include "sdk/base/export.h"

static CTqThisModule thisModule(RegisterAllServers);

TQ_EXPORT HostObject _ITqModule_Create() noexcept { return thisModule.CreateModuleObject(); }
