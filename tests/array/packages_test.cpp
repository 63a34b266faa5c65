// What the host is told about the modifiers, call for call.
#include "sdk/abi/user_interface.h"
#include "tests/array/array_test.h"

namespace {

using Packages = ArrayModuleTest;
using Texts = std::vector<std::string>;

// Puts a single space between texts, so a whole list of calls or tags compares as one string.
std::string Joined(const Texts& texts) {
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() ? "" : " ") + text;
    return joined;
}

std::string Stored(const std::string& name, const std::string& type) {
    return "DeclareChannel(" + name + ", " + type + ") SetStorageType(" + type + ")";
}
// Leaves the hint table out when `hints` is empty, since no such call is then expected. With hints
// "0=&min" the text ends in SetHintTable(0=&min, -1).
std::string Numeric(const std::string& name, const std::string& type, const std::string& defaults,
                    const std::string& hints = "") {
    return "DeclareChannel(" + name + ", " + type + ") SetDefaultNumbers(" + defaults + ")" +
           (hints.empty() ? "" : " SetHintTable(" + hints + ", -1)");
}
std::string Gradient(const std::string& name) {
    return "DeclareChannel(" + name + ", percent) SetGradientInput(percent)";
}
std::string Range(const std::string& name) {
    return Stored(name, "+intrange") + " DefaultValueObject() WriteText(...)";
}

// What one package should tell the host, in the form in which the monitor records calls. `usages`
// has one character per declared channel, so it must grow with `declarations`.
struct Expected {
    const char* package;
    const char* tags;
    Texts declarations;
    /// Of each channel, in the order of declaration; "-" for none.
    const char* usages;
    /// Channel names; a written one ends in "!".
    const char* requests;
};

// Requests stand in the order of the calls, which may differ from the declarations: the curve
// sampler declares type first but requests steps first. The particle package requests its internal
// channel twice, once to write and once to read, and that channel has no usage, hence the dash.
std::vector<Expected> ExpectedPackages() {
    const std::string array = Stored("array", "+array"), output = Stored("output", "+array");
    const std::string startTime = Numeric("startTime", "time", "0, 0"), endTime = Numeric("endTime", "time", "5, 120");
    return {
        {"cmArrayBlend",
         "super=itemModify array.drawChannel=array",
         {Stored("inputA", "+generic"), Stored("inputB", "+generic"), Numeric("count", "integer", "0, 10", "2=&min"),
          Gradient("interpolation"), array},
         "66225",
         "inputA inputB count interpolation array!"},
        {"cmArrayByIndex",
         "super=itemModify",
         {array, Numeric("index", "integer", "0, 0", "0=&min"), Stored("element", "+generic")},
         "665",
         "array index element!"},
        {"cmArrayCount", "super=itemModify", {array, Numeric("count", "integer", "0, 0")}, "65", "array count!"},
        {"cmCurveToArray",
         "super=itemModify pkg.graphs=cmCurveToArray.graph array.drawChannel=output",
         {Numeric("type", "integer", "0, 1", "0=percentage, 1=position, 2=tangent, 3=localTangent"), Range("index"),
          Numeric("steps", "integer", "0, 20", "0=&min"), Numeric("start", "float", "0, 0", "0=%min, 10000=%max"),
          Numeric("end", "float", "1, 0", "0=%min, 10000=%max"), Gradient("distribution"),
          Numeric("sampleMethod", "integer", "0, 0", "0=fraction, 1=parameter"), output},
         "22222225",
         "steps type index start end distribution sampleMethod output!"},
        {"cmArrayFilter",
         "super=itemModify array.drawChannel=output",
         {array, Range("range"), output},
         "625",
         "array range output!"},
        {"cmLocatorsToArray",
         "super=itemModify pkg.graphs=cmLocatorsToArray.graph array.drawChannel=output",
         {Numeric("mode", "integer", "0, 1", "0=single, 1=multiple"), Numeric("index", "integer", "0, 0", "0=&min"),
          startTime, endTime, output},
         "22225",
         "mode index startTime endTime output!"},
        {"cmArrayMerge",
         "super=itemModify array.drawChannel=output",
         {Stored("arrayA", "+array"), Stored("arrayB", "+array"), Numeric("mode", "integer", "0, 1", "0=join, 1=group"),
          output},
         "6625",
         "arrayA arrayB mode output!"},
        {"cmArrayOffset",
         "super=itemModify array.drawChannel=output",
         {array, Numeric("offset", "integer", "0, 0"), output},
         "625",
         "array offset output!"},
        {"cmParticlesToArray",
         "super=itemModify readsParticles=1 array.drawChannel=output",
         {startTime, endTime,
          Numeric("feature", "integer", "0, 1",
                  "0=id, 1=pos, 2=vel, 3=force, 4=mass, 5=age, 6=angVel, 7=torque, 8=size, 9=xfrm"),
          Numeric("mode", "integer", "0, 0", "0=single, 1=multiple"), output,
          Stored("particles", "+array") + " MarkInternal()"},
         "22225-",
         "feature particles! particles startTime endTime mode output!"},
        {"cmStringToArray",
         "super=itemModify",
         {Stored("string", "string"), Numeric("separator", "integer", "0, 3", "0=none, 1=character, 2=letter, 3=word"),
          Stored("character", "string"), output},
         "6225",
         "separator character string output!"},
        {"cmArrayType", "super=itemModify", {array, Stored("type", "string")}, "65", "array type!"},
    };
}

