#include "sdk/servers/item_modifier.h"

#include <algorithm>

#include "sdk/base/text.h"
#include "tests/support/counted.h"
#include "tests/support/library_test.h"
#include "tests/support/thrown.h"

namespace {

struct Cache final : CTqObject, Counted<Cache> {};

/// Answers 1 with a new cache, and 2 with one from the host.
struct CachingElement final : CTqItemModifierElement {
    std::unique_ptr<CTqObject> CreateCache() override { return std::make_unique<Cache>(); }
    ResultCode ComputeWithCache(CTqUser_Evaluation&, CTqUser_Attributes&, CTqObject&, bool cameFromHost) override {
        return cameFromHost ? 2 : 1;
    }
    bool CacheValidFor(CTqObject* cache, CTqUser_Item& item, std::int32_t index, std::int32_t second) override {
        return cache && item.IsBound() && index == 4 && second == 5;
    }
};

struct Server final : CTqItemModifierServer {
    const char* TargetItemType() const override { return "locator"; }
    const char* TargetTypeList() const override { return "locator mesh"; }
    bool AcceptItem(CTqUser_Item& item) override { return !SameText(item.IdentText(), "unwanted"); }
    std::unique_ptr<CTqItemModifierElement> CreateElement(CTqUser_Evaluation&, HostObject) override {
        return makeElement();
    }

    std::unique_ptr<CTqItemModifierElement> (*makeElement)() = [] {
        return std::make_unique<CTqItemModifierElement>();
    };
};

class ItemModifier : public LibraryTest {
protected:
    ResultCode Scan(host::Object& scene) { return server.Call(&vt_ITqEvalModifier::ScanScene, host::Loan(scene)); }

    std::vector<std::string> Targets() {
        std::vector<std::string> idents;
        for (std::int32_t index = -1; HostObject target = server.Call(&vt_ITqEvalModifier::FetchTargetItem, &index);) {
            idents.push_back(host::Object::From<host::Item>(target)->ident + std::to_string(index));
        }
        return idents;
    }

    ResultCode CreateNode(host::Object& evaluationObject) {
        return server.Call(&vt_ITqEvalModifier::CreateModifierNode, host::Loan(item), 0, host::Loan(evaluationObject),
                           node.Out());
    }
    ResultCode Compute() { return node.Call(&vt_ITqModifier::Compute); }
    ResultCode CheckCache() { return node.Call(&vt_ITqModifier::CheckCacheFor, host::Loan(item), 4, 5); }

