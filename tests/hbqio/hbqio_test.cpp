/*
 * Checks the saver and the loader of hbqio.tq, which pass their calls on to an instance that they
 * obtain from the host's server directory. The fixture loads the module and makes either object by
 * the name HBQ. The tests follow a scene through a file and back, record the forwarded calls, and
 * make single steps of the lookup fail. They also check what a loader can still do after the
 * module object is gone.
 */
#include "tests/support/host_test.h"

namespace {

class Hbqio : public ModuleTest {
protected:
    Hbqio() : ModuleTest(ModulePath("hbqio.tq")) {}

    auto NewLoader() { return module->Create<vt_ITqLoader>("HBQ"); }
    auto NewSaver() { return module->Create<vt_ITqSaver>("HBQ"); }
    // A loader that can reach its instance answers ResultOk here and otherwise ResultFailed, so
    // this call tells whether the lookup worked.
    static ResultCode Probe(const host::ModuleRef<vt_ITqLoader>& loader) {
        return loader.Call(&vt_ITqLoader::OptionalEntry5, 0);
    }
};

TEST_F(Hbqio, OffersASaverAndALoaderUnderOneName) {
    EXPECT_THAT(host::TagsOf(module->object.Raw()), ElementsAre("server=HBQ", "server=HBQ"));
    EXPECT_EQ(*module->Servers()[0].guid, GuidLiteral("75AD8F36-5B69-413B-A77B-5A78D39AEF51"));
    EXPECT_EQ(*module->Servers()[1].guid, GuidLiteral("7711F608-B8FF-48BF-81ED-CEBDE54D34DE"));
    // The name alone is not enough: the requested interface must be that of one of the two
    // servers, and the case of the name counts.
    EXPECT_EQ(FailureOf([&] { module->Create<vt_ITqTagDescription>("HBQ"); }), ResultNotFound);
    EXPECT_EQ(FailureOf([&] { module->Create<vt_ITqLoader>("hbq"); }), ResultNotFound);

    EXPECT_THAT(host::TagsOf(NewLoader().Raw()),
                ElementsAre("loader.classList=scene2", "loader.dosPattern=*.hbq", "server.username=@hbqio@username@"));
    EXPECT_THAT(host::TagsOf(NewSaver().Raw()), ElementsAre("saver.outClass=scene2", "saver.dosType=hbq",
                                                            "server.username=@hbqio@username@", "saver.overwrite=1"));
    // The loader has three tags, so 3 is the first index out of range, and the refused call must
    // not touch the record.
    TagRecord tag{"untouched"};
    EXPECT_EQ(NewLoader().As<vt_ITqTagDescription>().Call(&vt_ITqTagDescription::GetTag, 3, &tag), ResultOutOfRange);
    EXPECT_STREQ(tag.key, "untouched");
}

TEST_F(Hbqio, SavesAFileAndLoadsItBack) {
    host.scene->Add("locator", "first");
    host.scene->Add("mesh", "second");
    const auto loaded = monitor.Make<host::Scene>(host.types);

    // The scene is loaded into a second, empty one, so the items found there can only come from
    // the file.
    ASSERT_EQ(host::SaveScene(NewSaver(), *host.scene, "round_trip.hbq"), ResultOk);
    ASSERT_EQ(host::LoadScene(NewLoader(), *loaded, "round_trip.hbq"), ResultOk);
    ASSERT_EQ(loaded->items.size(), 2U);
    EXPECT_EQ(loaded->items[1]->type + ' ' + loaded->items[1]->ident, "mesh second");

    // Cleans up after the test and also provides the missing file for the last check.
    std::filesystem::remove("round_trip.hbq");
    EXPECT_EQ(host::LoadScene(NewLoader(), *loaded, "round_trip.hbq"), ResultNotFound);
}

TEST_F(Hbqio, ForwardsEveryArgumentAndResultToOneInstanceEach) {
    // Cut down to 32 bits this would be 1, so the recorded 4294967297 proves that the upper half
    // gets through.
    constexpr HostWord kWide = 0x1'0000'0001;
    const auto loader = NewLoader();
    const auto saver = NewSaver();
    // Applies to the loader and the saver alike, and both must hand the injected result back
    // unchanged.
    monitor.Fail("OptionalEntry2");

    const auto calls = monitor.CallsDuring([&] {
        loader.Call(&vt_ITqLoader::OptionalEntry4);  // Too early: it starts no lookup.
        EXPECT_EQ(loader.Call(&vt_ITqLoader::OptionalEntry1, kWide, 2), ResultOk);
        EXPECT_EQ(loader.Call(&vt_ITqLoader::OptionalEntry2, 3, 4, kWide), host::kInjectedFailure);
        EXPECT_EQ(loader.Call(&vt_ITqLoader::OptionalEntry3, 5, kWide, 6), ResultOk);
        loader.Call(&vt_ITqLoader::OptionalEntry4);
        EXPECT_EQ(loader.Call(&vt_ITqLoader::OptionalEntry5, kWide), ResultOk);
        EXPECT_EQ(saver.Call(&vt_ITqSaver::OptionalEntry2, 7, 8, kWide), host::kInjectedFailure);
        EXPECT_EQ(saver.Call(&vt_ITqSaver::OptionalEntry1, 9, kWide), ResultOk);
    });
    // Each object looks its server up once, at its first forwarded call that needs it, and uses
    // that instance from then on. The loader asks for loader2 and the saver for saver.
    EXPECT_THAT(calls, ElementsAreArray(
                           {"FindServerFactory(loader2, $TQOB, 1)", "MakeInstance()", "OptionalEntry1(4294967297, 2)",
                            "OptionalEntry2(3, 4, 4294967297)", "OptionalEntry3(5, 4294967297, 6)", "OptionalEntry4()",
                            "OptionalEntry5(4294967297)", "FindServerFactory(saver, $TQOB, 1)", "MakeInstance()",
                            "OptionalEntry2(7, 8, 4294967297)", "OptionalEntry1(9, 4294967297)"}));
}

TEST_F(Hbqio, FailsWhileTheHostHasNoInstanceAndThenLooksAgain) {
    // The two queries are those of the factory and of the instance.
    const std::pair<const char*, int> steps[] = {
        {"FindServerFactory", 0}, {"QueryInterface", 0}, {"MakeInstance", 0}, {"QueryInterface", 1}};
    // The number is how many calls of that name succeed before the one that fails, so
    // {"QueryInterface", 1} spares the factory and hits the instance.
    for (const auto& [call, skip] : steps) {
        // A fresh loader per step is needed, since one that already has its instance would skip
        // the lookup.
        const auto loader = NewLoader();
        monitor.Fail(call, skip, 1);
        EXPECT_EQ(Probe(loader), ResultFailed) << call;
        // The failure must not be remembered: the same loader repeats the lookup and succeeds.
        EXPECT_EQ(Probe(loader), ResultOk) << call;
    }
}

TEST_F(Hbqio, ALoaderMadeWithoutTheDirectoryNeverAsksForIt) {
    // Failing only while the loader is made shows that the directory is fetched at that point and
    // not at the first call.
    monitor.Fail("QueryInterface");
    const auto loader = NewLoader();
    monitor.StopFailing();
    // A loader made now works, so the failure below belongs to the earlier loader and not to the
    // host.
    EXPECT_EQ(Probe(NewLoader()), ResultOk);
    EXPECT_EQ(Probe(loader), ResultFailed);
}

TEST_F(Hbqio, ALoaderThatOutlivesTheModuleObjectLetsGoOfTheDirectory) {
    const auto unused = NewLoader();
    const auto used = NewLoader();
    // This loader gets its instance before the module object goes away, while the other one has
    // yet to look.
    Probe(used);
    module.reset();
    // Without an instance of its own, this loader needs the directory, which went with the module
    // object. The other one lives on its instance.
    EXPECT_EQ(Probe(unused), ResultFailed);
    EXPECT_EQ(Probe(used), ResultOk);

    // A second module object from the same file must list two servers again, not four, and give
    // new loaders a directory.
    module.emplace(file.Create(), *host.context);
    EXPECT_EQ(module->Servers().size(), 2U);
    EXPECT_EQ(Probe(NewLoader()), ResultOk);
}

}  // namespace