TEST_F(Packages, AreListedInOrderWithTheirModifiersAndSchematics) {
    Texts listed;
    for (const TagRecord& server : module->Servers()) {
        const std::string name = server.value;
        // A name may go on after `.mod`, as in `.mod.single`, so that part is searched for
        // anywhere, while `.schema` must be at the end.
        const Guid& first = name.find(".mod") != name.npos ? vt_ITqEvalModifier::kGuid
                            : name.ends_with(".schema")    ? vt_ITqSchematicConnection::kGuid
                                                           : vt_ITqPackage::kGuid;
        EXPECT_EQ(*server.guid, first) << name;
        listed.push_back(name);
    }
    EXPECT_EQ(Joined(listed),
              "cmArrayBlend.mod cmArrayBlend cmArrayByIndex.mod cmArrayByIndex cmArrayCount.mod cmArrayCount "
              "cmCurveToArray.mod cmCurveToArray cmCurveToArray.schema cmArrayFilter.mod cmArrayFilter "
              "cmLocatorsToArray.mod cmLocatorsToArray cmLocatorsToArray.schema cmArrayMerge.mod cmArrayMerge "
              "cmArrayOffset.mod cmArrayOffset cmParticlesToArray.mod.single cmParticlesToArray.mod.timewarp "
              "cmParticlesToArray cmStringToArray.mod cmStringToArray cmArrayType.mod cmArrayType");
    // Instances cannot be made by name; a package spawns them.
    EXPECT_EQ(FailureOf([&] { module->Create<vt_ITqPackageInstance>("cmArrayBlend.inst"); }), ResultNotFound);

    // The third text starts with a space because it is appended to the others, and it is empty for
    // a modifier that names no graph.
    const std::array<std::string, 3> modifiers[] = {
        {"cmCurveToArray", ".mod", " modifier.graphList=cmCurveToArray.graph"},
        {"cmLocatorsToArray", ".mod", " modifier.graphList=cmLocatorsToArray.graph"},
        {"cmParticlesToArray", ".mod.single", " modifier.graphList=particle"},
        {"cmParticlesToArray", ".mod.timewarp", ""},
        {"cmArrayBlend", ".mod", ""}};
    for (const auto& [type, suffix, graphs] : modifiers) {
        EXPECT_EQ(Joined(host::TagsOf(module->Create<vt_ITqEvalModifier>((type + suffix).c_str()).Raw())),
                  "modifier.typeList=" + type + " modifier.required=" + type + graphs);
    }
}

