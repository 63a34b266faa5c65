// The node of an eval modifier: a server that chooses items of a scene and computes channels for each.
#pragma once

#include <set>
#include <string>

#include "sdk/meta/eval_modifier.h"
#include "sdk/meta/server.h"

class CTqMeta_EvalModifier_Core;
class polymorph_Modifier;

using NameSet = std::set<std::string>;

/// Appends the names to `out`, with a blank before each unless `out` is still empty.
void JoinNameSet(const NameSet& names, std::string& out);

/// What a node shares with its server and modifier objects.
struct EvalModifierMetaData {
    /// These are found once, for the first server object. `core` is set last, and says that all of them are.
    CTqAttributeDescription* description = nullptr;
    CTqMeta* evaluatorNode = nullptr;
    MetaFactoryList modifierInterfaces;
    std::unique_ptr<polymorph_Modifier> modifierFactory;
    CTqMeta_EvalModifier_Core* core = nullptr;

    /// These are read at each use.
    std::string itemType;
    NameSet typeList;
    NameSet graphList;
    bool itemTypeSet = false;
    bool anyItemType = false;
    bool rebindOnTest = false;
};

/// Its neighbours complete it: the nearest package gives the item type, the nearest attribute description gives
/// inputs, an "evaluator" node below it computes, and "interface" children with the GUID of `ITqModifier` extend the
/// modifier objects. It is not changed while the host uses it on another thread.
class CTqMeta_EvalModifier_Core : public CTqMetaServer {
public:
    explicit CTqMeta_EvalModifier_Core(const char* name);
    ~CTqMeta_EvalModifier_Core() override;

    MetaObject MakeObject() override;
    virtual std::unique_ptr<CTqEvalModifier> NewUserObject() = 0;

    /// Targets every item of that type, rather than of the nearest package's.
    void SetRequiredType(const char* name);
    /// Targets the items that the selector chooses from the whole scene.
    void SetAnyItemType() { meta_.anyItemType = true; }
    /// Name an item type, or a graph, on which the bindings depend. The validity test then binds anew and compares.
    void AddTypeName(const char* name);
    void AddGraphName(const char* name);
    /// Gives the modifier objects `ITqSimulationModifier`, for a user class that also derives from `CTqSimulation`.
    void AddSimulation();

    /// Passes this server's name to the scene's `ModifierNameCallB` if the flag is set, else to `ModifierNameCallA`.
    ResultCode SceneCall(const CTqUser_Scene& scene, bool flag) const;
    /// The same for an item's scene and for an object that is one. Without a scene nothing is called.
    void SceneCallForItem(const CTqUser_Item& item, bool flag) const { SceneCall(item.OwningScene(), flag); }
    void SceneCallForObject(HostObject object, bool flag) const { SceneCall(CTqUser_Scene(object), flag); }

private:
    friend class metaPolymorph_EvalModifier;

    /// Safe from any thread. After a throw the next call starts again.
    const EvalModifierMetaData& CompleteMetaData();

    EvalModifierMetaData meta_;
    FirstUseMutex completion_;
};