    host::Item& item = host.scene->Add("locator", "a");
    std::shared_ptr<host::Evaluation> evaluation = monitor.Make<host::Evaluation>();
    std::unique_ptr<CTqPolymorph<Server>> polymorph =
        MakePolymorph<Server, CTqEvalModifierThunks, CTqTagDescriptionThunks>();
    Spawned<Server> spawned = SpawnFrom(*polymorph);
    host::ModuleRef<vt_ITqEvalModifier> server{spawned.entry};
    host::ModuleRef<vt_ITqModifier> node;
};

TEST_F(ItemModifier, HandsOutTheAcceptedItemsOfItsType) {
    host.scene->Add("mesh", "other type");
    host.scene->Add("locator", "unwanted");
    host.scene->Add("locator", "b");

    monitor.Fail("TypeCodeByName", 0, 1);
    EXPECT_EQ(Scan(*host.scene), ResultOk);
    EXPECT_THAT(Targets(), IsEmpty());
    // The type is looked up again after a failure, and only then.
    for (int pass = 0; pass < 2; ++pass) {
        const auto calls = monitor.CallsDuring([&] { EXPECT_EQ(Scan(*host.scene), ResultOk); });
        EXPECT_EQ(std::ranges::count(calls, std::string("TypeCodeByName(locator)")), pass == 0 ? 1 : 0);
        EXPECT_THAT(Targets(), ElementsAre("a0", "b0"));
    }
}

TEST_F(ItemModifier, AppendsABoundItemWithItsIndexAndRefusesAnUnboundOne) {
    EXPECT_EQ(Scan(*host.scene), ResultOk);
    EXPECT_EQ(ThrownBy([&] { spawned.object.AppendItem(CTqUser_Item(), 3); }), ResultFailed);
    spawned.object.AppendItem(CTqUser_Item(host::Loan(host.scene->Add("locator", "b"))), 7);
    EXPECT_THAT(Targets(), ElementsAre("a0", "b7"));
}

TEST_F(ItemModifier, AScanFailsWithItsCause) {
    EXPECT_EQ(Scan(item), ResultFailed);
    monitor.Fail("ItemCountOfType", 0, 1);
    EXPECT_EQ(Scan(*host.scene), host::kInjectedFailure);
    monitor.Fail("ItemOfTypeAt", 0, 1);
    EXPECT_EQ(Scan(*host.scene), ResultFailed);
    item.Refuse(vt_ITqItem::kGuid);
    EXPECT_EQ(Scan(*host.scene), ResultFailed);
}

TEST_F(ItemModifier, HasTagsOnlyOnceTheyAreCounted) {
    const auto tags = server.As<vt_ITqTagDescription>();
    TagRecord tag{nullptr, nullptr, &BaseInterfaceGuid};
    EXPECT_EQ(tags.Call(&vt_ITqTagDescription::GetTag, 0, &tag), ResultOutOfRange);
    EXPECT_THAT(host::TagsOf(server.Raw()), ElementsAre("modifier.typeList=locator mesh", "modifier.required=locator"));
    EXPECT_EQ(tags.Call(&vt_ITqTagDescription::GetTag, 2, &tag), ResultOutOfRange);
    EXPECT_EQ(tags.Call(&vt_ITqTagDescription::GetTag, 1, &tag), ResultOk);
    EXPECT_EQ(tag.guid, &BaseInterfaceGuid);
}

TEST_F(ItemModifier, AnElementWithoutACacheIsAskedForOneOnlyOnce) {
    ASSERT_EQ(CreateNode(*evaluation), ResultOk);
    EXPECT_THAT(monitor.CallsDuring([&] { EXPECT_EQ(Compute() | Compute(), ResultOk); }), ElementsAre("FetchCache()"));
    EXPECT_EQ(node.Call(&vt_ITqModifier::CheckStillValid, host::Loan(item)), ResultOk);
    EXPECT_EQ(CheckCache(), ResultNotImplemented);
}

TEST_F(ItemModifier, TheHostKeepsACacheUntilItHandsItBack) {
    spawned.object.makeElement = []() -> std::unique_ptr<CTqItemModifierElement> {
        return std::make_unique<CachingElement>();
    };
    ASSERT_EQ(CreateNode(*evaluation), ResultOk);

    monitor.Fail("StoreCache", 0, 1);
    EXPECT_EQ(Compute(), 1U);
    EXPECT_EQ(Cache::alive, 0);

    EXPECT_EQ(Compute(), 1U);
    EXPECT_EQ(Compute(), 2U);
    EXPECT_EQ(CheckCache(), ResultOk);
    node.Call(&vt_ITqModifier::ReleaseCache, evaluation->cache);
    EXPECT_EQ(Cache::alive, 0);
}

TEST_F(ItemModifier, ANodeWhoseSetUpFailedStaysWithTheHostAndFailsCleanly) {
    const std::tuple<std::unique_ptr<CTqItemModifierElement> (*)(), bool, ResultCode> cases[] = {
        {[]() -> std::unique_ptr<CTqItemModifierElement> { ThrowResult(ResultNotFound); }, true, ResultNotFound},
        {[]() -> std::unique_ptr<CTqItemModifierElement> { ThrowResult(ResultNotFound); }, false, ResultFailed},
        {[]() -> std::unique_ptr<CTqItemModifierElement> { return nullptr; }, true, ResultFailed},
    };
    for (const auto& [makeElement, isEvaluation, code] : cases) {
        spawned.object.makeElement = makeElement;
        EXPECT_EQ(isEvaluation ? CreateNode(*evaluation) : CreateNode(item), code);
        ASSERT_TRUE(node);
        EXPECT_EQ(Compute(), ResultFailed);
        EXPECT_EQ(node.Call(&vt_ITqModifier::CheckStillValid, host::Loan(item)), ResultNo);
        EXPECT_EQ(CheckCache(), ResultNotImplemented);
    }
}

TEST_F(ItemModifier, ANodeLetsGoOfItsElementThenItsAttributesThenItsEvaluation) {
    static const host::Object* evaluationObject;
    static int referencesLeft;
    struct Watched final : CTqItemModifierElement {
        ~Watched() override { referencesLeft = evaluationObject->References(); }
    };
    evaluationObject = evaluation.get();
    referencesLeft = -1;
    spawned.object.makeElement = []() -> std::unique_ptr<CTqItemModifierElement> {
        return std::make_unique<Watched>();
    };
    ASSERT_EQ(CreateNode(*evaluation), ResultOk);

    const auto released = monitor.ReleasesDuring([&] { node = {}; });
    EXPECT_EQ(referencesLeft, 2);
    EXPECT_THAT(released, ElementsAre(&vt_ITqAttributes::kGuid, &vt_ITqEvaluation::kGuid));
}

TEST_F(ItemModifier, AServerKeepsNoSpawnerBeyondTheGlobalData) {
    module.reset();
    EXPECT_EQ(CreateNode(*evaluation), ResultFailed);
    module.emplace(thisModule.CreateModuleObject(), *host.context);
    EXPECT_EQ(CreateNode(*evaluation), ResultOk);
}

}  // namespace
