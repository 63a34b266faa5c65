#include "sdk/runtime/module.h"

#include "sdk/base/export.h"

static void RegisterAllServers() {}

static CTqThisModule thisModule(RegisterAllServers);

TQ_EXPORT HostObject _ITqModule_Create() noexcept { return thisModule.CreateModuleObject(); }
