/*
 * Runs the scenarios on modules that are loaded, emptied of objects and unloaded over and over,
 * from one thread and from several, and checks the outputs and the host's monitor each time. Two
 * further tests load a second module beside the first, and take the module object away from under
 * objects that are still in use.
 */
#include "host/rig.h"
#include "sdk/abi/user_interface.h"
#include "tests/robustness/scenarios.h"
#include "tests/support/host_test.h"
#include "tests/support/threads.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace {

class LifeCycle : public testing::TestWithParam<Scenario> {
protected:
    // Runs after the test body, when the module files and objects declared there are gone, so
    // whatever they failed to give back to `host` is reported here.
    ~LifeCycle() override { EXPECT_THAT(host.monitor.Problems(), IsEmpty()); }

    static void ExpectScenarioWorks(const host::Module& module, host::Host& stage) {
        EXPECT_EQ(GetParam().drive(stage, module), GetParam().expected);
        // One host serves many runs, so the items of this run must go before the next one adds its
        // own.
        stage.scene->items.clear();
    }

    host::Host host;
};

TEST_P(LifeCycle, WorksAgainAfterTheLastModuleObjectAndAfterAnUnload) {
    for (int load = 0; load < 100; ++load) {
        {
            const host::ModuleFile file(GetParam().module);
            ASSERT_TRUE(host::ModuleFile::IsLoaded(GetParam().module));
            // The second creation starts after the first module object is released but with the
            // file still loaded, so it meets whatever global state the first one left.
            for (int creation = 0; creation < 2; ++creation) ExpectScenarioWorks({file.Create(), *host.context}, host);
        }
        ASSERT_FALSE(host::ModuleFile::IsLoaded(GetParam().module));
    }
}

TEST_P(LifeCycle, EightThreadsStartOnAFreshlyLoadedModule) {
    {
        // Each thread has a scene of its own but the services of `host`, whose item type codes this makes the same.
        const host::ModuleFile file(GetParam().module);
        ExpectScenarioWorks({file.Create(), *host.context}, host);
    }

    for (int load = 0; load < 10; ++load) {
        // Declared before the file and the module and so destroyed after them: the module can
        // still reach these hosts while it shuts down.
        std::array<host::Host, kThreads> stages;
        const host::ModuleFile file(GetParam().module);
        const host::Module module(file.Create(), *host.context);

        // One object, whose last reference any of the threads may hold.
        std::array<host::ModuleRef<vt_ITqTagDescription>, kThreads> shared;
        {
            // `last` goes at the closing brace, which leaves the array's references as the only
            // owners.
            const host::Module last(file.Create());
            for (auto& reference : shared) reference = last.object.As<vt_ITqTagDescription>();
        }
        OnThreads([&](int thread) {
            ExpectScenarioWorks(module, stages[thread]);
            EXPECT_TRUE(shared[thread].As<vt_ITqModule>());
            // Dropped here and not after the threads are done, so that the final release can
            // coincide with work that other threads still do in the module.
            shared[thread] = {};
        });
        for (const host::Host& stage : stages) EXPECT_THAT(stage.monitor.Problems(), IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, LifeCycle, testing::ValuesIn(Scenarios()),
                         [](const auto& test) { return test.param.name; });

using TwoModules = HostTest;

TEST_F(TwoModules, ShareNoState) {
    const host::ModuleFile hbqioFile(ModulePath("hbqio.tq"));
    const host::Module hbqio(hbqioFile.Create(), *host.context);
    {
        host::Host other;
        const host::ModuleFile arrayFile(ModulePath("array.tq"));
        const host::Module array(arrayFile.Create(), *other.context);
        EXPECT_EQ(array.Servers().size(), 25U);
        // `hbqio` is bound to the fixture's host and `array` to `other`. A call seen by the
        // fixture's monitor would mean that the second module works with the context given to the
        // first.
        EXPECT_THAT(monitor.CallsDuring([&] { array.Create<vt_ITqPackage>("cmArrayBlend"); }), IsEmpty());
    }
    // By now the other module and its host are gone, and `hbqio` must still list its own 2 servers
    // and create a working loader.
    EXPECT_EQ(hbqio.Servers().size(), 2U);
    EXPECT_EQ(hbqio.Create<vt_ITqLoader>("HBQ").Call(&vt_ITqLoader::OptionalEntry5, 0), ResultOk);
}

TEST(Orphans, FailCleanlyAndLeaveOnlyTheirOwnObjects) {
#ifdef __SANITIZE_ADDRESS__
    const __lsan::ScopedDisabler orphanedObjectsAreLeftOnPurpose;
#endif
    host::Host host;
    {
        const host::ModuleFile file(ModulePath("array.tq"));
        // Optional, so that the module object can be destroyed halfway and another one built
        // later, while the file stays loaded.
        std::optional<host::Module> module(std::in_place, file.Create(), *host.context);
        host::Rig rig(host, *module);
        host::Item& item = rig.Add("cmArrayBlend", "item");
        rig.Build();
        const auto package = module->Create<vt_ITqPackage>("cmStringToArray");
        const auto ui = package.As<vt_ITqChannelUI>();
        host::ModuleRef<vt_ITqUIValueHints> validator;
        ui.Call(&vt_ITqChannelUI::MakeChannelValueObject, "character", validator.Out());

        // From here the package, its user interface, the validator and the rig's instance live on
        // without a module object. Calls that return a code must answer `ResultFailed`, and the
        // label, which has no code to return, must be null.
        module.reset();
        EXPECT_EQ(FailureOf([&] { host::Rig::Evaluate(item["array"]); }), ResultFailed);
        EXPECT_EQ(rig.InstanceOf(item).Call(&vt_ITqPackageInstance::SetUpItem, nullptr, 0), ResultFailed);
        EXPECT_EQ(validator.Call(&vt_ITqUIValueHints::ChoiceLabel, 0), nullptr);
        host::ModuleRef<vt_ITqPackageInstance> instance;
        EXPECT_EQ(package.Call(&vt_ITqPackage::SpawnInstance, instance.Out()), ResultFailed);
        EXPECT_EQ(ui.Call(&vt_ITqChannelUI::MakeChannelValueObject, "character", validator.Out()), ResultFailed);

        module.emplace(file.Create(), *host.context);
        // The package is still the old one: a new module object is enough to make it work again.
        EXPECT_EQ(package.Call(&vt_ITqPackage::SpawnInstance, instance.Out()), ResultOk);
    }
    // What the orphaned instance and node hold.
    EXPECT_THAT(host.monitor.Problems(), ElementsAre(testing::HasSubstr("Item"), testing::HasSubstr("Evaluation")));
}

}  // namespace
