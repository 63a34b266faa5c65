#include "sdk/runtime/services.h"

#include <algorithm>

#include "sdk/abi/services.h"
#include "sdk/impl/modifier.h"
#include "sdk/impl/package.h"
#include "sdk/runtime/result_text.h"
#include "sdk/runtime/spawner.h"
#include "sdk/wrap/interface_view.h"
#include "tests/support/library_test.h"
#include "tests/support/startup.h"
#include "tests/support/threads.h"
#include "tests/support/thrown.h"

namespace {

const Guid* const kValues = &vt_ITqValueService::kGuid;

/// A module that has asked the host for nothing yet.
class FreshGlobalData : public HostTest {
protected:
    CTqGlobalCache cache;
};

TEST_F(FreshGlobalData, NeedsAContextAndThenAsksItOnce) {
    EXPECT_EQ(FindHostService(kValues), nullptr);
    EXPECT_EQ(GuidFromText("DD2C3059-2CD0-4C7D-860C-CF353CFB2F92"), nullptr);
    EXPECT_FALSE(cache.EnsureGuidRegistry());
    EXPECT_FALSE(cache.EnsureCacheLock());

    cache.StoreHostContext(host.context->Lend());
    EXPECT_EQ(cache.LookUpCachedService(kValues), nullptr);
    HostObject service = FindHostServiceByText("DD2C3059-2CD0-4C7D-860C-CF353CFB2F92");
    EXPECT_EQ(host::Object::From<host::ValueService>(service), &values);
    EXPECT_EQ(FindHostServiceByText("no GUID"), nullptr);

    monitor.Fail("");
    EXPECT_EQ(FindHostService(kValues), service);
    EXPECT_EQ(cache.LookUpServiceExact(kValues), service);
    EXPECT_EQ(cache.LookUpCachedService(kValues), service);
    for (auto lookUp :
         {&CTqGlobalCache::LookUpService, &CTqGlobalCache::LookUpServiceExact, &CTqGlobalCache::LookUpCachedService}) {
        EXPECT_EQ((cache.*lookUp)(nullptr), nullptr);
    }
    EXPECT_TRUE(cache.EnsureGuidRegistry());
    EXPECT_TRUE(cache.EnsureCacheLock());

    cache.DestroyGlobalData();
    EXPECT_FALSE(cache.EnsureGuidRegistry());
    EXPECT_FALSE(cache.EnsureCacheLock());
    EXPECT_EQ(cache.GuidFromText("DD2C3059-2CD0-4C7D-860C-CF353CFB2F92"), nullptr);
    EXPECT_EQ(cache.LookUpCachedService(kValues), nullptr);
    EXPECT_EQ(ThrownBy([&] { cache.StoreSpawner("late", MakePolymorph<CTqImpl_Package, CTqPackageThunks>()); }),
              ResultFailed);
    EXPECT_EQ(cache.LookUpSpawner("late"), nullptr);
    EXPECT_EQ(monitor.FailuresInjected(), 0);
}

TEST_F(FreshGlobalData, RemembersNoFailureOfAnyStep) {
    // The queries are for the registry, the sync service and the service itself.
    const std::pair<const char*, int> steps[] = {{"QueryInterface", 0}, {"CanonicalGuid", 0}, {"ParseGuidText", 0},
                                                 {"QueryInterface", 1}, {"MakeLock", 0},      {"QueryInterface", 2}};
    for (const auto& [call, skip] : steps) {
        cache.DestroyGlobalData();
        cache.ConstructGlobalData();
        cache.StoreHostContext(host.context->Lend());
        monitor.Fail(call, skip, 1);
        EXPECT_EQ(FindHostService(kValues), nullptr) << call << skip;
        EXPECT_NE(FindHostService(kValues), nullptr) << call << skip;
    }
}

TEST_F(FreshGlobalData, ASecondContextReplacesTheFirstWithoutReleasingIt) {
    const host::Loan first(*host.context);
    cache.StoreHostContext(first);
    cache.StoreHostContext(host.context->Lend());
    cache.DestroyGlobalData();
    EXPECT_EQ(host.context->References(), 1);
}

TEST_F(FreshGlobalData, HoldsAHundredServicesAtMost) {
    struct Anything final : host::Object {
        using Object::Object;
        HostObject Find(const Guid&) override { return Lend(); }
    };
    host.context->Provide<Anything>();
    cache.StoreHostContext(host.context->Lend());
    for (std::uint32_t i = 1; i <= 101; ++i) {
        const Guid guid{i, 0, 0, {}};
        EXPECT_EQ(FindHostService(&guid) != nullptr, i <= 100) << i;
    }
}

TEST_F(FreshGlobalData, FirstUseIsSafeFromManyThreads) {
    static constexpr Spawner<CTqImpl_Package, CTqPackageThunks> kSpawner("spawner");
    for (int round = 0; round < 50; ++round) {
        cache.ConstructGlobalData();
        cache.StoreHostContext(host.context->Lend());
        std::array<HostObject, kThreads> services{};
        std::array<CTqGenericPolymorph*, kThreads> spawners{};
        OnThreads([&](int thread) {
            // The very first lookup of the module: the registry and the cache lock are made on the way.
            services[thread] = FindHostService(kValues);
            spawners[thread] = &kSpawner.Register();
            InterfaceEntry_Release(kSpawner.Spawn().entry);
        });
        EXPECT_NE(services[0], nullptr);
        EXPECT_THAT(services, testing::Each(services[0]));
        EXPECT_THAT(spawners, testing::Each(FindSpawner("spawner")));
        EXPECT_EQ(values.References(), 1);
        cache.DestroyGlobalData();
    }
}

TEST_F(FreshGlobalData, CountsThroughTheHostFromTheFirstChangeAfterTheContextArrives) {
    const auto polymorph = MakePolymorph<CTqImpl_Package, CTqPackageThunks>();
    HostObject entry = NewInstance(*polymorph, nullptr);
    cache.StoreHostContext(host.context->Lend());
    const auto calls = monitor.CallsDuring([&] { EXPECT_EQ(InterfaceEntry_AddRef(entry), 2U); });
    EXPECT_EQ(std::ranges::count(calls, std::string("AtomicIncrement()")), 2);
    ReleaseInterface(entry);
    ReleaseInterface(entry);
}

TEST_F(FreshGlobalData, LetsGoOfItsSpawnersWhileItStillHoldsItsServices) {
    static int servicesHeld;
    struct Watching final : CTqPolymorph<CTqImpl_Package> {
        explicit Watching(const host::Object& watched) : service(watched) {}
        ~Watching() override { servicesHeld = service.References(); }
        const host::Object& service;
    };
    servicesHeld = -1;
    cache.StoreHostContext(host.context->Lend());
    ASSERT_NE(FindHostService(kValues), nullptr);
    cache.StoreSpawner("watching", std::make_unique<Watching>(values));
    cache.DestroyGlobalData();
    EXPECT_EQ(servicesHeld, 1);
    EXPECT_EQ(values.References(), 0);
}

TEST_F(FreshGlobalData, StartsOnlyTheObjectsQueuedSinceItCameBack) {
    static std::string started;
    started.clear();
    auto before = std::make_unique<LetterStartup>(started, 'a');
    cache.DestroyGlobalData();
    const LetterStartup meanwhile(started, 'b');
    cache.ConstructGlobalData();
    const LetterStartup after(started, 'c');
    before.reset();
    cache.RunStartupObjects();
    EXPECT_EQ(started, "bc");
}

using Services = LibraryTest;

TEST_F(Services, ASpawnerOfAnotherClassIsReplacedAndItsObjectsStayUsable) {
    RegisterSpawner("name", MakePolymorph<CTqImpl_Modifier, CTqModifierThunks>());
    const host::ModuleRef<vt_ITqModifier> older(NewInstance(*FindSpawner("name"), nullptr));

    EXPECT_TRUE((Spawner<CTqImpl_Package, CTqPackageThunks>("name").SupportsInterface(&vt_ITqPackage::kGuid)));
    EXPECT_EQ(FindSpawner("name")->FirstInterfaceGuid(), &vt_ITqPackage::kGuid);
    EXPECT_EQ(older.Call(&vt_ITqModifier::Compute), ResultNotImplemented);
}

TEST_F(Services, ResultTextIsTheHostsMessageOrElseTheCode) {
    const std::string longText(3000, 'x');
    host.messages.texts = {{"tqresult/80000015", longText}, {"tqresult/0000001e", "padded"}, {"tqresult/80000017", ""}};
    EXPECT_EQ(ResultText(0x80000015), longText);
    EXPECT_EQ(ResultText(0x1E), "padded");
    EXPECT_EQ(ResultText(0x80000017), "80000017");
    EXPECT_EQ(ResultText(0x15), "15");

    for (const char* call : {"MakeMessage", "QueryInterface", "SelectMessage", "MessageText"}) {
        monitor.Fail(call, 0, 1);
        EXPECT_EQ(ResultText(0x1E), "1e") << call;
    }
    module.reset();
    EXPECT_EQ(ResultText(0x1E), "1e");
}

TEST_F(Services, TheDirectoryStateIsZeroOnlyWhenTheHostSaysSo) {
    EXPECT_TRUE(ServerDirectoryStateIsZero());
    host.directory.state = 3;
    EXPECT_FALSE(ServerDirectoryStateIsZero());
    host.directory.state = 0;
    module.reset();
    EXPECT_FALSE(ServerDirectoryStateIsZero());
}

}  // namespace
