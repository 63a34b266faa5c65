#include "host/module.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <dlfcn.h>
#endif

namespace host {
namespace {

#ifdef _WIN32
std::wstring NativeName(const std::filesystem::path& path) { return std::filesystem::absolute(path).make_preferred(); }
void* Open(const std::filesystem::path& path) { return LoadLibraryW(NativeName(path).c_str()); }
void* OpenIfLoaded(const std::filesystem::path& path) {
    HMODULE library = nullptr;
    return GetModuleHandleExW(0, NativeName(path).c_str(), &library) ? library : nullptr;
}
AnySlot Symbol(void* library, const char* name) {
    return reinterpret_cast<AnySlot>(GetProcAddress(static_cast<HMODULE>(library), name));
}
void Close(void* library) { FreeLibrary(static_cast<HMODULE>(library)); }
#else
void* Open(const std::filesystem::path& path) { return dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW); }
void* OpenIfLoaded(const std::filesystem::path& path) {
    return dlopen(std::filesystem::absolute(path).c_str(), RTLD_NOW | RTLD_NOLOAD);
}
AnySlot Symbol(void* library, const char* name) { return reinterpret_cast<AnySlot>(dlsym(library, name)); }
void Close(void* library) { dlclose(library); }
#endif

std::vector<TagRecord> TagRecordsOf(HostObject described) {
    const auto description = ModuleRef<vt_ITqTagDescription>::Query(described);
    std::vector<TagRecord> tags(description.Call(&vt_ITqTagDescription::CountTags));
    for (std::uint32_t i = 0; i < tags.size(); ++i) Check(description.Call(&vt_ITqTagDescription::GetTag, i, &tags[i]));
    return tags;
}

}  // namespace

ModuleFile::ModuleFile(const std::filesystem::path& path) : library_(Open(path)) {
    if (!library_) throw std::runtime_error("cannot load " + path.string());
    create_ = reinterpret_cast<HostObject (*)()>(Symbol(library_, "_ITqModule_Create"));
    if (!create_) {
        Close(library_);
        throw std::runtime_error(path.string() + " has no entry point");
    }
}

ModuleFile::~ModuleFile() { Close(library_); }

bool ModuleFile::IsLoaded(const std::filesystem::path& path) {
    void* library = OpenIfLoaded(path);
    if (library) Close(library);
    return library != nullptr;
}

Module::Module(HostObject moduleObject) : object(moduleObject) {
    if (!object) throw ModuleFailure{ResultFailed};
}

Module::Module(HostObject moduleObject, Context& context) : Module(moduleObject) {
    Check(object.As<vt_ITqNeedContext>().Call(&vt_ITqNeedContext::ReceiveContext, context.Lend()));
}

std::vector<TagRecord> Module::Servers() const { return TagRecordsOf(object.Raw()); }

std::vector<std::string> TagsOf(HostObject server) {
    std::vector<std::string> texts;
    for (const TagRecord& tag : TagRecordsOf(server)) texts.push_back(std::string(tag.key) + '=' + tag.value);
    return texts;
}

}  // namespace host
