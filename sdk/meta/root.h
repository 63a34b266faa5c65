#pragma once

#include "sdk/meta/node.h"
#include "sdk/runtime/startup_object.h"

/// Calls `SetupPass` on every node, children before their parent, until none asks for another pass. A node added
/// during one pass joins the next.
void RunSetupPasses(CTqMeta& root);

/// Registers each "server" node of the subtree, a parent before its children, unless the module lists it already.
void RegisterServersBelow(CTqMeta& node);

/// Sets up and registers the tree of a `CTqMetaRoot`. After any failure, another call makes good what is missing.
void StartMetaRoot(StartupObject& startup);

/// The top of a tree, which starts when the host first creates the module. It is made before that: as a static
/// object, or by the module's registration routine.
class CTqMetaRoot : public CTqMeta, public StartupObject {
public:
    explicit CTqMetaRoot(const char* type = "", const char* name = "", const Guid* guid = nullptr)
        : CTqMeta(type, name, guid) {
        RegisterStartupObject(*this);
    }

    void Start() override { StartMetaRoot(*this); }

private:
    friend void StartMetaRoot(StartupObject& startup);

    bool started_ = false;
};
