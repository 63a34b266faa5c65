#include "sdk/runtime/module.h"

#include <mutex>

#include "sdk/base/text.h"

namespace {

constexpr std::size_t kServerTableStep = 20;

constinit CTqThisModule* thisModule = nullptr;

CTqThisModule& ThisModule() {
    if (!thisModule) ThrowResult(ResultFailed);
    return *thisModule;
}

}  // namespace

void ServerTable::Append(Server server) {
    try {
        if (servers_.size() == servers_.capacity()) servers_.reserve(servers_.size() + kServerTableStep);
    } catch (const std::bad_alloc&) {
        forgotten_ = servers_.size();
        ThrowResult(ResultOutOfMemory);
    }
    servers_.push_back(std::move(server));
}

CTqThisModule::CTqThisModule(RegistrationRoutine registerServers) : registerServers_(registerServers) {
    thisModule = this;
}

CTqThisModule::~CTqThisModule() { thisModule = nullptr; }

HostObject CTqThisModule::CreateModuleObject() noexcept {
    const std::lock_guard guard(lifecycle_);
    try {
        // Not in the constructor, where a failed allocation would end the host's process.
        if (!FirstInterfaceGuid()) {
            RegisterInterfacesOf<CTqThisModule, CTqModuleThunks, CTqTagDescriptionThunks, CTqNeedContextThunks>();
        }
        ConstructGlobalData();
        if (state_ == ModulePhase::Loaded) {
            registerServers_();
            RunStartupObjects();
        }
        state_ = ModulePhase::Running;
        return NewInstance(*this, nullptr);
    } catch (...) {
        return nullptr;
    }
}

const Guid* CTqThisModule::RegisterServer(const char* name, std::unique_ptr<CTqGenericPolymorph> polymorph) {
    const Guid* firstInterface = polymorph->FirstInterfaceGuid();
    servers_.Append({std::move(polymorph), name, firstInterface});
    return firstInterface;
}

CTqGenericPolymorph* CTqThisModule::FindServer(const char* name) const {
    for (const ServerTable::Server& server : servers_.Listed()) {
        if (SameText(server.name, name)) return server.polymorph.get();
    }
    return nullptr;
}

ResultCode CTqThisModule::CreateServer(const char* name, const Guid* guid, HostObject* server) {
    for (const ServerTable::Server& listed : servers_.Listed()) {
        if (!SameText(listed.name, name)) continue;
        if (guid && (!listed.firstInterface || CompareGuids(guid, listed.firstInterface) != 0)) continue;
        *server = NewInstance(*listed.polymorph, guid);
        return *server ? ResultOk : ResultFailed;
    }
    return ResultNotFound;
}

std::uint32_t CTqThisModule::CountTags() { return static_cast<std::uint32_t>(servers_.Listed().size()); }

ResultCode CTqThisModule::GetTag(std::uint32_t index, TagRecord* tag) {
    if (index >= CountTags()) return ResultOutOfRange;
    const ServerTable::Server& server = servers_.Listed()[index];
    *tag = {"server", server.name, server.firstInterface};
    return ResultOk;
}

ResultCode CTqThisModule::ReceiveContext(HostObject context) {
    StoreHostContext(context);
    return ResultOk;
}

void* CTqThisModule::CreateServerObject() {
    ++moduleObjects_;  // Only `CreateModuleObject` leads here, and it holds the mutex.
    return this;
}

void CTqThisModule::DestroyServerObject(void* /*object*/) noexcept {
    // The list of live instances cannot decide this: a thread that has left it may still be inside the host's lock.
    const std::lock_guard guard(lifecycle_);
    if (--moduleObjects_ != 0) return;
    ShutdownMetaRoot();
    state_ = ModulePhase::GlobalDataDestroyed;
    DestroyGlobalData();
}

const Guid* RegisterServer(const char* name, std::unique_ptr<CTqGenericPolymorph> polymorph) {
    return ThisModule().RegisterServer(name, std::move(polymorph));
}

CTqGenericPolymorph* FindServer(const char* name) { return ThisModule().FindServer(name); }

ModulePhase ModuleState() { return ThisModule().State(); }
