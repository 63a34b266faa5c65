#pragma once

#include <optional>

#include <gmock/gmock.h>

#include "host/host.h"
#include "host/module.h"
#include "tests/support/guid_printer.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

/// Every test ends with the check that the host got all of its references back, and had nothing to complain of.
class HostTest : public testing::Test {
protected:
    ~HostTest() override { EXPECT_THAT(monitor.Problems(), IsEmpty()); }

    host::Host host;
    host::Monitor& monitor = host.monitor;
    host::ValueService& values = host.values;
};

inline std::filesystem::path ModulePath(const char* name) { return std::filesystem::path(TQ_MODULE_DIR) / name; }

/// Drives a built module file through its function tables.
class ModuleTest : public HostTest {
protected:
    explicit ModuleTest(const std::filesystem::path& path) : file(path) {}

    host::ModuleFile file;
    /// Resetting it destroys the module's global data.
    std::optional<host::Module> module{std::in_place, file.Create(), *host.context};
};

/// The code of the `ModuleFailure` that `action` throws, or `ResultOk`.
template <class Action>
ResultCode FailureOf(Action action) {
    try {
        action();
    } catch (const host::ModuleFailure& failure) {
        return failure.code;
    }
    return ResultOk;
}
