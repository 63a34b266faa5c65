#pragma once

#include <string>
#include <vector>

#include "host/host.h"
#include "host/module.h"
#include "sdk/abi/modifier.h"
#include "sdk/abi/package.h"

namespace host {

/// Puts a module's item types and modifiers to work in the host's scene. Its operations throw `ModuleFailure`.
class Rig {
public:
    struct Node {
        Item* item;
        std::shared_ptr<Evaluation> evaluation;
        ModuleRef<vt_ITqModifier> modifier;
    };

    Rig(Host& host, const Module& module) : host_(host), module_(module) {}
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    ~Rig() { DropNodes(); }

    /// A new item of a package's type, with the channels that the package declares, set up by its instance.
    Item& Add(const char* package, std::string ident);
    const ModuleRef<vt_ITqPackageInstance>& InstanceOf(const Item& item) const;

    /// Has every modifier server of the module make new nodes, as a host does when items or links have changed.
    void Build();
    const std::vector<Node>& Nodes() const { return nodes_; }
    /// Whether no node asks to be made anew.
    bool IsStillValid() const;

    /// Runs the node that writes the channel, and whatever that pulls.
    static Value& Evaluate(Channel& output, double time = 0);

private:
    void AddNodes(const ModuleRef<vt_ITqEvalModifier>& server);
    void DropNodes();

    Host& host_;
    const Module& module_;
    std::map<const Item*, ModuleRef<vt_ITqPackageInstance>> instances_;
    std::vector<Node> nodes_;
};

}  // namespace host
