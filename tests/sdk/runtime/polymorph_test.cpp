#include "sdk/runtime/polymorph.h"

#include "sdk/impl/channel_ui.h"
#include "sdk/impl/modifier.h"
#include "sdk/impl/package.h"
#include "sdk/runtime/ref_counted.h"
#include "sdk/wrap/interface_view.h"
#include "tests/support/allocations.h"
#include "tests/support/counted.h"
#include "tests/support/library_test.h"
#include "tests/support/threads.h"
#include "tests/support/thrown.h"

namespace {

struct TwoFaced final : CTqImpl_Package, CTqImpl_ChannelUI, Counted<TwoFaced> {
    ResultCode DeclareChannels(HostObject) override { return 11; }
    ResultCode ApplyChannelHints(const char*, HostObject) override { return 22; }
};

class Polymorph : public LibraryTest {
protected:
    ~Polymorph() override { EXPECT_EQ(TwoFaced::alive, 0); }

    std::unique_ptr<CTqPolymorph<TwoFaced>> polymorph = MakePolymorph<TwoFaced, CTqPackageThunks, CTqChannelUIThunks>();
};

TEST_F(Polymorph, TheGuidChoosesTheInterface) {
    for (const Guid* guid : {static_cast<const Guid*>(nullptr), &BaseInterfaceGuid, &vt_ITqPackage::kGuid}) {
        const host::ModuleRef<vt_ITqPackage> package(NewInstance(*polymorph, guid));
        EXPECT_EQ(package.Call(&vt_ITqPackage::DeclareChannels, nullptr), 11U);
    }
    const host::ModuleRef<vt_ITqChannelUI> ui(NewInstance(*polymorph, &vt_ITqChannelUI::kGuid));
    EXPECT_EQ(ui.Call(&vt_ITqChannelUI::ApplyChannelHints, nullptr, nullptr), 22U);
    HostObject lacking = ui.Raw();
    EXPECT_EQ(ui.Raw()->table->QueryInterface(ui.Raw(), &vt_ITqModifier::kGuid, &lacking), ResultNoInterface);
    EXPECT_EQ(lacking, nullptr);

    EXPECT_EQ(NewInstance(*polymorph, &vt_ITqModifier::kGuid), nullptr);
    EXPECT_FALSE(CTqPolymorph<TwoFaced>().SupportsInterface(nullptr));
    EXPECT_EQ(ThrownBy([&] { ReferenceEntry(*EntryOf(ui.Raw())->instance, {nullptr, nullptr, 2}); }), ResultOutOfRange);
}

/// What the after-spawn hook was handed.
struct Seen {
    void* object;
    HostObject entry;
    std::int32_t count;
    bool operator==(const Seen&) const = default;
    friend void PrintTo(const Seen& seen, std::ostream* out) {
        *out << "object " << seen.object << ", entry " << seen.entry << " counted " << seen.count;
    }
};

TEST_F(Polymorph, EverySpawnEndsInTheHookWithItsObjectAndItsCountedEntry) {
    struct Hooked final : CTqPolymorph<TwoFaced> {
        void AfterSpawnObject(TwoFaced* object, HostObject entry) override {
            seen.push_back({object, entry, EntryOf(entry)->count});
        }
        std::vector<Seen> seen;
    } hooked;
    hooked.RegisterInterfaces<CTqPackageThunks, CTqChannelUIThunks>();

    const host::ModuleRef<vt_ITqPackage> first(NewInstance(hooked, nullptr));
    const host::ModuleRef<vt_ITqChannelUI> second(NewInstance(hooked, &vt_ITqChannelUI::kGuid));
    const auto expected = [](HostObject entry) { return Seen{EntryOf(entry)->object, entry, 1}; };
    EXPECT_THAT(hooked.seen, ElementsAre(expected(first.Raw()), expected(second.Raw())));
}

TEST_F(Polymorph, CountsEachInterfaceApartWithOrWithoutTheHost) {
    for (const bool withHost : {true, false}) {
        if (!withHost) module.reset();
        HostObject first = NewInstance(*polymorph, nullptr);
        const auto calls = monitor.CallsDuring([&] { EXPECT_EQ(InterfaceEntry_AddRef(first), 2U); });
        EXPECT_EQ(calls, std::vector<std::string>(withHost ? 2 : 0, "AtomicIncrement()"));

        HostObject second = QueryInterfaceOf(first, &vt_ITqChannelUI::kGuid);
        EXPECT_EQ(ReleaseInterface(first), 1U);
        EXPECT_EQ(ReleaseInterface(first), 0U);
        EXPECT_EQ(TwoFaced::alive, 1);
        EXPECT_EQ(ReleaseInterface(second), 0U);
        EXPECT_EQ(TwoFaced::alive, 0);
    }
}

TEST_F(Polymorph, LastReleasesAtOnceDestroyExactlyOnce) {
    std::vector<std::array<HostObject, kThreads>> objects(2000);
    for (auto& references : objects) {
        references[0] = NewInstance(*polymorph, nullptr);
        for (int i = 1; i < kThreads; ++i) {
            references[i] = QueryInterfaceOf(references[0], i % 2 ? &vt_ITqChannelUI::kGuid : nullptr);
        }
    }
    OnThreads([&](int thread) {
        for (const auto& references : objects) ReleaseInterface(references[thread]);
    });
    EXPECT_EQ(TwoFaced::alive, 0);
}

TEST_F(Polymorph, KeepsItsListSoundWhenTheHostMakesNoLock) {
    module.reset();
    OnThreads([&](int) {
        for (int i = 0; i < 500; ++i) ReleaseInterface(NewInstance(*polymorph, nullptr));
    });
    EXPECT_EQ(TwoFaced::alive, 0);
}

TEST_F(Polymorph, AnOrphanCanOnlyBeReleasedAndItsObjectIsLeft) {
    const auto [entry, object] = SpawnFrom(*polymorph);
    polymorph.reset();

    HostObject untouched = entry;
    EXPECT_EQ(InterfaceEntry_QueryInterface(entry, nullptr, &untouched), ResultNoInterface);
    EXPECT_EQ(untouched, entry);
    EXPECT_EQ(ReleaseInterface(AddRefInterface(entry)), 1U);
    EXPECT_EQ(ReleaseInterface(entry), 0U);
    ASSERT_EQ(TwoFaced::alive, 1);
    delete &object;
}

TEST_F(Polymorph, MakesNothingAndLeaksNothingWhenAnAllocationFails) {
    ReleaseInterface(NewInstance(*polymorph, nullptr));
    const auto attempt = [&](int skip) {
        AllocationWatch watch;
        watch.Fail(skip, 1);
        return NewInstance(*polymorph, nullptr);
    };
    EXPECT_THROW(attempt(0), std::bad_alloc);
    EXPECT_THROW(attempt(1), std::bad_alloc);
    EXPECT_EQ(attempt(2), nullptr);  // The object itself.

    struct Unmakeable final : CTqImpl_Package {
        Unmakeable() { ThrowResult(ResultDisabled); }
    };
    EXPECT_EQ(ThrownBy([] { NewInstance(*MakePolymorph<Unmakeable, CTqPackageThunks>(), nullptr); }), ResultDisabled);
}

TEST_F(Polymorph, AnInnerObjectAnswersForItsOuterAndKeepsItAlive) {
    struct Inner final : CTqPolymorph<CTqImpl_Modifier> {
        void ReceiveOuterLink(void*, void* value) override { ThrowUnless(value != nullptr, ResultDisabled); }
    };
    struct Outer final : CTqPolymorph<TwoFaced> {
        HostObject ResolveExtraInterface(HostObject, const Guid* guid) override { return NewInstance(inner, guid); }
        void* OuterLinkValue(void* object) override { return linkable ? object : nullptr; }
        Inner inner;
        bool linkable = false;
    } outer;
    outer.RegisterInterfaces<CTqPackageThunks>();
    outer.inner.RegisterInterfaces<CTqModifierThunks>();

    host::ModuleRef<vt_ITqPackage> package(NewInstance(outer, nullptr));
    host::ModuleRef<vt_ITqModifier> modifier;
    EXPECT_EQ(InterfaceEntry_QueryInterface(package.Raw(), &vt_ITqModifier::kGuid, modifier.Out()), ResultDisabled);

    outer.linkable = true;
    modifier = package.As<vt_ITqModifier>();
    EXPECT_TRUE(IsSameObject(package.Raw(), modifier.Raw()));
    package = {};
    EXPECT_EQ(TwoFaced::alive, 1);
    modifier = {};
    EXPECT_EQ(TwoFaced::alive, 0);
}

TEST_F(Polymorph, ARefCountedObjectGoesWithItsLastReference) {
    struct Shared final : CTqRefCounted, Counted<Shared> {};
    auto* shared = new Shared;
    EXPECT_EQ(shared->AddRef(), 2);
    EXPECT_EQ(shared->Release(), 1);
    EXPECT_EQ(shared->Release(), 0);
    EXPECT_EQ(Shared::alive, 0);
}

}  // namespace
