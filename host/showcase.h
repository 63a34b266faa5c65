#pragma once

#include <string>
#include <vector>

#include "host/rig.h"

namespace host {

/// One modifier of the built-in scene.
struct Exhibit {
    Item* item;
    /// The channels worth showing, before the output.
    std::vector<std::string> inputs;
    std::string output;
    /// What is linked to it, for the reader.
    std::string links = {};
};

/// Adds a small scene that uses all eleven array modifiers, several of them fed by others. The nodes are not built.
std::vector<Exhibit> AddShowcase(Host& host, Rig& rig);

}  // namespace host
