#pragma once

#include <string>

#include "host/module_ref.h"
#include "host/scene.h"
#include "sdk/abi/file_formats.h"

namespace host {

/// Offers the host's own "$TQOB" loader and saver, whose files have one line for each item: its type and its ident.
/// The second method of each takes a scene and a path and does the work; the others only succeed.
class ServerDirectory : public Object {
public:
    explicit ServerDirectory(Monitor& monitor);

    std::int32_t state = 0;

    ResultCode FindServerFactory(const char* serverClass, const char* name, std::uint32_t flags, HostObject* factory);
    std::int32_t StateCode() { return state; }
};

ResultCode SaveScene(const ModuleRef<vt_ITqSaver>& saver, Scene& scene, const std::string& path);
ResultCode LoadScene(const ModuleRef<vt_ITqLoader>& loader, Scene& scene, const std::string& path);

}  // namespace host
