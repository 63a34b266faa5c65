#pragma once

#include <span>

#include "host/rig.h"

/// A modifier whose work grows with its output, for measuring time and memory.
struct Workload {
    const char* name;
    const char* package;
    const char* output;
    /// Sets the item up to give `count` elements, an even number.
    void (*prepare)(host::Host& host, host::Item& item, int count);
};

std::span<const Workload> Workloads();

/// A host that keeps no audit, with array.tq loaded and the nodes of one workload built.
struct WorkloadRun {
    WorkloadRun(const std::filesystem::path& arrayModule, const Workload& workload, int count);

    /// Returns the number of elements.
    std::size_t Compute() const;

    host::Host host{host::Audit::Off};
    host::ModuleFile file;
    host::Module module{file.Create(), *host.context};
    host::Rig rig{host, module};
    host::Item& item;
    host::Channel& output;
};