TEST_F(Packages, DeclareDescribeAndRequestTheirChannels) {
    const auto hints = monitor.Make<host::UIHints>();
    for (const Expected& expected : ExpectedPackages()) {
        SCOPED_TRACE(expected.package);
        const auto package = module->Create<vt_ITqPackage>(expected.package);
        EXPECT_EQ(Joined(host::TagsOf(package.Raw())), expected.tags);

        const auto declared = monitor.Make<host::ChannelDeclarations>();
        // Records only what happens during the call, so making the objects above does not show up
        // in the list.
        EXPECT_EQ(
            Joined(monitor.CallsDuring([&] { package.Call(&vt_ITqPackage::DeclareChannels, host::Loan(*declared)); })),
            Joined(expected.declarations));

        const auto ui = package.As<vt_ITqChannelUI>();
        // Takes the usage from the recorded call: the character just after `SetChannelUsage(`. No
        // call gives a dash, and the request for hints must still return ResultOk.
        const auto usageOf = [&](const char* channel) {
            const std::string calls = Joined(monitor.CallsDuring([&] {
                EXPECT_EQ(ui.Call(&vt_ITqChannelUI::ApplyChannelHints, channel, host::Loan(*hints)), ResultOk);
            }));
            return calls.empty() ? '-' : calls.at(std::strlen("SetChannelUsage("));
        };
        std::string usages;
        for (const host::Channel& channel : declared->channels) usages += usageOf(channel.name.c_str());
        EXPECT_EQ(usages, expected.usages);
        // Channel names are matched by case, and a null name is accepted without a hint.
        EXPECT_EQ(usageOf("Output"), '-');
        EXPECT_EQ(usageOf(nullptr), '-');

        // Empties the scene so that the build below records the requests of this one item only.
        host.scene->items.clear();
        rig.Add(expected.package, "item");
        Texts requests;
        for (const std::string& call : monitor.CallsDuring([&] { rig.Build(); })) {
            if (!call.starts_with("RequestChannel(")) continue;
            const std::size_t name = call.find('(') + 1;
            // The last argument tells the access: 1 reads and adds nothing, 2 writes and adds `!`.
            // Anything else becomes `?`, which no expected text contains, so the comparison fails.
            // `RequestChannel(array, 1)` is kept as `array`.
            requests.push_back(call.substr(name, call.find(',') - name) + (call.ends_with(", 1)")   ? ""
                                                                           : call.ends_with(", 2)") ? "!"
                                                                                                    : "?"));
        }
        EXPECT_EQ(Joined(requests), expected.requests);

        // The package answers for its instances here, so its own interface gets a no.
        EXPECT_EQ(package.Call(&vt_ITqPackage::InstanceSupports, &vt_ITqPackageInstance::kGuid), ResultOk);
        EXPECT_EQ(package.Call(&vt_ITqPackage::InstanceSupports, &vt_ITqPackage::kGuid), ResultNo);
    }
}

TEST_F(Packages, ARefusedChannelIsSkippedAndARefusedRequestFailsTheNode) {
    const auto package = module->Create<vt_ITqPackage>("cmArrayOffset");
    const auto declared = monitor.Make<host::ChannelDeclarations>();
    // An object that takes no declarations is passed over without an error.
    EXPECT_EQ(package.Call(&vt_ITqPackage::DeclareChannels, host::Loan(*host.scene)), ResultOk);
    // The refused channel gets no default numbers, and `output` after it is still declared.
    monitor.Fail("DeclareChannel(offset", 0, 1);
    EXPECT_EQ(Joined(monitor.CallsDuring(
                  [&] { EXPECT_EQ(package.Call(&vt_ITqPackage::DeclareChannels, host::Loan(*declared)), ResultOk); })),
              Joined({Stored("array", "+array"), "DeclareChannel(offset, integer)", Stored("output", "+array")}));

    rig.Add("cmArrayOffset", "item");
    // Building is stricter than declaring: the injected failure comes out of it.
    monitor.Fail("RequestChannel(output");
    EXPECT_EQ(FailureOf([&] { rig.Build(); }), host::kInjectedFailure);
}

