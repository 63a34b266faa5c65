#include "sdk/abi/modifier.h"

#include "sdk/attributes/description.h"
#include "sdk/meta/modifier_node.h"
#include "sdk/meta/simulation.h"
#include "tests/sdk/meta/meta_test.h"

namespace {

using host::kInjectedFailure;
using host::Loan;

/// What the user objects do.
struct Script {
    using Hook = std::function<void(CTqEvalModifier&)>;

    std::function<void(CTqEvalModifier&, const CTqUser_Item&)> consider = [](auto&, auto&) {};
    Hook attach = [](auto&) {};
    Hook compute = [](auto&) {};
    bool valid = true;
    double step = 0;
    std::vector<std::string> calls;
    int alive = 0;
};

struct User : CTqEvalModifier {
    explicit User(Script& userScript) : script(userScript) { ++script.alive; }
    ~User() override { --script.alive; }
    void ConsiderItem(const CTqUser_Item& candidate) override { script.consider(*this, candidate); }
    void AttachToItem(const CTqUser_Item&, std::int32_t) override { script.attach(*this); }
    bool IsStillValid() override { return script.valid; }
    void Compute() override { script.compute(*this); }

    Script& script;
};

struct SimulatingUser : User, CTqSimulation {
    using User::User;
    bool IsActive(const CTqUser_ChannelRead& channels) override { return channels.IsBound(); }
    void OptionalEntry2(ForwardedArguments a) override { script.calls.push_back("2" + Text(a)); }
    void OptionalEntry3(ForwardedArguments a) override { script.calls.push_back("3" + Text(a)); }
    double TimeStep(double*, ForwardedArguments a) override { return script.step * static_cast<double>(a.third); }
    void OptionalEntry5(ForwardedArguments a) override { script.calls.push_back("5" + Text(a)); }
};

template <class UserClass>
using ModifierNode = ScriptedNode<CTqMeta_EvalModifier_Core, UserClass, Script>;
using Server = host::ModuleRef<vt_ITqEvalModifier>;
using Modifier = host::ModuleRef<vt_ITqModifier>;

class MetaModifier : public MetaTest {
protected:
    MetaModifier() {
        root.AddChild(node);
        item.AddChannel("number", values.Int(5));
        item.AddChannel("out", values.Float(0));
        host.scene->Add("mesh", "b");
        host.scene->Add("locator", "c");
    }
    ~MetaModifier() override { EXPECT_EQ(script.alive, 0); }

    Server NewServer(const char* name = "mod") {
        root.Start();
        return module->Create<vt_ITqEvalModifier>(name);
    }

    ResultCode Create(Modifier& modifier, HostObject target, HostObject evaluationObject, const char* name = "mod") {
        return NewServer(name).Call(&vt_ITqEvalModifier::CreateModifierNode, target, 7, evaluationObject,
                                    modifier.Out());
    }

    Modifier NewModifier(const char* name = "mod") {
        Modifier modifier;
        host::Check(Create(modifier, Loan(item), Loan(*evaluation), name));
        return modifier;
    }

    ResultCode Scan(const Server& server) { return server.Call(&vt_ITqEvalModifier::ScanScene, Loan(*host.scene)); }

    /// The ident and the index of the next target, or nothing. The host complains of an item that nobody holds.
    static std::string Fetch(const Server& server) {
        std::int32_t index = -1;
        HostObject target = server.Call(&vt_ITqEvalModifier::FetchTargetItem, &index);
        return target ? host::Object::From<host::Item>(target)->ident + std::to_string(index) : "";
    }

    static std::string Walk(const Server& server) {
        std::string targets;
        for (std::string next; !(next = Fetch(server)).empty();) targets += next;
        return targets;
    }

    static ResultCode Validity(const Modifier& modifier) {
        return modifier.Call(&vt_ITqModifier::CheckStillValid, nullptr);
    }

    /// The references that the module holds on the items of the scene.
    int HeldItems() const {
        int held = 0;
        for (const auto& sceneItem : host.scene->items) held += sceneItem->References();
        return held;
    }

    static Script::Hook Binding(std::vector<std::pair<const char*, std::int32_t>> channels) {
        return [channels](CTqEvalModifier& worker) {
            for (const auto& [name, flags] : channels) worker.BindChannelByName(worker.Item(), name, flags);
        };
    }

