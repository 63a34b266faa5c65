#include <cstdio>

#include "sdk/impl/package.h"
#include "sdk/meta/server.h"
#include "tests/sdk/meta/meta_test.h"

namespace {

constexpr const Guid* kPackage = &vt_ITqPackage::kGuid;
constexpr const Guid* kInstance = &vt_ITqPackageInstance::kGuid;

MetaObject PackageFactory() { return MakePolymorph<CTqImpl_Package, CTqPackageThunks>(); }

TEST(MetaNode, SearchesNearestFirst) {
    Node top("top"), left("branch"), deep("leaf"), right("leaf", "", kPackage), below("twig"), deepest("leaf");
    top.AddChild(left);
    left.AddChild(deep);
    top.AddChild(right);
    right.AddChild(below);
    below.AddChild(deepest);
    const Guid samePackage = *kPackage;

    EXPECT_EQ(top.FindBelow("leaf", nullptr), &right);
    EXPECT_EQ(right.FindBelow("leaf", nullptr), &deepest);
    EXPECT_EQ(top.FindBelow(nullptr, nullptr), &left);
    EXPECT_EQ(top.FindBelow("top", nullptr), nullptr);
    EXPECT_EQ(top.FindBelow("lea", nullptr), nullptr);

    EXPECT_EQ(top.FindNearest("leaf", nullptr), &deep);  // Unlike `FindBelow`, it finishes one child before the next.
    EXPECT_EQ(top.FindNearest("leaf", nullptr, &left), &right);
    EXPECT_EQ(right.FindNearest("leaf", nullptr), &right);
    EXPECT_EQ(below.FindNearest("leaf", nullptr), &deepest);
    EXPECT_EQ(deep.FindNearest("leaf", &samePackage), &right);
    EXPECT_EQ(deep.FindNearest("twig", nullptr), &below);
    EXPECT_EQ(deepest.FindNearest("top", nullptr), &top);
    EXPECT_EQ(deep.FindNearest("leaf", kInstance), nullptr);
}

TEST(MetaNode, DumpsItsSubtree) {
    Node top, server("server", "N", kPackage), below("evaluator"), last("attrdesc");
    top.AddChild(server);
    server.AddChild(below);
    top.AddChild(last);
    const auto at = [](const CTqMeta& node) {
        char text[32];
        std::snprintf(text, sizeof text, "%p ", static_cast<const void*>(&node));
        return std::string(text);
    };

    std::string out = "before\n";
    top.DumpTree(">", out);
    EXPECT_EQ(out, "before\n>" + at(top) + "\n>    " + at(server) + "server[5A274B77AC3A] \"N\"\n>        " +
                       at(below) + "evaluator\n>    " + at(last) + "attrdesc\n");
    last.Describe(out);
    EXPECT_EQ(out, at(last) + "attrdesc");
}

TEST(MetaNode, PassesRunChildrenFirstAndReachNodesAddedOnTheWay) {
    Node top, child, late;
    std::string calls;
    const auto passes = [&calls](char name, int count) {
        return [&calls, name, count]() mutable { return calls += name, --count > 0; };
    };
    top.AddChild(child);
    top.pass = passes('T', 3);
    late.pass = passes('l', 2);
    child.pass = [&] {
        child.AddChild(late);
        calls += 'c';
        return false;
    };
    RunSetupPasses(top);
    EXPECT_EQ(calls, "cTlTlT");
}

TEST(MetaNode, CollectsNewFactoriesFromItsOwnInterfaceChildren) {
    Node top("server", "", kPackage), bare;
    Node wanted("interface", "", kPackage), other("interface", "", kInstance), noGuid("interface");
    Node server("server", "", kPackage), grandchild("interface", "", kPackage), belowBare("interface", "", kPackage);
    for (Node* child : {&noGuid, &server, &other, &wanted}) top.AddChild(*child);
    server.AddChild(grandchild);
    bare.AddChild(belowBare);
    wanted.make = PackageFactory;

    const MetaFactoryList first = top.CollectInterfaceFactories(nullptr);
    const MetaFactoryList second = top.CollectInterfaceFactories(kPackage);
    ASSERT_EQ(first.size(), 1U);
    ASSERT_EQ(second.size(), 1U);
    EXPECT_NE(first, second);
    EXPECT_EQ(FirstFactorySupporting({first[0], second[0]}, kPackage), first[0]);
    EXPECT_FALSE(AnyFactorySupports(first, kInstance));
    EXPECT_THAT(bare.CollectInterfaceFactories(nullptr), IsEmpty());
    EXPECT_EQ(ThrownBy([&] { top.CollectInterfaceFactories(kInstance); }), ResultFailed);
}

TEST(MetaNode, MakesItsInterfaceObjectOnceAndSpawnsFromItsFactory) {
    struct Maker : Node {
        using Node::Node;
        std::unique_ptr<CTqObject> MakeInterfaceObject(const MetaFactoryList& factories) override {
            listSizes.push_back(factories.size());
            return std::make_unique<CTqObject>();
        }
        void ReceiveSpawnedObject(HostObject object) override {
            ThrowUnless(received.empty(), ResultDisabled);
            received.push_back(object);
        }

        std::vector<std::size_t> listSizes;
        /// Every object that the hook was handed, so that a call with null shows.
        std::vector<HostObject> received;
    } maker("server", "", kPackage);
    Node child("interface", "", kPackage);
    child.make = PackageFactory;
    maker.AddChild(child);

    const CTqObject* made = maker.GetOrMakeInterfaceObject();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(maker.GetOrMakeInterfaceObject(), made);
    EXPECT_THAT(maker.listSizes, ElementsAre(1));

    host::ModuleRef<vt_ITqPackage> spawned, refused;
    EXPECT_EQ(ThrownBy([&] { maker.SpawnFromFactory(spawned.Out()); }), ResultFailed);
    maker.make = [] { return MakePolymorph<CTqImpl_Package>(); };  // It makes no object, for want of an interface.
    EXPECT_EQ(ThrownBy([&] { maker.SpawnFromFactory(spawned.Out()); }), ResultFailed);
    ASSERT_THAT(maker.received, IsEmpty()) << "the hook was called although no object was made";
    maker.make = PackageFactory;
    maker.SpawnFromFactory(spawned.Out());
    EXPECT_THAT(maker.received, ElementsAre(spawned.Raw()));
    EXPECT_EQ(ThrownBy([&] { maker.SpawnFromFactory(refused.Out()); }), ResultDisabled);
    EXPECT_FALSE(refused);
    EXPECT_EQ(spawned.Call(&vt_ITqPackage::InstanceSupports, kInstance), ResultNo);
}

TEST(MetaNode, ATagKeepsItsPlaceAndItsEarlierTextsStay) {
    struct Server : CTqMetaServer {
        Server() : CTqMetaServer("own") {}
    } server;
    const auto tagAt = [&](std::uint32_t index) {
        TagRecord tag{"untouched", nullptr, kPackage};
        EXPECT_EQ(server.Tags().Get(index, &tag), index < server.Tags().Count() ? ResultOk : ResultOutOfRange);
        EXPECT_EQ(tag.guid, kPackage);
        return tag;
    };

    server.SetUserName(nullptr, "key");
    const TagRecord held = tagAt(0);
    server.SetTag("second", "2");
    server.SetUserName("table", "key");
    EXPECT_STREQ(tagAt(0).value, "@table@key@");
    server.SetUserName("Plain", nullptr);
    EXPECT_STREQ(tagAt(0).value, "Plain");
    EXPECT_STREQ(tagAt(1).key, "second");
    EXPECT_STREQ(tagAt(2).key, "untouched");
    EXPECT_STREQ(held.key, "server.username");
    EXPECT_STREQ(held.value, "@own@key@");
}

}  // namespace
