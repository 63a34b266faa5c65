#pragma once

/// Registers the servers and spawners of every modifier. The host lists the servers in this order.
void RegisterAllServers();

// clang-format off
namespace Array::Blend { void RegisterServers(); }
namespace Array::ByIndex { void RegisterServers(); }
namespace Array::Count { void RegisterServers(); }
namespace Array::CurveToArray { void RegisterServers(); }
namespace Array::Filter { void RegisterServers(); }
namespace Array::LocatorsToArray { void RegisterServers(); }
namespace Array::Merge { void RegisterServers(); }
namespace Array::Offset { void RegisterServers(); }
namespace Array::ParticlesToArray { void RegisterServers(); }
namespace Array::StringToArray { void RegisterServers(); }
namespace Array::Type { void RegisterServers(); }
// clang-format on
