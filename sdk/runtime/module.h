#pragma once

#include <atomic>
#include <memory>
#include <span>
#include <vector>

#include "sdk/impl/module.h"
#include "sdk/impl/tag_description.h"
#include "sdk/runtime/first_use_mutex.h"
#include "sdk/runtime/global_data.h"
#include "sdk/runtime/polymorph.h"

/// The servers that a module offers, in the order of their registration.
class ServerTable {
public:
    struct Server {
        std::unique_ptr<CTqGenericPolymorph> polymorph;
        const char* name;
        const Guid* firstInterface;
    };

    std::span<const Server> Listed() const { return std::span(servers_).subspan(forgotten_); }
    /// When the table cannot grow it forgets every server and throws `ResultOutOfMemory`.
    void Append(Server server);

private:
    std::vector<Server> servers_;
    /// Forgotten servers stay, unlisted, because something may still point at their polymorphs.
    std::size_t forgotten_ = 0;
};

enum class ModulePhase : std::uint32_t { Loaded = 0, Running = 1, GlobalDataDestroyed = 2 };

/// The module itself. Each module defines one, statically, and exports its `CreateModuleObject`:
///
///     CTqThisModule thisModule(RegisterAllServers);
///     TQ_EXPORT HostObject _ITqModule_Create() noexcept { return thisModule.CreateModuleObject(); }
///
/// It is its own polymorph: every module object that the host holds is an instance whose object is this one.
class CTqThisModule final : public CTqImpl_Module,
                            public CTqImpl_TagDescription,
                            public CTqImpl_NeedContext,
                            public CTqGenericPolymorph,
                            public CTqGlobalCache {
public:
    /// Registers the module's servers and spawners, and reports a failure by throwing.
    using RegistrationRoutine = void (*)();

    explicit CTqThisModule(RegistrationRoutine registerServers);
    ~CTqThisModule() override;

    /// A new module object with one reference, or null. The first call that gets that far registers the servers;
    /// what a failed attempt registered deliberately stays, so a retry can list a server twice.
    HostObject CreateModuleObject() noexcept;

    const Guid* RegisterServer(const char* name, std::unique_ptr<CTqGenericPolymorph> polymorph);
    CTqGenericPolymorph* FindServer(const char* name) const;
    ModulePhase State() const { return state_; }

    /// A null `guid` takes the first server of that name, whatever its first interface.
    ResultCode CreateServer(const char* name, const Guid* guid, HostObject* server) override;
    std::uint32_t CountTags() override;
    ResultCode GetTag(std::uint32_t index, TagRecord* tag) override;
    ResultCode ReceiveContext(HostObject context) override;

private:
    void* CreateServerObject() override;
    void DestroyServerObject(void* object) noexcept override;

    const RegistrationRoutine registerServers_;
    /// Written only during registration, before the host has a module object to read it through.
    ServerTable servers_;
    std::atomic<ModulePhase> state_ = ModulePhase::Loaded;
    /// Guards the start and the end of the global data, and the count that decides them.
    FirstUseMutex lifecycle_;
    std::uint32_t moduleObjects_ = 0;
};

/// Lists a server, whose interfaces are already registered, and returns the GUID of its first. The module keeps the
/// polymorph until it is unloaded. The name is not copied, and must live as long.
const Guid* RegisterServer(const char* name, std::unique_ptr<CTqGenericPolymorph> polymorph);

/// The first server of that exact name, or null.
CTqGenericPolymorph* FindServer(const char* name);

ModulePhase ModuleState();

/// Called when the last module object goes. A meta tree has nothing to do then: it lives until unload.
inline void ShutdownMetaRoot() {}
