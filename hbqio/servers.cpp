// The ".hbq" file type: the host's own scene format under a second name. Every call is handed on unchanged.
#include "hbqio/servers.h"

#include "hbqio/bases.h"
#include "hbqio/host_server.h"
#include "sdk/runtime/module.h"

namespace HBQIO {
namespace {

constexpr const char* kServerName = "HBQ";
constexpr const char* kObjectClass = "scene2";
constexpr TagRecord kUserName = {"server.username", "@hbqio@username@"};

class Loader final : public CTqImpl_Loader {
public:
    // The table ends with kEndOfTags, so a new tag has to go before it.
    static constexpr TagRecord TagTable[] = {
        {"loader.classList", kObjectClass},
        {"loader.dosPattern", "*.hbq"},
        kUserName,
        kEndOfTags,
    };

    ResultCode OptionalEntry1(HostWord a, HostWord b) override { return host_.Obtain().OptionalEntry1(a, b); }
    ResultCode OptionalEntry2(HostWord a, HostWord b, HostWord c) override {
        return host_.Obtain().OptionalEntry2(a, b, c);
    }
    ResultCode OptionalEntry3(HostWord a, HostWord b, HostWord c) override {
        return host_.Obtain().OptionalEntry3(a, b, c);
    }
    // IfObtained never creates the host's loader. If no earlier call obtained one, there is no
    // instance that this call could concern, and making one just for it would be pointless.
    void OptionalEntry4() override { host_.IfObtained().OptionalEntry4(); }
    ResultCode OptionalEntry5(HostWord a) override { return host_.Obtain().OptionalEntry5(a); }

private:
    // Belongs to this Loader alone, so successive calls on one Loader reach the same host instance
    // and can build on each other.
    HostServer<CTqUser_Loader> host_{"loader2"};
};

class Saver final : public CTqImpl_Saver {
public:
    // Shares kObjectClass with the loader's table, which keeps the class that is saved and the
    // class that is loaded the same.
    static constexpr TagRecord TagTable[] = {
        {"saver.outClass", kObjectClass}, {"saver.dosType", "hbq"}, kUserName, {"saver.overwrite", "1"}, kEndOfTags,
    };

    ResultCode OptionalEntry1(HostWord a, HostWord b) override { return host_.Obtain().OptionalEntry1(a, b); }
    ResultCode OptionalEntry2(HostWord a, HostWord b, HostWord c) override {
        return host_.Obtain().OptionalEntry2(a, b, c);
    }

private:
    HostServer<CTqUser_Saver> host_{"saver"};
};

}  // namespace

void RegisterServers() {
    // The first thunk type is what sets this registration apart from the next one, so the order of
    // the template arguments matters.
    RegisterServer(kServerName, MakePolymorph<Saver, CTqSaverThunks, CTqStaticTagThunks>());
    RegisterServer(kServerName, MakePolymorph<Loader, CTqLoaderThunks, CTqStaticTagThunks>());
}

}  // namespace HBQIO