    Script script;
    ModifierNode<User> node{script, "mod"};
    host::Item& item = host.scene->Add("locator", "a");
    std::shared_ptr<host::Evaluation> evaluation = monitor.Make<host::Evaluation>();
};

TEST_F(MetaModifier, WalksTheItemsOfItsTypeUntilTheHostFails) {
    const Server server = NewServer();
    EXPECT_THAT(monitor.CallsDuring([&] { EXPECT_EQ(Scan(server), ResultOk); }),
                testing::IsSupersetOf({"TypeCodeByName()", "ItemCountOfType(0)"}));
    EXPECT_THAT(host::TagsOf(server.Raw()), IsEmpty());

    node.SetRequiredType("locator");
    Scan(server);
    // The walk asks for no item past the count, and keeps none once it has ended.
    EXPECT_THAT(monitor.CallsDuring([&] { EXPECT_EQ(Walk(server), "a0c0"); }),
                ElementsAre("ItemOfTypeAt(101, 0)", "ItemOfTypeAt(101, 1)"));
    EXPECT_EQ(HeldItems(), 0);

    Scan(server);
    monitor.Fail("ItemOfTypeAt", 0, 1);
    EXPECT_EQ(Fetch(server), "");
    EXPECT_EQ(Fetch(server), "");

    // A scan that fails leaves nothing of the one before.
    Scan(server);
    monitor.Fail("ItemCountOfType", 0, 1);
    EXPECT_EQ(Scan(server), kInjectedFailure);
    EXPECT_EQ(Fetch(server), "");
    EXPECT_EQ(server.Call(&vt_ITqEvalModifier::ScanScene, Loan(item)), ResultFailed);
}

TEST_F(MetaModifier, ASelectorsTargetsComeLastFirst) {
    node.SetAnyItemType();
    script.consider = [](CTqEvalModifier& selector, const CTqUser_Item& candidate) {
        if (SameText(candidate.IdentText(), "a")) return;
        selector.AddTarget(1);
        selector.AddTarget(2);
    };
    const Server server = NewServer();
    Scan(server);
    EXPECT_EQ(Fetch(server), "b2");
    Scan(server);
    EXPECT_EQ(Walk(server), "b2b1c2c1");

    script.consider = [](CTqEvalModifier& selector, const CTqUser_Item&) {
        selector.AddTarget(1);
        ThrowResult(ResultDisabled);
    };
    Scan(server);
    EXPECT_EQ(Fetch(server) + Fetch(server), "");
    EXPECT_EQ(HeldItems(), 0);
}

TEST_F(MetaModifier, LaterServersLeaveTheTagTextsOfEarlierOnes) {
    node.SetUserName("Mod", nullptr);
    node.SetRequiredType("a type with a long name");
    node.AddGraphName("graph");
    TagRecord held;
    ASSERT_EQ(NewServer().As<vt_ITqTagDescription>().Call(&vt_ITqTagDescription::GetTag, 1, &held), ResultOk);

    node.AddTypeName("beta");
    node.AddTypeName("alpha");
    EXPECT_THAT(host::TagsOf(NewServer().Raw()),
                ElementsAre("server.username=Mod", "modifier.typeList=a type with a long name alpha beta",
                            "modifier.graphList=graph", "modifier.required=a type with a long name"));
    EXPECT_STREQ(held.value, "a type with a long name");
}

TEST_F(MetaModifier, AModifierOfAnyItemTypeRequiresNone) {
    node.SetRequiredType("locator");
    node.SetAnyItemType();
    EXPECT_THAT(host::TagsOf(NewServer().Raw()), ElementsAre("modifier.typeList=locator"));
}

TEST_F(MetaModifier, CompletesOnceWithoutAFailureAndRequestsTheDescribedInputsFirst) {
    CTqAttributeDescription description;
    description.AddTimeEvalInput(0);
    Node described("attrdesc");
    root.AddChild(described);
    EXPECT_EQ(FailureOf([&] { NewServer(); }), ResultFailed);
    described.make = [&] { return &description; };

    script.attach = Binding({{"out", 2}, {"out", 2}});
    const auto requests = [&] {
        auto calls = monitor.CallsDuring([&] { NewModifier(); });
        std::erase_if(calls, [](const std::string& call) { return !call.starts_with("Request"); });
        return calls;
    };
    EXPECT_THAT(requests(), ElementsAre("RequestTime()", "RequestChannelAt(2, 2)", "RequestChannelAt(2, 2)"));

    // Every later server keeps the description, the evaluator and the interfaces that the first one found.
    struct Idle final : MetaEvaluator {
        void Attach(CTqEvalModifier&) override {}
        void Evaluate(CTqEvalModifier&) override {}
    };
    CTqAttributeDescription later;
    described.make = [&] { return &later; };
    Node evaluatorNode("evaluator");
    int laterEvaluators = 0;
    evaluatorNode.make = [&]() -> MetaObject {
        ++laterEvaluators;
        return std::make_shared<Idle>();
    };
    node.AddChild(evaluatorNode);
    node.AddSimulation();
    EXPECT_THAT(requests(), ElementsAre("RequestTime()", "RequestChannelAt(2, 2)", "RequestChannelAt(2, 2)"));
    EXPECT_EQ(laterEvaluators, 0) << "a modifier object took the evaluator added after the first server";
    EXPECT_FALSE(NewModifier().As<vt_ITqSimulationModifier>());
}

TEST_F(MetaModifier, AWorkerReadsAndWritesItsChannelsByPosition) {
    item["worldMatrix"].Set(values.Translation({1, 2, 3}));
    item.AddChannel("matrix", values.Translation({0, 0, 0}));
    item.AddChannel("flag", values.Int(0));
    script.attach = Binding({{"number", 1}, {"out", 2}, {"worldMatrix", 1}, {"matrix", 2}, {"flag", 2}});
    const Modifier modifier = NewModifier();
    const auto compute = [&](Script::Hook hook) {
        script.compute = std::move(hook);
        return modifier.Call(&vt_ITqModifier::Compute);
    };

    double rows[4][4] = {};
    bool flag = false;
    double number = 0;
    const auto copyAll = [&](CTqEvalModifier& worker) {
        worker.ReadDescribedInputs(nullptr);
        worker.ReadFloat(0, number);
        worker.WriteFloat(1, number + worker.ItemIndex());
        worker.ReadMatrix(2, rows);
        worker.WriteMatrix(3, rows);
        worker.ReadBool(0, flag);
        worker.WriteBool(4, flag);
    };
    EXPECT_EQ(compute([](auto& worker) { worker.SetResult(ResultDisabled); }), ResultDisabled);
    // The host numbers the five requests from 10.
    EXPECT_THAT(monitor.CallsDuring([&] { EXPECT_EQ(compute(copyAll), ResultOk); }),
                ElementsAre("ReadFloat(10)", "WriteFloat(11, 12)", "AttrValueObject(12, 0)", "Read4x4()",
                            "AttrValueObject(13, 1)", "Set4x4()", "ReadInt(10)", "WriteInt(14, 1)"));
    EXPECT_EQ(item["out"].value->Describe(), "12");
    EXPECT_EQ(rows[3][1], 2);
    EXPECT_EQ(item["matrix"].value->Describe(), "at (1, 2, 3)");
    EXPECT_EQ(item["flag"].value->Describe(), "1");

    const auto copyFlag = [&](CTqEvalModifier& worker) {
        worker.ReadBool(0, flag);
        worker.WriteBool(4, flag);
    };
    for (const auto& [held, written] : {std::pair(0, "0"), {1, "1"}, {-1, "1"}, {0, "0"}}) {
        item["number"].Set(values.Int(held));
        EXPECT_EQ(compute(copyFlag), ResultOk);
        EXPECT_EQ(item["flag"].value->Describe(), written) << held;
    }

    EXPECT_EQ(compute([&](auto& worker) { worker.ReadMatrix(0, rows); }), ResultNoInterface);
    for (const char* call :
         {"ReadFloat", "WriteFloat", "AttrValueObject", "Read4x4", "Set4x4", "ReadInt", "WriteInt"}) {
        monitor.Fail(call, 0, 1);
        EXPECT_EQ(compute(copyAll), kInjectedFailure) << call;
    }
}

TEST_F(MetaModifier, AnObjectWhoseSetUpFailedStaysWithTheHostAndFailsCleanly) {
    node.AddSimulation();
    script.compute = [](auto&) { ADD_FAILURE(); };
    const auto check = [&](ResultCode expected, HostObject target, HostObject evaluationObject) {
        Modifier modifier;
        EXPECT_EQ(Create(modifier, target, evaluationObject), expected);
        ASSERT_TRUE(modifier);
        EXPECT_EQ(modifier.Call(&vt_ITqModifier::Compute), ResultFailed);
        EXPECT_EQ(Validity(modifier), ResultNo);
        EXPECT_EQ(modifier.Call(&vt_ITqModifier::CheckCacheFor, target, 0, 0), ResultNotImplemented);
        EXPECT_EQ(modifier.As<vt_ITqSimulationModifier>().Call(&vt_ITqSimulationModifier::IsActive, nullptr),
                  ResultFailed);
        modifier.Call(&vt_ITqModifier::ReleaseCache, nullptr);
        modifier.Call(&vt_ITqModifier::ReleaseCache, static_cast<CTqObject*>(new User(script)));
    };
    const Loan target(item), evaluationObject(*evaluation);

    check(ResultFailed, nullptr, evaluationObject);
    check(ResultFailed, target, target);
    script.attach = Binding({{"missing", 1}});
    check(ResultNotFound, target, evaluationObject);
    script.attach = [](auto& worker) { worker.BindChannel(CTqUser_Item(), 0, 1); };
    check(ResultFailed, target, evaluationObject);
    script.attach = Binding({{"number", 1}, {"out", 2}});
    monitor.Fail("RequestChannelAt", 1, 1);
    check(kInjectedFailure, target, evaluationObject);
}

TEST_F(MetaModifier, ACallInTheWrongRoleOrAtTheWrongTimeFails) {
    const CTqUser_Item handle{Loan(item)};
    const Script::Hook select = [](auto& user) { user.AddTarget(0); };
    const Script::Hook bind = [&](auto& user) { user.BindChannel(handle, 0, 1); };
    const Script::Hook write = [](auto& user) { user.WriteInt(0, 0); };
    const Script::Hook describe = [](auto& user) { user.ReadDescribedInputs(nullptr); };
    const Script::Hook setResult = [](auto& user) { user.SetResult(ResultOk); };
    const Script::Hook getItem = [](auto& user) { user.Item(); };
    int roles = 0;
    const auto refused = [&roles](std::vector<Script::Hook> hooks) {
        return [&roles, hooks](CTqEvalModifier& user, auto&...) {
            ++roles;
            for (const Script::Hook& hook : hooks) EXPECT_EQ(ThrownBy([&] { hook(user); }), ResultFailed);
        };
    };
    script.consider = refused({bind, write, describe, setResult, getItem});
    script.attach = refused({select, write, describe, setResult});
    script.compute = refused({select, bind});

    node.SetAnyItemType();
    const Server server = NewServer();
    Scan(server);
    Walk(server);
    NewModifier().Call(&vt_ITqModifier::Compute);
    EXPECT_EQ(roles, 5);
}

TEST_F(MetaModifier, TheValidityTestBindsAnewAndComparesOnceTheNodeNamesATypeOrAGraph) {
    ModifierNode<User> typed(script, "typed");
    root.AddChild(typed);
    script.attach = Binding({{"number", 1}});
    const Modifier modifier = NewModifier(), ofTyped = NewModifier("typed");
    script.attach = Binding({});
    EXPECT_EQ(Validity(modifier), ResultOk);
    EXPECT_EQ(Validity(ofTyped), ResultOk);
    node.AddGraphName("graph");
    typed.AddTypeName("type");
    EXPECT_EQ(Validity(ofTyped), ResultNo);

    const CTqUser_Item namesake{Loan(host.scene->Add("locator", "a"))};
    for (const Script::Hook& other :
         {Binding({}), Binding({{"number", 2}}), Binding({{"out", 1}}), Binding({{"number", 1}, {"number", 1}}),
          Script::Hook([&](auto& worker) { worker.BindChannel(namesake, 1, 1); })}) {
        script.attach = other;
        EXPECT_EQ(Validity(modifier), ResultNo);
    }

    script.attach = Binding({{"number", 1}});
    const int held = item.References();
    EXPECT_THAT(monitor.CallsDuring([&] { EXPECT_EQ(Validity(modifier), ResultOk); }),
                ElementsAre("FindChannel(number)", "IdentText()", "IdentText()"));
    EXPECT_EQ(item.References(), held);
    EXPECT_EQ(script.alive, 2);

    script.valid = false;
    EXPECT_EQ(Validity(modifier), ResultNo);
    script.valid = true;
    monitor.Fail("IdentText");
    EXPECT_EQ(Validity(modifier), ResultNo);
}

TEST_F(MetaModifier, AnEvaluatorBelowTheNodeComputesInPlaceOfTheWorkerAndGoesWithItsLastOwner) {
    struct Evaluator : MetaEvaluator {
        void Attach(CTqEvalModifier& worker) override { attached = &worker; }
        void Evaluate(CTqEvalModifier& worker) override { worker.SetResult(YesOrNo(&worker != attached)); }
        CTqEvalModifier* attached = nullptr;
    };
    Node evaluatorNode("evaluator");
    node.AddChild(evaluatorNode);
    EXPECT_EQ(FailureOf([&] { NewModifier(); }), ResultFailed);

    auto made = std::make_shared<Evaluator>();
    const std::weak_ptr watched = made;
    evaluatorNode.make = [&] { return std::move(made); };
    script.attach = [&](auto& worker) { EXPECT_EQ(watched.lock()->attached, &worker); };
    script.compute = [](auto&) { ADD_FAILURE(); };
    EXPECT_EQ(NewModifier().Call(&vt_ITqModifier::Compute), ResultNo);
    EXPECT_TRUE(watched.expired());

    // A neighbour's evaluator is not this node's.
    ModifierNode<User> neighbour(script, "neighbour");
    root.AddChild(neighbour);
    script.attach = [](auto&) {};
    script.compute = [](auto& worker) { worker.SetResult(ResultDisabled); };
    EXPECT_EQ(NewModifier("neighbour").Call(&vt_ITqModifier::Compute), ResultDisabled);
}

TEST_F(MetaModifier, ASimulationForwardsToAWorkerThatIsOne) {
    using Table = vt_ITqSimulationModifier;
    ModifierNode<SimulatingUser> simulating(script, "simulating"), without(script, "without");
    root.AddChild(simulating);
    root.AddChild(without);
    simulating.AddSimulation();
    node.AddSimulation();
    EXPECT_FALSE(NewModifier("without").As<Table>());

    double step = 9;
    const auto simulation = NewModifier("simulating").As<Table>();
    for (const double useless : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN()}) {
        script.step = useless;
        EXPECT_EQ(simulation.Call(&Table::TimeStep, &step, 0, 0, 2), ResultNotImplemented);
        EXPECT_EQ(step, 9);
    }
    script.step = 0.25;
    EXPECT_EQ(simulation.Call(&Table::TimeStep, &step, 0, 0, 2), ResultOk);
    EXPECT_EQ(step, 0.5);
    EXPECT_EQ(simulation.Call(&Table::IsActive, nullptr), ResultNo);

