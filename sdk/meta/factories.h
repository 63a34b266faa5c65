// How the factories of "interface" nodes add their interfaces to the objects of another factory.
#pragma once

#include <vector>

#include "sdk/runtime/polymorph.h"

/// The factories belong to the node that collected them.
using MetaFactoryList = std::vector<CTqGenericPolymorph*>;

/// Null when none does.
CTqGenericPolymorph* FirstFactorySupporting(const MetaFactoryList& factories, const Guid* guid);
bool AnyFactorySupports(const MetaFactoryList& factories, const Guid* guid);

/// A factory whose objects also answer for the interfaces of other factories. Each such query makes a new inner
/// object, which keeps the outer one alive.
template <class T>
class CTqExtendedPolymorph : public CTqPolymorph<T> {
public:
    /// The list stays the caller's, and is read at each query.
    explicit CTqExtendedPolymorph(const MetaFactoryList& extraFactories) : extraFactories_(extraFactories) {}

    bool SupportsInterface(const Guid* guid) const override {
        return AnyFactorySupports(extraFactories_, guid) || CTqPolymorph<T>::SupportsInterface(guid);
    }

    HostObject ResolveExtraInterface(HostObject /*entry*/, const Guid* guid) override {
        CTqGenericPolymorph* factory = FirstFactorySupporting(extraFactories_, guid);
        return factory ? NewInstance(*factory, guid) : nullptr;
    }

private:
    const MetaFactoryList& extraFactories_;
};
