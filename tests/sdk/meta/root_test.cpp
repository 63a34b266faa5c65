#include <deque>

#include "sdk/impl/package.h"
#include "sdk/meta/package.h"
#include "tests/sdk/meta/meta_test.h"
#include "tests/support/allocations.h"

namespace {

MetaObject PackageFactory() { return MakePolymorph<CTqImpl_Package, CTqPackageThunks>(); }

class MetaRoot : public HostTest {
protected:
    Node& AddServer(CTqMeta& parent, const char* name) {
        Node& server = nodes_.emplace_back("server", name);
        server.make = PackageFactory;
        parent.AddChild(server);
        return server;
    }

    /// The names of the servers, or "failed".
    std::string Create() {
        const HostObject object = thisModule->CreateModuleObject();
        if (!object) return "failed";
        std::string names;
        for (const TagRecord& server : host::Module(object).Servers()) names += server.value;
        return names;
    }

    std::optional<CTqThisModule> thisModule{std::in_place, [] {}};

private:
    std::deque<Node> nodes_;
};

TEST_F(MetaRoot, RegistersEachServerOnceAndParentsFirst) {
    struct Root : CTqMetaRoot {
        Root() : CTqMetaRoot("server", "r") {}
        MetaObject MakeObject() override { return PackageFactory(); }
        bool SetupPass() override { return ++passes, false; }
        int passes = 0;
    } root;
    Node group("interface");
    root.AddChild(group);
    AddServer(AddServer(group, "a"), "b");
    AddServer(root, "a");

    EXPECT_EQ(Create(), "raba");
    StartMetaRoot(root);
    EXPECT_EQ(Create(), "raba");
    EXPECT_EQ(root.passes, 1);
}

TEST_F(MetaRoot, AFailedStartIsRunAgain) {
    CTqMetaRoot root;
    AddServer(root, "a");
    Node& troubled = AddServer(root, "b");

    troubled.pass = []() -> bool { ThrowResult(ResultDisabled); };
    EXPECT_EQ(Create(), "failed");
    troubled.pass = [] { return false; };
    for (const auto& useless :
         std::initializer_list<std::function<MetaObject()>>{[] { return MetaObject(); }, [] { return MetaFactory(); },
                                                            []() -> MetaObject { throw std::bad_alloc(); }}) {
        troubled.make = useless;
        EXPECT_EQ(Create(), "failed");
    }
    troubled.make = PackageFactory;
    EXPECT_EQ(Create(), "ab");
}

TEST_F(MetaRoot, AStartedRootRegistersAgainWhenTheTableHasForgottenItsServers) {
    // The table grows for the twenty-first server. All have one name, so that finding one says nothing of the others.
    CTqMetaRoot started, later;
    for (int i = 0; i < 20; ++i) AddServer(started, "a");
    Node& last = AddServer(later, "b");
    std::optional<AllocationWatch> watch;
    last.make = [&] {
        MetaObject factory = PackageFactory();
        watch.emplace().Fail(0, 1);
        return factory;
    };
    EXPECT_EQ(Create(), "failed");
    ASSERT_EQ(FindServer("a"), nullptr);

    last.make = PackageFactory;
    EXPECT_EQ(Create(), std::string(20, 'a') + 'b');
}

TEST_F(MetaRoot, TheTreeAndTheModuleComeAndGoInEitherOrder) {
    struct Package : CTqMeta_Package_Core {
        Package() : CTqMeta_Package_Core("package") { root.AddChild(*this); }
        std::unique_ptr<CTqPackage> NewUserObject() override { return std::make_unique<CTqPackage>(); }
        CTqMetaRoot root;
    };
    thisModule.reset();

    for (const auto& [madeFirst, goesFirst] : {std::pair(false, false), {false, true}, {true, false}, {true, true}}) {
        std::optional<Package> tree;
        if (madeFirst) tree.emplace();
        thisModule.emplace([] {});
        if (!madeFirst) tree.emplace();

        const host::Module module(thisModule->CreateModuleObject(), *host.context);
        const auto server = module.Create<vt_ITqPackage>("package");
        host::ModuleRef<vt_ITqPackageInstance> instance;
        ASSERT_EQ(server.Call(&vt_ITqPackage::SpawnInstance, instance.Out()), ResultOk);
        // The objects of orphaned instances are deliberately left, so that anything else left shows as a leak.
        const std::unique_ptr<CTqImpl_Package> first(static_cast<CTqImpl_Package*>(EntryOf(server.Raw())->object));
        const std::unique_ptr<CTqImpl_PackageInstance> second(
            static_cast<CTqImpl_PackageInstance*>(EntryOf(instance.Raw())->object));

        if (goesFirst) tree.reset();
        thisModule.reset();
        tree.reset();
        EXPECT_EQ(server.Call(&vt_ITqPackage::DeclareChannels, nullptr), ResultFailed);
        EXPECT_EQ(instance.Call(&vt_ITqPackageInstance::ApproveItem, nullptr), ResultFailed);
    }
}

}  // namespace
