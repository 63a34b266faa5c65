#include "sdk/meta/root.h"

#include <set>

#include "sdk/runtime/module.h"

namespace {

void ListPending(CTqMeta& node, const std::set<const CTqMeta*>& finished, std::vector<CTqMeta*>& pending) {
    for (CTqMeta* child : node.Children()) ListPending(*child, finished, pending);
    if (!finished.contains(&node)) pending.push_back(&node);
}

}  // namespace

void RunSetupPasses(CTqMeta& root) {
    std::set<const CTqMeta*> finished;
    for (;;) {
        std::vector<CTqMeta*> pending;
        ListPending(root, finished, pending);
        if (pending.empty()) return;
        for (CTqMeta* node : pending) {
            if (!node->SetupPass()) finished.insert(node);
        }
    }
}

void RegisterServersBelow(CTqMeta& node) {
    // Servers can share a name, so finding one proves nothing. But the table only ever forgets all of them at once:
    // the node is listed for as long as the first server of its name stays the same.
    const char* name = node.Name().c_str();
    const bool listed = node.firstOfName_ && node.firstOfName_ == FindServer(name);
    if (!listed && node.Matches(kServerNode, nullptr)) {
        RegisterServer(name, node.MakeObjectOfKind<MetaFactory>());
        node.firstOfName_ = FindServer(name);
    }
    for (CTqMeta* child : node.Children()) RegisterServersBelow(*child);
}

void StartMetaRoot(StartupObject& startup) {
    auto& root = static_cast<CTqMetaRoot&>(startup);
    if (!root.started_) RunSetupPasses(root);
    // Also for a root that has started: a later registration may have run out of memory and emptied the table.
    RegisterServersBelow(root);
    root.started_ = true;
}
