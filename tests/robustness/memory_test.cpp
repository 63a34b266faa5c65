#include "tests/support/allocations.h"
#include "tests/support/host_test.h"
#include "tests/support/workloads.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

#ifdef _WIN32
std::size_t BytesInAllHeaps() {
    std::array<HANDLE, 64> heaps{};
    std::size_t bytes = 0;
    for (HANDLE heap : std::span(heaps).first(GetProcessHeaps(heaps.size(), heaps.data()))) {
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData;
        }
    }
    return bytes;
}

/// Enough of them at once to outgrow the first table of cmake/mingw_runtime.cpp.
void ThrowInsideOnManyThreads() {
    const host::ModuleFile file(ModulePath("array.tq"));
    const auto tags =
        host::Module(file.Create()).Create<vt_ITqEvalModifier>("cmArrayBlend.mod").As<vt_ITqTagDescription>();
    struct Shared {
        HostObject tags;
        std::atomic<int> answered = 0;
        std::atomic<bool> done = false;
    } shared{tags.Raw()};

    // Threads of the system, because those of the test program's own runtime would leave memory behind themselves.
    const auto askForMissingTag = [](void* argument) -> DWORD {
        auto& [object, answered, done] = *static_cast<Shared*>(argument);
        TagRecord tag;
        const ResultCode answer = TableOf<vt_ITqTagDescription>(object).GetTag(object, 0, &tag);
        for (++answered; !done;) Sleep(20);
        return answer;
    };
    std::array<HANDLE, 300> threads{};
    for (HANDLE& thread : threads) thread = CreateThread(nullptr, 0, askForMissingTag, &shared, 0, nullptr);
    while (shared.answered < std::ssize(threads)) Sleep(1);
    shared.done = true;
    for (HANDLE thread : threads) {
        DWORD answer = 0;
        WaitForSingleObject(thread, INFINITE);
        GetExitCodeThread(thread, &answer);
        CloseHandle(thread);
        EXPECT_EQ(answer, ResultOutOfRange);
    }
}

// In the native builds the sweeps and the leak sanitizer see to this.
TEST(Memory, NoneIsLeftBehindByLoadUseAndUnload) {
    const auto loadUseAndUnload = [] {
        for (const Workload& workload : Workloads()) WorkloadRun(ModulePath("array.tq"), workload, 10).Compute();
        const host::ModuleFile hbqio(ModulePath("hbqio.tq"));
        ThrowInsideOnManyThreads();
    };
    loadUseAndUnload();
    const std::size_t before = BytesInAllHeaps();
    loadUseAndUnload();
    EXPECT_EQ(BytesInAllHeaps(), before);
}
#else
struct Use {
    int allocations;
    std::size_t peakBytes;
};

/// What the module itself takes from the heap in one `Compute`.
Use HeapUse(const Workload& workload, int count) {
    const WorkloadRun run(ModulePath("array.tq"), workload, count);
    const AllocationWatch watch("array.tq");
    EXPECT_EQ(run.Compute(), static_cast<std::size_t>(count));
    return {watch.Count(), watch.PeakBytes()};
}

TEST(Memory, AllocationsGrowNoFasterThanTheLogarithmOfTheCount) {
    for (const Workload& workload : Workloads()) {
        // Six doublings of the count, at two allocations each at the most.
        EXPECT_LE(HeapUse(workload, 64'000).allocations, HeapUse(workload, 1000).allocations + 12) << workload.name;
    }
}

TEST(Memory, ParticlesTakeAtMostThreeTimesTheirFloats) {
    const Workload& particles = *std::ranges::find(Workloads(), std::string_view("ParticlesToArray"), &Workload::name);
    // Close enough together to come just after a growth of the list, where the peak is worst.
    for (int count = 1000; count < 2100; count += 20) {
        const std::size_t floatBytes = 3 * sizeof(float) * count;
        EXPECT_THAT(HeapUse(particles, count).peakBytes,
                    testing::AllOf(testing::Ge(floatBytes), testing::Le(3 * floatBytes)));
    }
}

#endif

}  // namespace
