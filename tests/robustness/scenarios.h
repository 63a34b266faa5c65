#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "host/host.h"
#include "host/module.h"

/// The plain values that came out of a module, in order.
using Outcome = std::vector<std::string>;

/// One use of a module, from its first server to its last release.
struct Scenario {
    std::string name;
    std::filesystem::path module;
    /// Throws `host::ModuleFailure` when the module answers with a failure.
    std::function<Outcome(host::Host&, const host::Module&)> drive;
    /// With a sound host.
    Outcome expected;
    /// What the module may give instead when it cannot read a setting or use the host as it would like.
    std::vector<Outcome> fallbacks = {};

    /// Whether the outcome is the expected one or a fallback, but for missing values.
    bool Allows(const Outcome& outcome) const;
};

inline void PrintTo(const Scenario& scenario, std::ostream* out) { *out << scenario.name; }

std::vector<Scenario> Scenarios();
