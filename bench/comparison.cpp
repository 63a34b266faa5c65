/*
 * Runs the comparisons through Google Benchmark and prints them as a table. RunComparisons
 * registers every side under a name made from its row's labels, lets FastestTimes collect one time
 * per name, and then finds the times again by those names. The names therefore have to be unique
 * across all rows, and registering and looking up must build them with the same functions.
 */
#include "bench/comparison.h"

#include <algorithm>
#include <cstdio>
#include <map>

namespace {

/// Keeps the fastest repetition of each benchmark, since whatever else the machine does can only add time.
class FastestTimes final : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& /*context*/) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Aggregates such as the mean are not single repetitions, and failed runs have no
            // valid time. A side with nothing else never enters the map, which is how
            // RunComparisons recognises it as not measured.
            if (run.run_type != Run::RT_Iteration || run.error_occurred) continue;
            const double time = run.GetAdjustedCPUTime();
            // The first repetition creates the entry and later ones find it, so times of 12, 10
            // and 11 leave 10.
            double& fastest = nanoseconds.try_emplace(run.run_name.function_name, time).first->second;
            fastest = std::min(fastest, time);
        }
    }

    std::map<std::string, double> nanoseconds;
};

std::string WorkName(const Comparison& row) { return row.work.label; }
// The row's own label goes in front because the other one can recur, as "the bare loop" does in
// several rows.
std::string AgainstName(const Comparison& row) { return row.work.label + ": " + row.against.label; }
std::string FloorName(const Comparison& row) { return row.work.label + ": " + row.floor->label; }

}  // namespace

bool RunComparisons(const std::vector<Comparison>& comparisons) {
    for (const Comparison& row : comparisons) {
        benchmark::RegisterBenchmark(WorkName(row).c_str(), row.work.run);
        benchmark::RegisterBenchmark(AgainstName(row).c_str(), row.against.run);
        if (row.floor) benchmark::RegisterBenchmark(FloorName(row).c_str(), row.floor->run);
    }
    FastestTimes times;
    benchmark::RunSpecifiedBenchmarks(&times);

    std::printf("%-48s %8s   %-24s %8s %6s %7s\n", "work", "ns", "against", "ns", "ratio", "at most");
    std::size_t measured = 0, within = 0;
    for (const Comparison& row : comparisons) {
        if (!times.nanoseconds.contains(WorkName(row)) || !times.nanoseconds.contains(AgainstName(row))) {
            std::printf("%-48s not measured\n", row.work.label.c_str());
            continue;
        }
        const double work = times.nanoseconds[WorkName(row)] / row.work.units;
        const double against = times.nanoseconds[AgainstName(row)] / row.against.units;
        const bool isWithin = work / against <= row.limit;
        std::printf("%-48s %8.1f   %-24s %8.1f %6.2f %7.2f%s\n", row.work.label.c_str(), work,
                    row.against.label.c_str(), against, work / against, row.limit, isWithin ? "" : "  missed");
        // The floor is optional even when a row has one: without its time the row still counts as
        // measured.
        if (row.floor && times.nanoseconds.contains(FloorName(row))) {
            const double floor = times.nanoseconds[FloorName(row)] / row.floor->units;
            std::printf("%-48s %8s   %-24s %8.1f %6.2f\n", "", "", row.floor->label.c_str(), floor, work / floor);
        }
        ++measured;
        within += isWithin;
    }
    std::printf("%zu of %zu within their limits\n", within, comparisons.size());
    return measured == comparisons.size();
}
