#pragma once

#include <cstdio>
#include <ostream>

#include "sdk/base/guid.h"

// GoogleTest finds these by the argument's type, so that a failed check shows a GUID in its registry form rather than
// as sixteen bytes or a bare address. They must be seen wherever a GUID is printed, so the host's tests include them.

inline void PrintTo(const Guid& guid, std::ostream* out) {
    char text[39];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", guid.data1, guid.data2,
                  guid.data3, guid.data4[0], guid.data4[1], guid.data4[2], guid.data4[3], guid.data4[4], guid.data4[5],
                  guid.data4[6], guid.data4[7]);
    *out << text;
}

/// Modules hand GUIDs out by address, so the address is part of what a check compares.
inline void PrintTo(const Guid* guid, std::ostream* out) {
    if (!guid) {
        *out << "no GUID";
        return;
    }
    PrintTo(*guid, out);
    *out << " at " << static_cast<const void*>(guid);
}