TEST_F(Packages, AGradientStartsAsAStraightLineOrIsLeftAlone) {
    for (const auto& [name, gradient] :
         {std::pair{"cmArrayBlend", "interpolation"}, {"cmCurveToArray", "distribution"}}) {
        host::Item& item = rig.Add(name, "item");
        host::ModuleRef<vt_ITqPackageInstance> instance;
        // The instance comes from the package and not from the module, and has to be bound to an
        // item before it can be set up.
        module->Create<vt_ITqPackage>(name).Call(&vt_ITqPackage::SpawnInstance, instance.Out());
        const auto setUp = [&] { return instance.Call(&vt_ITqPackageInstance::SetUpItem, host::Loan(item), 0); };

        // A scene is no item, so the binding fails and the set-up after it still finds nothing
        // bound.
        EXPECT_EQ(instance.Call(&vt_ITqPackageInstance::BindItem, host::Loan(*host.scene), 0), ResultFailed);
        EXPECT_EQ(setUp(), ResultFailed);
        EXPECT_EQ(instance.Call(&vt_ITqPackageInstance::BindItem, host::Loan(item), 0), ResultOk);
        // The steps stand in the order in which set-up makes the calls, and each is failed once,
        // so every try gets one call further than the last.
        for (const char* step : {"OwningScene", "ChannelAccess", "FindChannel", "ChannelEnvelope", "KeyEditor"}) {
            monitor.Fail(step, 0, 1);
            EXPECT_EQ(setUp(), ResultFailed) << step;
        }
        // No set-up has succeeded on this instance yet, so the line was there before and the
        // failures left it alone.
        EXPECT_EQ(item[gradient].value->Describe(), "<0: 0, 1: 1>");

        // Order counts here: each key's mode is set right after the key is inserted.
        EXPECT_THAT(monitor.CallsDuring(setUp),
                    ElementsAre("OwningScene()", "ChannelAccess(setup, 0)", testing::HasSubstr(gradient),
                                testing::StartsWith("ChannelEnvelope"), "KeyEditor()", "InsertKey(0, 0)",
                                "SetKeyMode(3, 2)", "InsertKey(1, 1)", "SetKeyMode(2, 1)"));
    }
}

