// Scene loaders and savers, which both the host and modules implement, and the factory of a host server.
#pragma once

#include "sdk/abi/forwarded.h"
#include "sdk/abi/interface.h"

struct vt_ITqFactory {
    static constexpr Guid kGuid = GuidLiteral("2431A79E-3412-4B0D-987D-875489466C58");

    BaseSlots base;
    // Covers slots 3 to 9: 3 + 7 = 10, the slot of `MakeInstance`.
    ReservedSlots<7> reserved3;
    ResultCode (*MakeInstance)(HostObject self, HostObject* server);
};
TQ_SLOT(vt_ITqFactory, MakeInstance, 10);

struct vt_ITqLoader {
    static constexpr Guid kGuid = GuidLiteral("7711F608-B8FF-48BF-81ED-CEBDE54D34DE");

    BaseSlots base;
    // The parameters are bare words without names, so the compiler checks their number but not
    // what is passed in them.
    ResultCode (*OptionalEntry1)(HostObject self, HostWord, HostWord);
    ResultCode (*OptionalEntry2)(HostObject self, HostWord, HostWord, HostWord);
    ResultCode (*OptionalEntry3)(HostObject self, HostWord, HostWord, HostWord);
    // The one entry here that returns nothing, so a caller has no result to test.
    void (*OptionalEntry4)(HostObject self);
    ResultCode (*OptionalEntry5)(HostObject self, HostWord);
};
TQ_SLOT(vt_ITqLoader, OptionalEntry1, 3);
TQ_SLOT(vt_ITqLoader, OptionalEntry2, 4);
TQ_SLOT(vt_ITqLoader, OptionalEntry3, 5);
TQ_SLOT(vt_ITqLoader, OptionalEntry4, 6);
TQ_SLOT(vt_ITqLoader, OptionalEntry5, 7);

// Slots 3 and 4 have the same signatures as in `vt_ITqLoader`, but this table ends there while the
// loader's goes on to slot 7. A saver used as a loader would be read past its end, so the two need
// their separate identifiers.
struct vt_ITqSaver {
    static constexpr Guid kGuid = GuidLiteral("75AD8F36-5B69-413B-A77B-5A78D39AEF51");

    BaseSlots base;
    ResultCode (*OptionalEntry1)(HostObject self, HostWord, HostWord);
    ResultCode (*OptionalEntry2)(HostObject self, HostWord, HostWord, HostWord);
};
TQ_SLOT(vt_ITqSaver, OptionalEntry1, 3);
TQ_SLOT(vt_ITqSaver, OptionalEntry2, 4);
