#pragma once

#include <cstddef>
#include <cstdint>

#include "sdk/base/guid.h"

/// One tag of a module or a server. A static table of them ends with a record whose key is null.
struct TagRecord {
    const char* key = nullptr;
    const char* value = nullptr;
    /// In a module's "server" tags, the server's first interface. Null in static tables.
    const Guid* guid = nullptr;
};
static_assert(sizeof(TagRecord) == 24);

constexpr TagRecord kEndOfTags;

/// A named choice of an integer channel, or a bound ("&min", "%min", "%max"). The host keeps a table's address.
struct HintTableEntry {
    std::int32_t value;
    const char* text;
};
static_assert(sizeof(HintTableEntry) == 16 && offsetof(HintTableEntry, text) == 8);

constexpr HintTableEntry kEndOfHints = {-1, nullptr};
