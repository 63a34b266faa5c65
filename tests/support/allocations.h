#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// While it lives, counts this thread's calls of `operator new`, and can make them fail. A program that links
/// allocations.cpp has its `operator new` replaced for that.
class AllocationWatch {
public:
    /// Watches every allocation.
    AllocationWatch();
#ifndef _WIN32
    /// Watches only those made by the code of one loaded module. A Windows module has its own `operator new`.
    explicit AllocationWatch(const char* moduleFileName);
#endif
    AllocationWatch(const AllocationWatch&) = delete;
    AllocationWatch& operator=(const AllocationWatch&) = delete;
    ~AllocationWatch();

    /// Lets `skip` allocations through, and fails the next `times`.
    void Fail(int skip, int times) {
        skip_ = skip;
        times_ = times;
    }

    int Count() const { return count_; }
    int FailuresInjected() const { return failuresInjected_; }
    /// The bytes that watched allocations hold now, and the most that they held at once.
    std::size_t LiveBytes() const { return liveBytes_; }
    std::size_t PeakBytes() const { return peakBytes_; }

    /// For the replaced operators. Null is a failure.
    static void* Allocate(std::size_t size, const void* caller);
    static void Free(void* memory);

private:
    struct Block {
        void* memory;
        std::size_t size;
    };

    std::uintptr_t codeBegin_ = 0;
    std::uintptr_t codeEnd_ = UINTPTR_MAX;
    int skip_ = 0;
    int times_ = 0;
    int count_ = 0;
    int failuresInjected_ = 0;
    std::array<Block, 4096> live_{};
    std::size_t liveCount_ = 0;
    std::size_t liveBytes_ = 0;
    std::size_t peakBytes_ = 0;
};
