/*
 * Turns a module's packages into scene items and its modifier servers into nodes that compute
 * channels. `Add` makes an item with the declared channels and lets the package's instance set it
 * up; the caller then sets values, sources and links. `Build` has to follow, as it asks the
 * servers which items they modify, and `Evaluate` then runs the node behind a channel. When
 * `IsStillValid` turns false, the nodes must be built again.
 */
#include "host/rig.h"

#include <algorithm>

namespace host {
namespace {

// For calls that a package instance may leave unimplemented. Other failures are still reported.
void CheckOptional(ResultCode code) {
    if (code != ResultNotImplemented) Check(code);
}

}  // namespace

Item& Rig::Add(const char* package, std::string ident) {
    const auto server = module_.Create<vt_ITqPackage>(package);
    const auto declarations = host_.monitor.Make<ChannelDeclarations>();
    Check(server.Call(&vt_ITqPackage::DeclareChannels, Loan(*declarations)));

    Item& item = host_.scene->Add(package, std::move(ident));
    // The channels replace whatever the item had, and must be in place before the instance is
    // given the item below.
    item.channels = std::move(declarations->channels);

    ModuleRef<vt_ITqPackageInstance>& instance = instances_[&item];
    Check(server.Call(&vt_ITqPackage::SpawnInstance, instance.Out()));
    CheckOptional(instance.Call(&vt_ITqPackageInstance::BindItem, Loan(item), 0));
    CheckOptional(instance.Call(&vt_ITqPackageInstance::SetUpItem, Loan(item), 0));
    return item;
}

const ModuleRef<vt_ITqPackageInstance>& Rig::InstanceOf(const Item& item) const { return instances_.at(&item); }

void Rig::Build() {
    // Without this, a second build would add to the old nodes instead of replacing them.
    DropNodes();
    for (const TagRecord& server : module_.Servers()) {
        if (*server.guid == vt_ITqEvalModifier::kGuid) AddNodes(module_.Create<vt_ITqEvalModifier>(server.value));
    }
}

void Rig::AddNodes(const ModuleRef<vt_ITqEvalModifier>& server) {
    Check(server.Call(&vt_ITqEvalModifier::ScanScene, Loan(*host_.scene)));
    std::int32_t index = 0;
    // A null item ends the loop. `index` goes to `CreateModifierNode` as the server left it.
    while (HostObject item = server.Call(&vt_ITqEvalModifier::FetchTargetItem, &index)) {
        Node node{Object::From<Item>(item), host_.monitor.Make<Evaluation>(), {}};
        Check(server.Call(&vt_ITqEvalModifier::CreateModifierNode, item, index, Loan(*node.evaluation),
                          node.modifier.Out()));
        node.evaluation->Attach(node.modifier.Raw());
        nodes_.push_back(std::move(node));
    }
}

void Rig::DropNodes() {
    for (const Node& node : nodes_) {
        // Detaching and releasing the cache both come before `nodes_.clear()`, because the node's
        // reference is what keeps the modifier usable here.
        node.evaluation->Attach(nullptr);
        HostObject modifier = node.modifier.Raw();
        if (void* cache = node.evaluation->cache) TableOf<vt_ITqModifier>(modifier).ReleaseCache(modifier, cache);
    }
    nodes_.clear();
}

bool Rig::IsStillValid() const {
    // True when there are no nodes.
    return std::ranges::all_of(nodes_, [](const Node& node) {
        return node.modifier.Call(&vt_ITqModifier::CheckStillValid, Loan(*node.item)) == ResultOk;
    });
}

Value& Rig::Evaluate(Channel& output, double time) {
    // A channel that no node writes is treated like a run that failed, so `value` is read after a
    // success only.
    Check(output.writer ? output.writer->Run(time) : ResultNotFound);
    return *output.value;
}

}  // namespace host