    const auto unable = NewModifier().As<Table>();
    EXPECT_EQ(unable.Call(&Table::TimeStep, &step, 0, 0, 2), ResultFailed);
    for (const auto& [object, expected] : {std::pair(&simulation, ResultOk), {&unable, ResultFailed}}) {
        EXPECT_EQ(object->Call(&Table::OptionalEntry2, 1, 2, 3), expected);
        object->Call(&Table::OptionalEntry3, 4, 5, 6);
        EXPECT_EQ(object->Call(&Table::OptionalEntry5, 7, 8, 9), expected);
    }
    EXPECT_THAT(script.calls, ElementsAre("2(1, 2, 3)", "3(4, 5, 6)", "5(7, 8, 9)"));
}

TEST_F(MetaModifier, PassesItsNameToTheScene) {
    const Loan scene(*host.scene);
    monitor.Fail("ModifierNameCallA", 0, 1);
    const auto calls = monitor.CallsDuring([&] {
        EXPECT_EQ(node.SceneCall(CTqUser_Scene(scene), false), kInjectedFailure);
        node.SceneCallForObject(scene, true);
        node.SceneCallForObject(Loan(item), true);
        node.SceneCallForItem(CTqUser_Item(Loan(item)), false);
        node.SceneCallForItem(CTqUser_Item(), false);
    });
    EXPECT_THAT(calls, ElementsAre("ModifierNameCallA(mod)", "ModifierNameCallB(mod)", "OwningScene()",
                                   "ModifierNameCallA(mod)"));
}

}  // namespace
