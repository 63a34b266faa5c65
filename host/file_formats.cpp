#include "host/file_formats.h"

#include <fstream>

#include "host/table.h"
#include "sdk/abi/services.h"

namespace host {
namespace {

class Loader : public Object {
public:
    explicit Loader(Monitor& monitor) : Object(monitor) {
        static const auto table = MakeTable<vt_ITqLoader>([](auto& t) {
            HOST_SERVE(t, Loader, OptionalEntry1);
            HOST_SERVE(t, Loader, OptionalEntry2);
            HOST_SERVE(t, Loader, OptionalEntry3);
            HOST_SERVE(t, Loader, OptionalEntry4);
            HOST_SERVE(t, Loader, OptionalEntry5);
        });
        Offer(table);
    }

    ResultCode OptionalEntry1(HostWord, HostWord) { return ResultOk; }
    ResultCode OptionalEntry3(HostWord, HostWord, HostWord) { return ResultOk; }
    void OptionalEntry4() {}
    ResultCode OptionalEntry5(HostWord) { return ResultOk; }

    ResultCode OptionalEntry2(HostWord scene, HostWord path, HostWord) {
        std::ifstream file(reinterpret_cast<const char*>(path));
        if (!file) return ResultNotFound;
        for (std::string type, ident; file >> type >> ident;) reinterpret_cast<Scene*>(scene)->Add(type, ident);
        return ResultOk;
    }
};

class Saver : public Object {
public:
    explicit Saver(Monitor& monitor) : Object(monitor) {
        static const auto table = MakeTable<vt_ITqSaver>([](auto& t) {
            HOST_SERVE(t, Saver, OptionalEntry1);
            HOST_SERVE(t, Saver, OptionalEntry2);
        });
        Offer(table);
    }

    ResultCode OptionalEntry1(HostWord, HostWord) { return ResultOk; }

    ResultCode OptionalEntry2(HostWord scene, HostWord path, HostWord) {
        std::ofstream file(reinterpret_cast<const char*>(path));
        for (const auto& item : reinterpret_cast<Scene*>(scene)->items)
            file << item->type << ' ' << item->ident << '\n';
        return file.flush() ? ResultOk : ResultFailed;
    }
};

class Factory : public Object {
public:
    Factory(Monitor& monitor, bool ofLoaders) : Object(monitor), ofLoaders_(ofLoaders) {
        static const auto table = MakeTable<vt_ITqFactory>([](auto& t) { HOST_SERVE(t, Factory, MakeInstance); });
        Offer(table);
    }

    ResultCode MakeInstance(HostObject* server) {
        return ofLoaders_ ? HandOut(Watcher().Make<Loader>(), server) : HandOut(Watcher().Make<Saver>(), server);
    }

private:
    bool ofLoaders_;
};

}  // namespace

ServerDirectory::ServerDirectory(Monitor& monitor) : Object(monitor) {
    static const auto table = MakeTable<vt_ITqServerDirectory>([](auto& t) {
        HOST_SERVE(t, ServerDirectory, FindServerFactory);
        HOST_SERVE(t, ServerDirectory, StateCode);
    });
    Offer(table);
}

ResultCode ServerDirectory::FindServerFactory(const char* serverClass, const char* name, std::uint32_t flags,
                                              HostObject* factory) {
    if (flags != 1) {
        Watcher().Complain("a server factory was looked for with flags other than 1");
        return ResultInvalidArgument;
    }
    const std::string wanted = std::string(serverClass) + ' ' + name;
    if (wanted == "loader2 $TQOB") return HandOut(Watcher().Make<Factory>(true), factory);
    if (wanted == "saver $TQOB") return HandOut(Watcher().Make<Factory>(false), factory);
    return ResultNotFound;
}

ResultCode SaveScene(const ModuleRef<vt_ITqSaver>& saver, Scene& scene, const std::string& path) {
    return saver.Call(&vt_ITqSaver::OptionalEntry2, reinterpret_cast<HostWord>(&scene),
                      reinterpret_cast<HostWord>(path.c_str()), 0);
}

ResultCode LoadScene(const ModuleRef<vt_ITqLoader>& loader, Scene& scene, const std::string& path) {
    return loader.Call(&vt_ITqLoader::OptionalEntry2, reinterpret_cast<HostWord>(&scene),
                       reinterpret_cast<HostWord>(path.c_str()), 0);
}

}  // namespace host
