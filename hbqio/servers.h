#pragma once

namespace HBQIO {

/// Registers the saver and the loader. They share one name, and differ in their first interface.
void RegisterServers();

}  // namespace HBQIO
