#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

/// One row of the table: two things that are timed in the same run, and the limit on their ratio.
struct Comparison {
    struct Side {
        std::string label;
        std::function<void(benchmark::State&)> run;
        /// What one iteration's time is divided by.
        double units = 1;
    };

    Side work;
    Side against;
    double limit;
    /// What no implementation could go below, shown beside `against` without a limit.
    std::optional<Side> floor = std::nullopt;
};

/// Times every side and prints the table. False when a side could not be measured; a missed limit is only reported.
bool RunComparisons(const std::vector<Comparison>& comparisons);
