#include "sdk/meta/package.h"

#include "sdk/attributes/description.h"
#include "sdk/impl/channel_ui.h"
#include "sdk/impl/package.h"
#include "sdk/impl/view_item.h"
#include "sdk/meta/channel_ui.h"
#include "sdk/meta/instance_assets.h"
#include "sdk/meta/view_item.h"
#include "tests/sdk/meta/meta_test.h"

namespace {

using host::Loan;
using std::to_string;

/// What the user objects answer, and what they were told.
struct Script {
    std::string text;
    std::vector<std::string> calls;
};

struct Scripted {
    explicit Scripted(Script& userScript) : script(userScript) {}

    ResultCode Note(const std::string& call) {
        script.calls.push_back(call);
        return ResultFailed;
    }

    Script& script;
};

struct Package : CTqPackage, Scripted {
    using Scripted::Scripted;
    void ItemBound(HostWord second) override { Note("bound " + Text(Item()) + ' ' + to_string(second)); }
    void SetUpItem(const CTqUser_Item& item, std::uint32_t n) override { Note("set up " + Text(item) + to_string(n)); }
    ResultCode OptionalEntry7(ForwardedArguments a) override { return Note("7" + Text(a)); }
    ResultCode OptionalEntry8(ForwardedArguments a) override { return Note("8" + Text(a)); }
    void OptionalEntry9(ForwardedArguments a) override { Note("9" + Text(a)); }
    ResultCode OptionalEntry10(ForwardedArguments a) override { return Note("10" + Text(a)); }
    ResultCode OptionalEntry11(ForwardedArguments a) override { return Note("11" + Text(a)); }
    void InstanceText(std::string& text) override { text += script.text; }
    bool ApproveItem(const CTqUser_Item& item) override { return !item.IsBound(); }
};

struct View : CTqViewItem3D, Scripted {
    using Scripted::Scripted;
    void DrawStrokes(const CTqUser_Item& item, const CTqUser_ChannelRead& read, const CTqUser_StrokeDraw& draw,
                     std::int32_t value, const CTqVec3d& v) override {
        Note("first " + Handles(item, read, draw) + testing::PrintToString(std::tuple(value, v.X(), v.Y(), v.Z())));
    }
    void DrawSecondPass(const CTqUser_Item& item, const CTqUser_ChannelRead& read,
                        const CTqUser_StrokeDraw& draw) override {
        Note("second " + Handles(item, read, draw));
    }
    void DrawThirdPass(const CTqUser_Item& item, const CTqUser_ChannelRead& read, const CTqUser_StrokeDraw& draw,
                       std::int32_t value) override {
        Note("third " + Handles(item, read, draw) + to_string(value));
    }
    static std::string Handles(const auto&... handles) { return ((Text(handles) + ' ') + ...); }
};

struct Assets : CTqInstanceAssets, Scripted {
    using Scripted::Scripted;
    void FillAssets(const CTqUser_Item&) override { AddAsset("first", "second", nullptr, false); }
    std::string AssetTextFor(const CTqUser_Item&, HostWord argument) override { return to_string(argument); }
    void UpdateAsset(const CTqUser_Item&, HostWord count, HostWord flag) override {
        while (count--) AddAsset("added", "later", "third", flag != 0);
    }
};

struct Picky : CTqChannelUI {
    bool TestItemEnabled(const CTqUser_Item&, const CTqUser_Message&) override { return false; }
    void* GetItemData(const CTqUser_Item& item) override { return item.IsBound() ? this : nullptr; }
};

class MetaPackage : public MetaTest {
protected:
    MetaPackage() {
        root.AddChild(package);
        described.make = [this] { return &description; };
    }

    host::ModuleRef<vt_ITqPackage> Server() {
        root.Start();
        return module->Create<vt_ITqPackage>("thing");
    }

