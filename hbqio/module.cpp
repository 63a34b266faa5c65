/*
 * Exports the function that creates the module object, whose servers come from RegisterServers.
 */
#include "sdk/runtime/module.h"

#include "hbqio/servers.h"
#include "sdk/base/export.h"

static CTqThisModule thisModule(HBQIO::RegisterServers);

TQ_EXPORT HostObject _ITqModule_Create() noexcept { return thisModule.CreateModuleObject(); }
