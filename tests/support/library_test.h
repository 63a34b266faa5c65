#pragma once

#include "sdk/runtime/module.h"
#include "tests/support/host_test.h"

/// For library code that no module's server reaches: the test program is itself a module, loaded anew for each test.
class LibraryTest : public HostTest {
protected:
    CTqThisModule thisModule{[] {}};
    /// Resetting it destroys the global data.
    std::optional<host::Module> module{std::in_place, thisModule.CreateModuleObject(), *host.context};
};
