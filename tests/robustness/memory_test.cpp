#include "tests/support/allocations.h"
#include "tests/support/host_test.h"
#include "tests/support/workloads.h"

#ifndef _WIN32
namespace {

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

}  // namespace
#endif