TEST_F(Packages, DependentChannelsFollowTheirSwitch) {
    const struct {
        const char* package;
        const char* control;
        Texts dependents;
        /// For the control's values 0, 1 and 2.
        std::array<bool, 3> enabled;
    } cases[] = {
        {"cmStringToArray", "separator", {"character"}, {false, true, false}},
        {"cmLocatorsToArray", "mode", {"index", "startTime", "endTime"}, {true, false, false}},
        {"cmParticlesToArray", "mode", {"startTime", "endTime"}, {false, true, true}},
    };
    const auto reader = monitor.Make<host::ChannelAccess>(0.0);
    for (const auto& c : cases) {
        host::Item& item = rig.Add(c.package, "item");
        const auto ui = module->Create<vt_ITqPackage>(c.package).As<vt_ITqChannelUI>();
        for (const host::Channel& channel : item.channels) {
            const char* name = channel.name.c_str();
            SCOPED_TRACE(c.package + (" " + channel.name));
            const bool dependent = std::ranges::count(c.dependents, channel.name) != 0;
            // A channel that depends on nothing must be enabled whatever the switch says, so
            // `enabled` counts only for the dependents.
            const auto expectEnabled = [&](host::Object& itemObject, host::Object& readerObject, bool enabled) {
                EXPECT_EQ(ui.Call(&vt_ITqChannelUI::QueryEnabledForChannel, name, nullptr, host::Loan(itemObject),
                                  host::Loan(readerObject)),
                          enabled || !dependent ? ResultOk : 0x84800004);
            };
            // Ending on 1 matters: in each case 0 and 1 give opposite answers, so the two checks
            // after the loop show that a wrong item or reader falls back to the answer for 0, not
            // to the value still set.
            for (const int value : {0, 2, 1}) {
                item[c.control].Set(values.Int(value));
                expectEnabled(item, *reader, c.enabled[value]);
            }
            expectEnabled(*reader, *reader, c.enabled[0]);
            expectEnabled(item, item, c.enabled[0]);

            // These start values are no valid answers, so an output left unwritten can be told
            // apart.
            std::int32_t count = -1, type = -1;
            const char* control = "";
            EXPECT_EQ(ui.Call(&vt_ITqChannelUI::CountChannelDependencies, name, &count), ResultOk);
            EXPECT_EQ(count, dependent ? 1 : 0);
            // The index 5 lies past the count of 1, yet the one dependency is given.
            EXPECT_EQ(ui.Call(&vt_ITqChannelUI::GetChannelDependency, name, 5, &type, &control),
                      dependent ? ResultOk : ResultFailed);
            EXPECT_EQ(type, dependent ? item.TypeCode() : -1);
            EXPECT_STREQ(control, dependent ? c.control : "");
        }
        // Without a channel name the call must fail before it touches the null outputs.
        EXPECT_EQ(ui.Call(&vt_ITqChannelUI::GetChannelDependency, nullptr, 0, nullptr, nullptr), ResultFailed);
    }
}

TEST_F(Packages, SchematicsAdmitOnlyTheirKindOfItem) {
    host::Item& mesh = host.scene->Add("mesh", "mesh");
    host::Item& locator = host.scene->Add("locator", "locator");
    host::Item& curves = host.AddCurves("curves", {});

    for (const auto& [package, label] :
         {std::pair<std::string, std::string>{"cmCurveToArray", "Curves"}, {"cmLocatorsToArray", "Locators"}}) {
        using Schematic = vt_ITqSchematicConnection;
        const auto schematic = module->Create<Schematic>((package + ".schema").c_str());
        EXPECT_THAT(host::TagsOf(schematic.Raw()), ElementsAre("server.username=@SchemaGraphs@" + label + "@"));
        const char* graph = nullptr;
        EXPECT_EQ(schematic.Call(&Schematic::ReportLinkGraph, &graph), ResultOk);
        EXPECT_EQ(graph, package + ".graph");

        const auto flagsOf = [&](host::Object& object) {
            // Starts at 99 so that a 0 must have been written by the call.
            std::uint32_t flags = 99;
            EXPECT_EQ(schematic.Call(&Schematic::GetItemLinkFlags, host::Loan(object), &flags), ResultOk);
            return flags;
        };
        EXPECT_EQ(flagsOf(mesh), 0U);  // The host does not know the type yet, so it is looked up again.
        EXPECT_EQ(flagsOf(rig.Add(package.c_str(), "item")), 6U);
        // Neither an item of another type nor an object that is no item is an error: both succeed
        // with no flags.
        EXPECT_EQ(flagsOf(*host.scene), 0U);

        // Both schematics take the curve item, but only the one for locators takes a locator.
        EXPECT_EQ(schematic.Call(&Schematic::AcceptsLinkFrom, host::Loan(curves)), ResultOk);
        EXPECT_EQ(schematic.Call(&Schematic::AcceptsLinkFrom, host::Loan(locator)), YesOrNo(label == "Locators"));
        EXPECT_EQ(schematic.Call(&Schematic::AcceptsLinkFrom, host::Loan(mesh)), ResultNo);
        // Null is answered with a plain no and not with a failure.
        EXPECT_EQ(schematic.Call(&Schematic::AcceptsLinkFrom, nullptr), ResultNo);
    }
}

}  // namespace
