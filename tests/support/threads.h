#pragma once

#include <atomic>
#include <thread>
#include <vector>

constexpr int kThreads = 8;

/// Runs `work(index)` on `kThreads` threads that start together, and waits for them.
/// They spin at the start, because MinGW's `std::latch` now and then loses its wake-up under Wine.
template <class Work>
void OnThreads(Work work) {
    std::atomic<int> waiting = kThreads;
    std::vector<std::thread> threads;
    threads.reserve(kThreads);
    for (int index = 0; index < kThreads; ++index) {
        threads.emplace_back([&, index] {
            for (--waiting; waiting > 0;) std::this_thread::yield();
            work(index);
        });
    }
    for (std::thread& thread : threads) thread.join();
}
