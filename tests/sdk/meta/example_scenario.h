#pragma once

#include <string>

#include "host/host.h"
#include "host/module.h"

/// Puts every server and interface of the example module to work on two new balls in the host's scene, which has none
/// yet. Returns one line for each thing that came out, and throws `host::ModuleFailure` when the module fails.
std::string DriveMetaExample(host::Host& host, const host::Module& module);
