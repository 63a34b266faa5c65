#include <array>

#include "host/rig.h"
#include "sdk/abi/user_interface.h"
#include "tests/sdk/meta/example_scenario.h"
#include "tests/support/host_test.h"
#include "tests/support/threads.h"

namespace {

constexpr const char* kTranscript =
    "server ball: super=locator server.username=@ball@name@\n"
    "server ball.fall: modifier.typeList=ball modifier.required=ball\n"
    "channels: falling=1 gravity=10 step=0.04 height=0\n"
    "instance text: Ball red\n"
    "gravity of red enabled: yes\n"
    "gravity of blue enabled: no\n"
    "gravity depends on 1: falling of ball\n"
    "drawn, space flag: yes\n"
    "1 asset: skin image 1 textures/red.png textures/red.png\n"
    "height of red after 2 s: 80\n"
    "height of blue after 2 s: 100\n"
    "simulation of red: step 0.04, active: yes, valid: yes\n"
    "simulation of blue: step 0.04, active: no, valid: yes\n";

class MetaExample : public ModuleTest {
protected:
    MetaExample() : ModuleTest(TQ_META_EXAMPLE) {}

    host::Item& AddBall() {
        host::Item& ball = host.scene->Add("ball", "ball");
        for (const char* name : {"falling", "gravity", "step", "height"}) ball.AddChannel(name, values.Float(1));
        return ball;
    }

    static host::ModuleRef<vt_ITqModifier> NewModifier(const host::ModuleRef<vt_ITqEvalModifier>& server,
                                                       host::Item& ball, host::Evaluation& evaluation) {
        host::ModuleRef<vt_ITqModifier> modifier;
        EXPECT_EQ(server.Call(&vt_ITqEvalModifier::CreateModifierNode, host::Loan(ball), 0, host::Loan(evaluation),
                              modifier.Out()),
                  ResultOk);
        return modifier;
    }
};

template <class Table>
std::uint32_t CountOf(const host::ModuleRef<Table>& object) {
    object.Raw()->table->AddRef(object.Raw());
    return object.Raw()->table->Release(object.Raw());
}

/// Releases an object from `make` and an inner object of it, in both orders. Only the last release frees the item.
template <class Inner, class Make>
void CheckBothOrdersOfRelease(const host::Item& item, Make make) {
    for (const bool outerFirst : {true, false}) {
        auto outer = make();
        const HostObject identity = outer.Raw();
        const int held = item.References();
        auto inner = outer.template As<Inner>();
        ASSERT_TRUE(inner);
        EXPECT_EQ(CountOf(outer), 2U);
        EXPECT_EQ(CountOf(inner), 1U);

        if (outerFirst) {
            outer = {};
            EXPECT_EQ(decltype(outer)::Query(inner.Raw()).Raw(), identity);
            EXPECT_GE(item.References(), held);
            inner = {};
        } else {
            inner = {};
            EXPECT_EQ(CountOf(outer), 1U);
            EXPECT_EQ(item.References(), held);
            outer = {};
        }
        EXPECT_EQ(item.References(), 0);
    }
}

TEST_F(MetaExample, WorksEndToEnd) { EXPECT_EQ(DriveMetaExample(host, *module), kTranscript); }

TEST_F(MetaExample, WorksAgainAfterTheGlobalDataHasGone) {
    const auto survivor = module->Create<vt_ITqEvalModifier>("ball.fall");
    module.reset();
    module.emplace(file.Create(), *host.context);
    EXPECT_EQ(DriveMetaExample(host, *module), kTranscript);

    std::int32_t index = 0;
    ASSERT_EQ(survivor.Call(&vt_ITqEvalModifier::ScanScene, host::Loan(*host.scene)), ResultOk);
    EXPECT_NE(survivor.Call(&vt_ITqEvalModifier::FetchTargetItem, &index), nullptr);
}

TEST_F(MetaExample, AnInnerObjectKeepsItsOuterObjectAndNothingElseDoes) {
    host::Item& ball = AddBall();
    const auto server = [&] { return module->Create<vt_ITqPackage>("ball"); };
    const auto instance = [&] {
        host::ModuleRef<vt_ITqPackageInstance> made;
        host::Check(server().Call(&vt_ITqPackage::SpawnInstance, made.Out()));
        host::Check(made.Call(&vt_ITqPackageInstance::BindItem, host::Loan(ball), 0));
        return made;
    };
    const auto modifier = [&] {
        return NewModifier(module->Create<vt_ITqEvalModifier>("ball.fall"), ball, *monitor.Make<host::Evaluation>());
    };
    CheckBothOrdersOfRelease<vt_ITqChannelUI>(ball, server);
    CheckBothOrdersOfRelease<vt_ITqViewItem3D>(ball, instance);
    CheckBothOrdersOfRelease<vt_ITqInstanceAssets>(ball, instance);
    CheckBothOrdersOfRelease<vt_ITqSimulationModifier>(ball, modifier);
}

TEST_F(MetaExample, SeveralThreadsMakeTheFirstServersAtOnce) {
    std::array<host::Item*, kThreads> balls{};
    for (host::Item*& ball : balls) ball = &AddBall();
    OnThreads([&](int index) {
        host::Item& ball = *balls[index];
        const auto server = module->Create<vt_ITqEvalModifier>("ball.fall");
        EXPECT_THAT(host::TagsOf(server.Raw()), ElementsAre("modifier.typeList=ball", "modifier.required=ball"));
        const auto evaluation = monitor.Make<host::Evaluation>();
        evaluation->time = 2;
        EXPECT_EQ(NewModifier(server, ball, *evaluation).Call(&vt_ITqModifier::Compute), ResultOk);
        EXPECT_EQ(ball["height"].value->Describe(), "98");
    });
}

}  // namespace
