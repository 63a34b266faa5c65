/*
 * Searches a list of factories in order, so that the earliest one supporting an interface answers
 * for it.
 */
#include "sdk/meta/factories.h"

CTqGenericPolymorph* FirstFactorySupporting(const MetaFactoryList& factories, const Guid* guid) {
    for (CTqGenericPolymorph* factory : factories) {
        if (factory->SupportsInterface(guid)) return factory;
    }
    return nullptr;
}

bool AnyFactorySupports(const MetaFactoryList& factories, const Guid* guid) {
    return FirstFactorySupporting(factories, guid) != nullptr;
}
