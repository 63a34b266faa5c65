// Whatever the host refuses, and whichever allocation fails, a module ends with a failure or a lesser output, and gives
// everything back.
#include "sdk/abi/services.h"
#include "tests/robustness/scenarios.h"
#include "tests/support/allocations.h"
#include "tests/support/host_test.h"

namespace {

// `ForEveryN` moves a fault through a scenario one position at a time, and `RunOnce` does one
// complete run and judges it. Each test sets up its own kind of fault between the two, with a new
// host and a newly loaded file for each run.
class Sweep : public testing::TestWithParam<Scenario> {
protected:
    /// Runs the scenario from `_ITqModule_Create` to unload. `undisturbed` says, afterwards, whether nothing failed.
    template <class Undisturbed>
    static void RunOnce(host::Host& host, std::optional<host::ModuleFile>& file, Undisturbed undisturbed) {
        const Scenario& scenario = GetParam();
        Outcome outcome;
        // When the drive fails, `outcome` stays empty, and `Allows` accepts an empty list. A
        // failure is thus a valid end, but a wrong value is not.
        const ResultCode failure = FailureOf([&] {
            HostObject moduleObject = file->Create();
            // The fault may hit the creation itself. A second attempt lets a run with a single
            // fault go on, and shows that a failed start does not spoil the next one.
            if (!moduleObject) moduleObject = file->Create();
            outcome = scenario.drive(host, host::Module(moduleObject, *host.context));
        });
        // Unloads before the checks, so that what the module gives back only then is not taken for
        // a leak.
        file.reset();

        EXPECT_THAT(host.monitor.Problems(), IsEmpty());
        EXPECT_TRUE(scenario.Allows(outcome)) << testing::PrintToString(outcome);
        if (undisturbed()) {
            EXPECT_EQ(failure, ResultOk);
            EXPECT_EQ(outcome, scenario.expected);
        }
    }

    /// Calls `runFailing(n, times)` for n = 0, 1, ... until it says that the run had no n-th thing to fail.
    template <class RunFailing>
    static void ForEveryN(RunFailing runFailing) {
        for (const int times : {1, host::Monitor::kAlways}) {
            if (HasFailure()) return;
            int n = 0;
            // If a scenario offers 40 things to fail, the runs for n = 0 to 39 each meet a fault,
            // and the run for n = 40 meets none and ends the loop with n at 41. The check below
            // thus demands at least 10 faults, so that a sweep that injects nothing cannot pass.
            for (bool failed = true; failed && !HasFailure(); ++n) {
                SCOPED_TRACE(testing::Message() << "failing number " << n << (times == 1 ? " once" : " and onwards"));
                failed = runFailing(n, times);
            }
            ASSERT_GT(n, 10);
        }
    }
};

TEST_P(Sweep, SurvivesTheFailureOfAnyHostCall) {
    ForEveryN([](int n, int times) {
        host::Host host;
        std::optional<host::ModuleFile> file(GetParam().module);
        host.monitor.Fail("", n, times);
        RunOnce(host, file, [&] { return host.monitor.FailuresInjected() == 0; });
        return host.monitor.FailuresInjected() > 0;
    });
}

#ifndef _WIN32
TEST_P(Sweep, SurvivesTheFailureOfAnyAllocation) {
    ForEveryN([](int n, int times) {
        host::Host host;
        std::optional<host::ModuleFile> file(GetParam().module);
        // Starts after the load, so only later allocations are counted and made to fail.
        AllocationWatch watch(GetParam().module.filename().c_str());
        watch.Fail(n, times);
        RunOnce(host, file, [&] { return watch.FailuresInjected() == 0; });
        EXPECT_EQ(watch.LiveBytes(), 0U);
        return watch.FailuresInjected() > 0;
    });
}
#endif

TEST_P(Sweep, SurvivesAContextThatRefusesAnyService) {
    for (const Guid& service : {vt_ITqGuidRegistry::kGuid, vt_ITqSyncService::kGuid, vt_ITqSceneService::kGuid,
                                vt_ITqValueService::kGuid, vt_ITqTableauService::kGuid, vt_ITqServerDirectory::kGuid,
                                vt_ITqMessageCatalog::kGuid, vt_ITqChannelBindingService::kGuid}) {
        SCOPED_TRACE(testing::Message() << std::hex << service.data1);
        host::Host host;
        std::optional<host::ModuleFile> file(GetParam().module);
        host.context->RefuseService(service);
        // Never claims an undisturbed run, because a refused service may lead to a failure or a
        // fallback.
        RunOnce(host, file, [] { return false; });
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScenario, Sweep, testing::ValuesIn(Scenarios()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