    host::ModuleRef<vt_ITqPackageInstance> Instance() {
        host::ModuleRef<vt_ITqPackageInstance> instance;
        host::Check(Server().Call(&vt_ITqPackage::SpawnInstance, instance.Out()));
        return instance;
    }

    Script script;
    CTqAttributeDescription description;
    Node described{"attrdesc"};
    ScriptedNode<CTqMeta_Package_Core, Package, Script> package{script, "thing"};
    ScriptedNode<CTqMeta_ViewItem3D_Core, View, Script> viewNode{script};
    host::Item& item = host.scene->Add("thing", "item");
    char buffer[4] = "";
};

TEST_F(MetaPackage, ABarePackageDeclaresNothingAndOffersNothingMore) {
    const auto server = Server();
    const auto declarations = monitor.Make<host::ChannelDeclarations>();
    EXPECT_EQ(server.Call(&vt_ITqPackage::DeclareChannels, Loan(*declarations)), ResultOk);
    EXPECT_THAT(declarations->channels, IsEmpty());
    EXPECT_FALSE(server.As<vt_ITqChannelUI>());
    EXPECT_EQ(server.Call(&vt_ITqPackage::InstanceSupports, &vt_ITqPackageInstance::kGuid), ResultOk);
    EXPECT_EQ(server.Call(&vt_ITqPackage::InstanceSupports, &vt_ITqViewItem3D::kGuid), ResultNo);
    EXPECT_FALSE(Instance().As<vt_ITqViewItem3D>());

    package.makesUsers = false;
    EXPECT_EQ(FailureOf([&] { Instance(); }), ResultFailed);
}

TEST_F(MetaPackage, AnInstanceForwardsToItsUserObjectAndIgnoresItsResults) {
    using Table = vt_ITqPackageInstance;
    const auto instance = Instance();
    EXPECT_EQ(instance.Call(&Table::BindItem, Loan(item), 5), ResultOk);
    EXPECT_EQ(instance.Call(&Table::SetUpItem, Loan(*host.scene), 6), ResultOk);
    for (const auto slot :
         {&Table::OptionalEntry7, &Table::OptionalEntry8, &Table::OptionalEntry10, &Table::OptionalEntry11})
        EXPECT_EQ(instance.Call(slot, 1, 2, 3), ResultOk);
    instance.Call(&Table::OptionalEntry9, 4, 5, 6);
    EXPECT_THAT(script.calls, ElementsAre("bound bound 5", "set up unbound6", "7(1, 2, 3)", "8(1, 2, 3)", "10(1, 2, 3)",
                                          "11(1, 2, 3)", "9(4, 5, 6)"));

    EXPECT_EQ(instance.Call(&Table::ApproveItem, nullptr), ResultOk);
    EXPECT_EQ(instance.Call(&Table::ApproveItem, Loan(item)), ResultNo);
    EXPECT_EQ(instance.Call(&Table::WriteInstanceText, buffer, sizeof buffer), ResultNotImplemented);
    script.text = "long";
    EXPECT_EQ(instance.Call(&Table::WriteInstanceText, buffer, sizeof buffer), ResultBufferTooShort);
    EXPECT_STREQ(buffer, "lon");
}

TEST_F(MetaPackage, DeclaresTheChannelsOfItsDescriptionWithoutChannelUIAndPassesOnTheAnswer) {
    root.AddChild(described);
    description.AddAttribute("size", "float");
    description.AddAttribute("count", "integer");
    const auto server = Server();
    EXPECT_FALSE(server.As<vt_ITqChannelUI>());

    const auto declarations = monitor.Make<host::ChannelDeclarations>();
    EXPECT_EQ(server.Call(&vt_ITqPackage::DeclareChannels, Loan(*declarations)), ResultOk);
    std::vector<std::string> names;
    for (const host::Channel& channel : declarations->channels) names.push_back(channel.name);
    EXPECT_THAT(names, ElementsAre("size", "count"));
    EXPECT_EQ(server.Call(&vt_ITqPackage::DeclareChannels, Loan(item)), ResultFailed);
}

TEST_F(MetaPackage, GetsOneChannelUIOnceItsDescriptionHasSome) {
    root.AddChild(described);
    description.AddAttribute("size", "float");
    RunSetupPasses(root);
    EXPECT_THAT(package.Children(), IsEmpty());
    description.SetMinFloat(2, false);
    description.AddDependency("visible", "locator");
    RunSetupPasses(root);
    const auto ui = Server().As<vt_ITqChannelUI>();
    EXPECT_EQ(package.Children().size(), 1U);

    const char* type = nullptr;
    const char* channel = nullptr;
    EXPECT_EQ(ui.Call(&vt_ITqChannelUI::GetChannelDependencyNamed, "size", 1, &type, &channel), ResultOutOfRange);
    EXPECT_EQ(type, nullptr);
    EXPECT_EQ(ui.Call(&vt_ITqChannelUI::GetChannelDependencyNamed, "size", 0, &type, &channel), ResultOk);
    EXPECT_STREQ(type, "locator");
    const auto hints = monitor.Make<host::UIHints>();
    EXPECT_THAT(monitor.CallsDuring([&] { ui.Call(&vt_ITqChannelUI::ApplyChannelHints, "size", Loan(*hints)); }),
                ElementsAre("SetMinFloat(2)"));
    HostObject value = nullptr;
    EXPECT_EQ(ui.Call(&vt_ITqChannelUI::MakeChannelValueObject, "size", &value), ResultNotFound);
}

TEST_F(MetaPackage, AChannelUIWithoutADescriptionAnswersOnlyForItems) {
    using Table = vt_ITqChannelUI;
    CTqMeta_ChannelUI<Picky> node;
    package.AddChild(node);
    const auto ui = Server().As<Table>();

    std::int32_t count = 0;
    const char* text = nullptr;
    HostObject value = nullptr;
    EXPECT_EQ(ui.Call(&Table::QueryEnabledForChannel, "a", nullptr, nullptr, nullptr), ResultNotImplemented);
    EXPECT_EQ(ui.Call(&Table::CountChannelDependencies, "a", &count), ResultNotImplemented);
    EXPECT_EQ(ui.Call(&Table::GetChannelDependencyNamed, "a", 0, &text, &text), ResultNotImplemented);
    EXPECT_EQ(ui.Call(&Table::ApplyChannelHints, "a", nullptr), ResultNotImplemented);
    EXPECT_EQ(ui.Call(&Table::MakeChannelValueObject, "a", &value), ResultNotImplemented);

    const auto message = monitor.Make<host::Message>();
    EXPECT_EQ(ui.Call(&Table::QueryEnabledForItem, nullptr, Loan(item)), ResultChannelDisabled);
    EXPECT_EQ(ui.Call(&Table::QueryEnabledForItem, Loan(*message), Loan(item)), ResultChannelDisabled);
    EXPECT_EQ(message->code, ResultChannelDisabled);
    void* data = &count;
    EXPECT_EQ(ui.Call(&Table::QueryItemData, nullptr, &data), ResultNotFound);
    EXPECT_EQ(data, &count);
    EXPECT_EQ(ui.Call(&Table::QueryItemData, Loan(item), &data), ResultOk);
    EXPECT_NE(data, &count);
}

TEST_F(MetaPackage, AnExtraFactoryAnswersWithTheInterfaceAskedFor) {
    struct Both : CTqImpl_ChannelUI, CTqImpl_ViewItem3D {
        ResultCode SpaceFlag() override { return ResultNo; }
    };
    Node node("interface", "", &vt_ITqPackageInstance::kGuid);
    node.make = MakePolymorph<Both, CTqChannelUIThunks, CTqViewItem3DThunks>;
    package.AddChild(node);
    EXPECT_EQ(Instance().As<vt_ITqViewItem3D>().Call(&vt_ITqViewItem3D::SpaceFlag), ResultNo);
}

TEST_F(MetaPackage, AViewItemDrawsThePassesThatItsNodeHasEnabled) {
    using Table = vt_ITqViewItem3D;
    package.AddChild(viewNode);
    EXPECT_EQ(Server().Call(&vt_ITqPackage::InstanceSupports, &Table::kGuid), ResultOk);
    const auto instance = Instance();
    const auto early = instance.As<Table>();
    instance.Call(&vt_ITqPackageInstance::BindItem, Loan(item), 0);
    const auto view = instance.As<Table>();
    package.MakeObject();  // New factories must not orphan the objects of the old.
    script.calls.clear();

    const Loan read(*monitor.Make<host::ChannelAccess>(0));
    const Loan draw(*monitor.Make<host::StrokeDraw>());
    const double vector[] = {1, 2, 3};
    EXPECT_EQ(view.Call(&Table::DrawStrokes, read, draw, 7, vector), ResultOk);
    EXPECT_EQ(view.Call(&Table::SpaceFlag), ResultNo);
    EXPECT_EQ(view.Call(&Table::DrawSecondPass, read, draw), ResultNotImplemented);
    viewNode.EnableSecondPass();
    EXPECT_EQ(early.Call(&Table::DrawSecondPass, read, draw), ResultOk);
    EXPECT_EQ(view.Call(&Table::DrawThirdPass, read, draw, 8, 0), ResultNotImplemented);
    viewNode.EnableThirdPass();
    EXPECT_EQ(view.Call(&Table::DrawThirdPass, nullptr, draw, 8, 0), ResultOk);
    EXPECT_THAT(script.calls, ElementsAre("first bound bound bound (7, 1, 2, 3)", "second unbound bound bound ",
                                          "third bound unbound bound 8"));
}

TEST_F(MetaPackage, AViewItemWithoutAUserObjectFailsCleanly) {
    package.AddChild(viewNode);
    host::ModuleRef<vt_ITqViewItem3D> unattached;
    viewNode.SpawnFromFactory(unattached.Out());
    EXPECT_EQ(unattached.Call(&vt_ITqViewItem3D::SpaceFlag), ResultFailed);

    viewNode.makesUsers = false;
    EXPECT_FALSE(Instance().As<vt_ITqViewItem3D>());
}

TEST_F(MetaPackage, AssetsAreListedAnewByEachCount) {
    using Table = vt_ITqInstanceAssets;
    ScriptedNode<CTqMeta_InstanceAssets_Core, Assets, Script> node(script);
    package.AddChild(node);
    const auto assets = Instance().As<Table>();
    std::int32_t count = 0;
    std::int32_t flag = -1;
    const char* second = nullptr;

    EXPECT_EQ(assets.Call(&Table::AssetCount, &count), ResultOk);
    EXPECT_EQ(assets.Call(&Table::AssetTextA, 1, &flag, &second, buffer, sizeof buffer), ResultOutOfRange);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(assets.Call(&Table::AssetTextA, 0, &flag, &second, buffer, sizeof buffer), ResultBufferTooShort);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(assets.Call(&Table::AssetTextB, 0, buffer, sizeof buffer), ResultNotFound);
    EXPECT_EQ(assets.Call(&Table::AssetTextC, 42, buffer, sizeof buffer), ResultOk);
    EXPECT_STREQ(buffer, "42");

    EXPECT_EQ(assets.Call(&Table::AssetUpdate, 50, 1), ResultOk);
    EXPECT_STREQ(second, "second");
    EXPECT_EQ(assets.Call(&Table::AssetTextB, 50, buffer, sizeof buffer), ResultBufferTooShort);
    EXPECT_EQ(assets.Call(&Table::AssetCount, &count), ResultOk);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(assets.Call(&Table::AssetTextB, 1, buffer, sizeof buffer), ResultOutOfRange);
}

}  // namespace
