// A meta tree describes a module's servers as data. Each node stands for a server, for an interface added to a
// server's objects, or for something that its neighbours look for; `CTqMetaRoot` turns the tree into servers.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "sdk/base/object.h"
#include "sdk/meta/factories.h"

class CTqAttributeDescription;
class MetaEvaluator;

/// The node types that the library knows.
inline constexpr const char* kServerNode = "server";
inline constexpr const char* kInterfaceNode = "interface";
inline constexpr const char* kDescriptionNode = "attrdesc";
inline constexpr const char* kEvaluatorNode = "evaluator";

using MetaFactory = std::unique_ptr<CTqGenericPolymorph>;

/// What a node stands for: nothing; the new factory of a server or interface node; the description of an "attrdesc"
/// node, which that node keeps; or the evaluator of an "evaluator" node, new or shared.
using MetaObject = std::variant<std::monostate, MetaFactory, CTqAttributeDescription*, std::shared_ptr<MetaEvaluator>>;

/// A node does not own its neighbours, and its destructor does not touch them. Whoever makes the nodes of a started
/// tree keeps them until unload; then they and the module can go in any order.
class CTqMeta : public CTqObject {
public:
    /// For a server the GUID is that of its own interface; for an interface, that of the objects to which it is added.
    explicit CTqMeta(const char* type = "", const char* name = "", const Guid* guid = nullptr);
    CTqMeta(const CTqMeta&) = delete;
    CTqMeta& operator=(const CTqMeta&) = delete;

    virtual MetaObject MakeObject() { return {}; }
    /// Completes the node from its neighbours; true asks for another pass. A start that failed runs the passes again.
    virtual bool SetupPass() { return false; }
    /// Replaces the text by one line about this node.
    virtual void Describe(std::string& text) const;

    const std::string& Name() const { return name_; }
    std::span<CTqMeta* const> Children() const { return children_; }

    /// A node is added once, and never moved.
    void AddChild(CTqMeta& child);

    /// A null type or GUID matches any, here and in the searches.
    bool Matches(const char* type, const Guid* guid) const;
    /// Tries all children before any of their subtrees. Null when nothing matches, as for the next.
    CTqMeta* FindBelow(const char* type, const Guid* guid);
    /// Tries this node, its subtrees but that of `skip`, and then each ancestor in the same way.
    CTqMeta* FindNearest(const char* type, const Guid* guid, const CTqMeta* skip = nullptr);

    void DumpTree(const std::string& prefix, std::string& out) const;

    /// `MakeObject` for a caller that needs one kind of object. Any other, or a null one, throws `ResultFailed`.
    template <class Kind>
    Kind MakeObjectOfKind() {
        MetaObject made = MakeObject();
        Kind* wanted = std::get_if<Kind>(&made);
        if (!wanted || !*wanted) ThrowResult(ResultFailed);
        return std::move(*wanted);
    }

    /// The description of the nearest "attrdesc" node; null when there is no such node.
    CTqAttributeDescription* NearestDescription();

    /// New factories of the "interface" children with that GUID, or for null with this node's own. They live as long
    /// as this node, so collecting again does no harm to the objects of earlier ones.
    MetaFactoryList CollectInterfaceFactories(const Guid* guid);
    /// What `MakeInterfaceObject` makes of the factories for this node's own GUID. It is made once, and kept.
    CTqObject* GetOrMakeInterfaceObject();
    /// Hands out an object of a new factory of this node, and shows it to `ReceiveSpawnedObject`.
    void SpawnFromFactory(HostObject* out);

protected:
    /// Adds a child that lives as long as this node.
    void AdoptChild(std::unique_ptr<CTqMeta> child);

    virtual std::unique_ptr<CTqObject> MakeInterfaceObject(const MetaFactoryList& /*factories*/) { return nullptr; }
    virtual void ReceiveSpawnedObject(HostObject /*object*/) {}

private:
    friend void RegisterServersBelow(CTqMeta& node);

    CTqGenericPolymorph& KeepFactoryOf(CTqMeta& node);

    const std::string type_;
    const std::string name_;
    const Guid* const guid_;
    CTqMeta* parent_ = nullptr;
    std::vector<CTqMeta*> children_;

    std::vector<std::unique_ptr<CTqMeta>> adopted_;
    std::vector<MetaFactory> factories_;
    std::unique_ptr<CTqObject> interfaceObject_;
    /// What `FindServer` gave for the name just after this node was registered.
    const CTqGenericPolymorph* firstOfName_ = nullptr;
};

/// A node's `NewUserObject`, of which null throws `ResultFailed`.
template <class Core>
auto RequireUserObject(Core& core) {
    auto user = core.NewUserObject();
    if (!user) ThrowResult(ResultFailed);
    return user;
}
