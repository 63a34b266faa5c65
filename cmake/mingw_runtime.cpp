// A Windows module carries its own copy of the C++ runtime, which expects to live as long as the process. This file,
// linked into each such module, makes that copy leave nothing behind when the module is unloaded.
#include <array>
#include <atomic>
#include <cstdlib>
#include <new>
#include <utility>

#include <windows.h>

namespace __gnu_cxx {
/// Frees the 73 KB that the runtime sets aside for throwing when memory has run out.
void __freeres() noexcept;
}  // namespace __gnu_cxx

namespace {

/// The exceptions under way on one thread, laid out as the C++ ABI prescribes. It is all zero between exceptions, so
/// a later thread with the same id can take it over.
struct ExceptionState {
    void* caught = nullptr;
    unsigned int uncaught = 0;
};

/// The states of the threads that have thrown. The first table is static, so that running out of memory can be thrown.
struct ThreadTable {
    struct Row {
        std::atomic<DWORD> thread = 0;
        ExceptionState state;
    };

    std::array<Row, 256> rows;
    std::atomic<ThreadTable*> more = nullptr;
};

constinit ThreadTable firstTable;

/// Rows are claimed in order and never given up, so a thread meets its own before any free one.
ExceptionState& StateIn(ThreadTable& table, DWORD thread) {
    for (ThreadTable::Row& row : table.rows) {
        DWORD owner = row.thread;
        if (owner == thread || (owner == 0 && row.thread.compare_exchange_strong(owner, thread))) return row.state;
    }
    if (!table.more) {
        void* memory = std::malloc(sizeof(ThreadTable));
        if (!memory) std::abort();  // As the runtime itself would: nothing can be thrown from here.
        ThreadTable* none = nullptr;
        if (!table.more.compare_exchange_strong(none, new (memory) ThreadTable)) std::free(memory);
    }
    return StateIn(*table.more, thread);
}

struct AtUnload {
    ~AtUnload() {
        for (ThreadTable* table = firstTable.more.exchange(nullptr); table;)
            std::free(std::exchange(table, table->more));
        __gnu_cxx::__freeres();
    }
} atUnload;

}  // namespace

// These take the place of the runtime's own two. Those claim one of the process's 1088 thread-local slots at the first
// exception after each load, never give it back, and end the process when there is none left.
extern "C" void* __cxa_get_globals() noexcept { return &StateIn(firstTable, GetCurrentThreadId()); }
extern "C" void* __cxa_get_globals_fast() noexcept { return __cxa_get_globals(); }
