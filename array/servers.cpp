/*
 * Calls the registration function of each modifier namespace declared in the header, one after
 * another, so a new modifier needs a declaration there and a call here.
 */
#include "array/servers.h"

void RegisterAllServers() {
    Array::Blend::RegisterServers();
    Array::ByIndex::RegisterServers();
    Array::Count::RegisterServers();
    Array::CurveToArray::RegisterServers();
    Array::Filter::RegisterServers();
    Array::LocatorsToArray::RegisterServers();
    Array::Merge::RegisterServers();
    Array::Offset::RegisterServers();
    Array::ParticlesToArray::RegisterServers();
    Array::StringToArray::RegisterServers();
    Array::Type::RegisterServers();
}
