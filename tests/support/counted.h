#pragma once

#include <atomic>

/// A base that counts the live objects of `T`.
template <class T>
struct Counted {
    Counted() { ++alive; }
    Counted(const Counted&) { ++alive; }
    Counted& operator=(const Counted&) = default;
    ~Counted() { --alive; }

    static inline std::atomic<int> alive = 0;
};
