#pragma once

#include <functional>

#include "sdk/meta/root.h"
#include "sdk/wrap/handle.h"
#include "tests/support/library_test.h"
#include "tests/support/thrown.h"

/// A node of any type that does what the test gives it.
struct Node : CTqMeta {
    using CTqMeta::CTqMeta;

    MetaObject MakeObject() override { return make(); }
    bool SetupPass() override { return pass(); }

    std::function<MetaObject()> make = [] { return MetaObject(); };
    std::function<bool()> pass = [] { return false; };
};

/// A node of one of the core classes, whose user objects are made from the test's `Script`.
template <class Core, class User, class Script>
struct ScriptedNode : Core {
    template <class... Name>
    explicit ScriptedNode(Script& userScript, Name... name) : Core(name...), script(userScript) {}

    auto NewUserObject() -> decltype(std::declval<Core&>().NewUserObject()) override {
        return makesUsers ? std::make_unique<User>(script) : nullptr;
    }

    Script& script;
    bool makesUsers = true;
};

inline std::string Text(ForwardedArguments arguments) {
    return testing::PrintToString(std::tuple(arguments.first, arguments.second, arguments.third));
}

inline std::string Text(const CTqLocalizedObject& handle) { return handle.IsBound() ? "bound" : "unbound"; }

/// A test builds its tree below `root`, and then starts it.
class MetaTest : public LibraryTest {
protected:
    CTqMetaRoot root;
};
