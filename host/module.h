#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "host/context.h"
#include "host/module_ref.h"
#include "sdk/abi/module.h"

namespace host {

/// A module file, loaded for as long as this lives.
class ModuleFile {
public:
    /// Throws when the file cannot be loaded or lacks the entry point.
    explicit ModuleFile(const std::filesystem::path& path);
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;
    ~ModuleFile();

    static bool IsLoaded(const std::filesystem::path& path);

    /// Calls `_ITqModule_Create`.
    HostObject Create() const { return create_(); }

private:
    void* library_;
    HostObject (*create_)();
};

/// A module object that has been given the context. Its operations throw `ModuleFailure`.
class Module {
public:
    /// Takes over what `_ITqModule_Create` returned.
    Module(HostObject moduleObject, Context& context);
    /// A further module object, of a module that has its context.
    explicit Module(HostObject moduleObject);

    /// One tag for each server: its name is the value.
    std::vector<TagRecord> Servers() const;

    template <class Table>
    ModuleRef<Table> Create(const char* name) const {
        ModuleRef<Table> server;
        Check(object.Call(&vt_ITqModule::CreateServer, name, &Table::kGuid, server.Out()));
        return server;
    }

    ModuleRef<vt_ITqModule> object;
};

/// The tags of a server, each as "key=value".
std::vector<std::string> TagsOf(HostObject server);

}  // namespace host
