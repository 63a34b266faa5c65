/*
 * Compares objects by their base interface, because one object may give out different pointers for
 * its other interfaces.
 */
#include "sdk/wrap/interface_view.h"

#include <memory>

namespace {

auto IdentityOf(HostObject object) {
    HostObject identity = nullptr;
    ThrowIfFailed(object->table->QueryInterface(object, &BaseInterfaceGuid, &identity));
    return std::unique_ptr<HostInterface, decltype(&ReleaseInterface)>(identity, ReleaseInterface);
}

}  // namespace

bool IsSameObject(HostObject a, HostObject b) {
    if (!a || !b) return false;
    // Both identity references are held until the comparison is done, and the first is released
    // even when the second query throws.
    const auto first = IdentityOf(a);
    return first == IdentityOf(b);
}
