#pragma once

#include <atomic>
#include <thread>

/// Guards what is made on first use, for which the host's locks cannot serve: they are among those things.
///
/// It is not a `std::mutex` because, on Windows, that allocates when first locked and never frees, so every unload
/// would leave memory in the host's process. Waiting is rare and brief. Not recursive.
class FirstUseMutex {
public:
    void lock() noexcept {
        while (taken_.test_and_set(std::memory_order_acquire)) std::this_thread::yield();
    }
    void unlock() noexcept { taken_.clear(std::memory_order_release); }

private:
    std::atomic_flag taken_;
};
