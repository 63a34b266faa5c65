#include "sdk/runtime/module.h"

#include "sdk/impl/channel_ui.h"
#include "sdk/impl/modifier.h"
#include "sdk/impl/package.h"
#include "sdk/runtime/services.h"
#include "sdk/runtime/spawner.h"
#include "sdk/wrap/scene_services.h"
#include "tests/support/allocations.h"
#include "tests/support/host_test.h"
#include "tests/support/startup.h"
#include "tests/support/threads.h"
#include "tests/support/thrown.h"

namespace {

using ThisModule = HostTest;

auto NewPackagePolymorph() { return MakePolymorph<CTqImpl_Package, CTqPackageThunks>(); }

constexpr Spawner<CTqImpl_Package, CTqPackageThunks> kSpawner("spawner");

TEST_F(ThisModule, RetriesAFailedRegistrationAndKeepsWhatItHadRegistered) {
    static int runs;
    runs = 0;
    CTqThisModule thisModule([] {
        RegisterServer("early", NewPackagePolymorph());
        if (++runs == 1) throw "anything";
        RegisterServer("late", NewPackagePolymorph());
    });
    EXPECT_EQ(thisModule.CreateModuleObject(), nullptr);
    EXPECT_EQ(ModuleState(), ModulePhase::Loaded);

    const host::Module first(thisModule.CreateModuleObject()), second(thisModule.CreateModuleObject());
    EXPECT_NE(first.object.Raw(), second.object.Raw());
    EXPECT_THAT(host::TagsOf(second.object.Raw()), ElementsAre("server=early", "server=early", "server=late"));
    TagRecord tag;
    EXPECT_EQ(thisModule.GetTag(3, &tag), ResultOutOfRange);

    host::ModuleRef<vt_ITqPackage> server;
    EXPECT_EQ(thisModule.CreateServer("late", nullptr, server.Out()), ResultOk);
    EXPECT_EQ(thisModule.CreateServer(nullptr, nullptr, server.Out()), ResultNotFound);
    EXPECT_NE(FindServer("late"), nullptr);
    EXPECT_EQ(FindServer("Late"), nullptr);
}

TEST_F(ThisModule, FindsAServerByItsExactNameAndTheGuidOfItsFirstInterface) {
    struct Barren final : CTqPolymorph<CTqImpl_Package> {
        void* CreateServerObject() override { return nullptr; }
    };
    struct Both final : CTqImpl_Modifier, CTqImpl_Package {};
    CTqThisModule thisModule([] {
        RegisterServer("twin", NewPackagePolymorph());
        RegisterServer("twin", MakePolymorph<Both, CTqModifierThunks, CTqPackageThunks>());
        auto barren = std::make_unique<Barren>();
        barren->RegisterInterfaces<CTqPackageThunks>();
        RegisterServer("barren", std::move(barren));
    });
    const host::Module module(thisModule.CreateModuleObject(), *host.context);

    host::ModuleRef<vt_ITqModifier> modifier;
    EXPECT_EQ(thisModule.CreateServer("twin", &vt_ITqModifier::kGuid, modifier.Out()), ResultOk);
    EXPECT_EQ(modifier.Call(&vt_ITqModifier::Compute), ResultNotImplemented);
    EXPECT_TRUE(module.Create<vt_ITqPackage>("twin"));

    // "Not found" leaves the out-argument as the caller had it: here the module object, which no server can be.
    const HostObject kept = module.object.Raw();
    const std::pair<const char*, const Guid*> absent[] = {
        {"Twin", &vt_ITqPackage::kGuid}, {"twin", &vt_ITqChannelUI::kGuid}, {"twi", &vt_ITqPackage::kGuid}};
    for (const auto& [name, guid] : absent) {
        HostObject untouched = kept;
        EXPECT_EQ(thisModule.CreateServer(name, guid, &untouched), ResultNotFound) << name;
        EXPECT_EQ(untouched, kept) << name << ": a server that was not found wrote the out-argument";
    }
    HostObject none = kept;
    EXPECT_EQ(thisModule.CreateServer("barren", &vt_ITqPackage::kGuid, &none), ResultFailed);

    TagRecord tag;
    EXPECT_EQ(thisModule.GetTag(1, &tag), ResultOk);
    EXPECT_STREQ(tag.value, "twin");
    EXPECT_EQ(tag.guid, &vt_ITqModifier::kGuid);
}

TEST_F(ThisModule, TheServerTableGrowsByTwentyAndIsEmptiedWhenItCannot) {
    CTqThisModule thisModule([] {});
    for (int i = 0; i < 40; ++i) {
        auto polymorph = NewPackagePolymorph();
        const AllocationWatch watch;
        EXPECT_EQ(RegisterServer("server", std::move(polymorph)), &vt_ITqPackage::kGuid);
        EXPECT_EQ(watch.Count() > 0, i % 20 == 0) << i;
    }
    EXPECT_EQ(thisModule.CountTags(), 40U);

    const auto failing = [] {
        auto polymorph = NewPackagePolymorph();
        AllocationWatch watch;
        watch.Fail(0, 1);
        RegisterServer("one too many", std::move(polymorph));
    };
    EXPECT_EQ(ThrownBy(failing), ResultOutOfMemory);
    EXPECT_EQ(thisModule.CountTags(), 0U);
    RegisterServer("afresh", NewPackagePolymorph());
    EXPECT_EQ(thisModule.CountTags(), 1U);
}

TEST_F(ThisModule, TheGlobalDataGoesWithTheLastModuleObjectAndComesBack) {
    CTqThisModule thisModule([] {
        RegisterServer("server", NewPackagePolymorph());
        kSpawner.Register();
    });
    std::optional<host::Module> first(std::in_place, thisModule.CreateModuleObject(), *host.context);
    std::optional<host::Module> second(std::in_place, thisModule.CreateModuleObject());
    const KeptService<ValueService> kept;

    first.reset();
    EXPECT_TRUE(kept.Get());
    EXPECT_NE(FindSpawner("spawner"), nullptr);

    second.reset();
    EXPECT_EQ(ModuleState(), ModulePhase::GlobalDataDestroyed);
    EXPECT_THAT(monitor.Problems(), IsEmpty());
    EXPECT_EQ(FindHostService(&vt_ITqValueService::kGuid), nullptr);
    EXPECT_EQ(FindSpawner("spawner"), nullptr);
    EXPECT_EQ(ThrownBy([] { kSpawner.Register(); }), ResultFailed);

    const host::Module again(thisModule.CreateModuleObject(), *host.context);
    EXPECT_EQ(ModuleState(), ModulePhase::Running);
    EXPECT_EQ(again.Servers().size(), 1U);
    EXPECT_TRUE(kSpawner.SupportsInterface(nullptr));
    EXPECT_NE(FindHostService(&vt_ITqValueService::kGuid), nullptr);
    EXPECT_FALSE(kept.Get());
}

TEST_F(ThisModule, UnloadingReleasesEverythingAndOrphansTheModuleObject) {
    std::optional<CTqThisModule> thisModule(std::in_place, [] {});
    const host::Module module(thisModule->CreateModuleObject(), *host.context);
    thisModule.reset();
    EXPECT_THAT(monitor.Problems(), IsEmpty());
    EXPECT_EQ(FailureOf([&] { module.Create<vt_ITqPackage>("any"); }), ResultFailed);
}

TEST_F(ThisModule, ModuleObjectsComeAndGoOnManyThreads) {
    CTqThisModule thisModule([] { RegisterServer("server", NewPackagePolymorph()); });
    std::vector<std::optional<host::Module>> modules(kThreads);
    OnThreads([&](int thread) { modules[thread].emplace(thisModule.CreateModuleObject()); });
    EXPECT_EQ(thisModule.CountTags(), 1U);

    thisModule.ReceiveContext(host.context->Lend());
    OnThreads([&](int thread) { modules[thread].reset(); });
    EXPECT_THAT(monitor.Problems(), IsEmpty());
}

TEST_F(ThisModule, StartsEarlyObjectsNewestFirstAndThenTheRest) {
    static std::string started;
    started.clear();
    LetterStartup a(started, 'a'), b(started, 'b');
    CTqThisModule thisModule([] { started += "routine "; });
    LetterStartup c(started, 'c'), d(started, 'd');
    std::make_unique<LetterStartup>(started, 'x').reset();

    const host::Module first(thisModule.CreateModuleObject()), second(thisModule.CreateModuleObject());
    EXPECT_EQ(started, "routine bacd");
}

}  // namespace
