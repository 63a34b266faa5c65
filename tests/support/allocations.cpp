/*
 * Routes the program's `operator new` and `operator delete` through the watch that is active on
 * the calling thread. Allocations made from the watched address range are counted, failed on
 * request, or entered in a table of live blocks that gives the byte totals. The rest go straight
 * to `malloc`. A thread has room for one watch at a time, because a constructor overwrites
 * `active` and the destructor clears it.
 */
#include "tests/support/allocations.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <span>
#include <stdexcept>
#include <string_view>

#ifndef _WIN32
#include <link.h>
#endif

namespace {

thread_local AllocationWatch* active = nullptr;

void* OrThrow(void* memory) { return memory ? memory : throw std::bad_alloc(); }

}  // namespace

AllocationWatch::AllocationWatch() { active = this; }

#ifndef _WIN32
AllocationWatch::AllocationWatch(const char* moduleFileName) {
    struct Search {
        std::string_view name;
        AllocationWatch& watch;
    } search{moduleFileName, *this};

    const auto takeCodeSegment = [](dl_phdr_info* info, std::size_t, void* data) {
        const auto& [name, watch] = *static_cast<Search*>(data);
        if (!std::string_view(info->dlpi_name).ends_with(name)) return 0;
        for (const auto& segment : std::span(info->dlpi_phdr, info->dlpi_phnum)) {
            // Only an executable segment can hold the return addresses that `Allocate` compares.
            if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
            // Segment addresses are relative to the load base: base 0x7000, address 0x1000 and
            // size 0x500 give 0x8000 up to, not including, 0x8500.
            watch.codeBegin_ = info->dlpi_addr + segment.p_vaddr;
            watch.codeEnd_ = watch.codeBegin_ + segment.p_memsz;
        }
        // A nonzero result ends the walk and is returned by `dl_iterate_phdr`, so zero there means
        // that no module matched.
        return 1;
    };
    if (!dl_iterate_phdr(takeCodeSegment, &search)) throw std::runtime_error("the module to watch is not loaded");
    // Set last, because a constructor that throws runs no destructor to clear it.
    active = this;
}
#endif

AllocationWatch::~AllocationWatch() { active = nullptr; }

void* AllocationWatch::Allocate(std::size_t size, const void* caller) {
    const auto address = reinterpret_cast<std::uintptr_t>(caller);
    AllocationWatch* watch = active && address >= active->codeBegin_ && address < active->codeEnd_ ? active : nullptr;
    // `malloc(0)` may return null, which would pass for a failure, so at least one byte is
    // requested.
    if (!watch) return std::malloc(std::max<std::size_t>(size, 1));

    // Both counters run from the start of the watch. With `Fail(2, 1)`, counts 0 and 1 pass, 2
    // fails, and 3 passes as the one failure is used up.
    if (watch->count_++ >= watch->skip_ && watch->failuresInjected_ < watch->times_) {
        ++watch->failuresInjected_;
        return nullptr;
    }
    void* memory = std::malloc(std::max<std::size_t>(size, 1));
    watch->live_.at(watch->liveCount_++) = {memory, size};
    watch->liveBytes_ += size;
    watch->peakBytes_ = std::max(watch->peakBytes_, watch->liveBytes_);
    return memory;
}

void AllocationWatch::Free(void* memory) {
    if (AllocationWatch* watch = active) {
        const auto live = std::span(watch->live_).first(watch->liveCount_);
        if (const auto block = std::ranges::find(live, memory, &Block::memory); block != live.end()) {
            // The last entry fills the gap, as order does not matter. Blocks that the table lacks,
            // such as those older than the watch, are just freed.
            watch->liveBytes_ -= block->size;
            *block = live[--watch->liveCount_];
        }
    }
    std::free(memory);
}

// The return address must be taken in the operator itself; inside `Allocate` it would point here
// and not at the code that asked for memory.
void* operator new(std::size_t size) { return OrThrow(AllocationWatch::Allocate(size, __builtin_return_address(0))); }
void* operator new[](std::size_t size) { return OrThrow(AllocationWatch::Allocate(size, __builtin_return_address(0))); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return AllocationWatch::Allocate(size, __builtin_return_address(0));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return AllocationWatch::Allocate(size, __builtin_return_address(0));
}

void operator delete(void* memory) noexcept { AllocationWatch::Free(memory); }
void operator delete[](void* memory) noexcept { AllocationWatch::Free(memory); }
void operator delete(void* memory, std::size_t) noexcept { AllocationWatch::Free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { AllocationWatch::Free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { AllocationWatch::Free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { AllocationWatch::Free(memory); }
