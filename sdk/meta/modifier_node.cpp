/*
 * Gathers the settings of an eval modifier's node and completes them from the surrounding nodes
 * when the first server object is made. The setters write to one shared record, and
 * `CompleteMetaData` adds what it finds nearby and the factory for modifier objects. Later calls
 * return the same record.
 */
#include "sdk/meta/modifier_node.h"

#include <mutex>

#include "sdk/abi/package.h"
#include "sdk/meta/modifier_object.h"
#include "sdk/meta/modifier_server.h"
#include "sdk/meta/simulation.h"

void JoinNameSet(const NameSet& names, std::string& out) {
    for (const std::string& name : names) {
        if (!out.empty()) out += ' ';
        out += name;
    }
}

CTqMeta_EvalModifier_Core::CTqMeta_EvalModifier_Core(const char* name) : CTqMetaServer(name) {}

// Defined here because the record's `unique_ptr` needs the complete `polymorph_Modifier` to delete
// it.
CTqMeta_EvalModifier_Core::~CTqMeta_EvalModifier_Core() = default;

MetaObject CTqMeta_EvalModifier_Core::MakeObject() { return std::make_unique<metaPolymorph_EvalModifier>(*this); }

void CTqMeta_EvalModifier_Core::SetRequiredType(const char* name) {
    // A second call replaces the item type but leaves the earlier name in the list.
    meta_.typeList.insert(name);
    meta_.itemType = name;
    meta_.itemTypeSet = true;
}

void CTqMeta_EvalModifier_Core::AddTypeName(const char* name) {
    meta_.typeList.insert(name);
    meta_.rebindOnTest = true;
}

void CTqMeta_EvalModifier_Core::AddGraphName(const char* name) {
    meta_.graphList.insert(name);
    meta_.rebindOnTest = true;
}

void CTqMeta_EvalModifier_Core::AddSimulation() { AdoptChild(std::make_unique<meta_Simulation>()); }

ResultCode CTqMeta_EvalModifier_Core::SceneCall(const CTqUser_Scene& scene, bool flag) const {
    return flag ? scene.ModifierNameCallB(Name().c_str()) : scene.ModifierNameCallA(Name().c_str());
}

const EvalModifierMetaData& CTqMeta_EvalModifier_Core::CompleteMetaData() {
    // Held until the record is complete, so a second thread waits instead of reading half of it.
    const std::lock_guard guard(completion_);
    if (meta_.core) return meta_;

    if (!meta_.itemTypeSet) {
        // A type that was set by hand is kept. Without a package the type stays empty and counts
        // as not set.
        if (CTqMeta* package = FindNearest(kServerNode, &vt_ITqPackage::kGuid))
            SetRequiredType(package->Name().c_str());
    }
    meta_.description = NearestDescription();
    meta_.evaluatorNode = FindBelow(kEvaluatorNode, nullptr);
    meta_.modifierInterfaces = CollectInterfaceFactories(&vt_ITqModifier::kGuid);
    // The factory refers to the list above and reads it at each query, so the list must stay in
    // place as long as the factory exists.
    meta_.modifierFactory = std::make_unique<polymorph_Modifier>(meta_.modifierInterfaces);
    meta_.core = this;
    return meta_;
}
