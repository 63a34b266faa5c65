/*
 * Builds the table of scenarios that the robustness tests run: small scenes for the modifiers of
 * array.tq, a save and load through hbqio.tq, and a run of the example module. `Modifier` turns a
 * function that sets channels into a complete drive, which adds the item, visits its user
 * interface, evaluates one output and flattens it to text. `Scenario::Allows` then judges such a
 * list against the expected one and the fallbacks, and tolerates values that are left out.
 */
#include "tests/robustness/scenarios.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "host/rig.h"
#include "sdk/abi/user_interface.h"
#include "tests/sdk/meta/example_scenario.h"
#include "tests/support/host_test.h"

namespace {

using host::Check;
using host::Host;
using host::Item;
using host::Loan;

// Walks nested arrays depth first, so that an outcome is one flat list: an array of 1 and an array
// of 2 and 3 gives "1", "2", "3". An empty array adds nothing.
void AddPlainValues(const host::Value& value, Outcome& outcome) {
    if (const auto* array = dynamic_cast<const host::ArrayValue*>(&value)) {
        for (const host::ValuePtr& element : array->content) AddPlainValues(*element, outcome);
    } else {
        outcome.push_back(value.Describe());
    }
}

/// Asks all that the host's user interface would. Only a crash or a leak matters here, not the answers.
void VisitUserInterface(Host& host, const host::Module& module, Item& item) {
    const auto ui = module.Create<vt_ITqPackage>(item.type.c_str()).As<vt_ITqChannelUI>();
    for (const host::Channel& channel : item.channels) {
        const char* name = channel.name.c_str();
        std::int32_t type = 0;
        const char* dependency = nullptr;
        host::ModuleRef<vt_ITqUIValueHints> valueHints;
        ui.Call(&vt_ITqChannelUI::ApplyChannelHints, name, Loan(*host.monitor.Make<host::UIHints>()));
        ui.Call(&vt_ITqChannelUI::QueryEnabledForChannel, name, nullptr, Loan(item),
                Loan(*host.monitor.Make<host::ChannelAccess>(0.0)));
        ui.Call(&vt_ITqChannelUI::GetChannelDependency, name, 0, &type, &dependency);
        ui.Call(&vt_ITqChannelUI::MakeChannelValueObject, name, valueHints.Out());
    }
    host::TagsOf(module.Create<vt_ITqEvalModifier>("cmCurveToArray.mod").Raw());

    // Only items linked under their type name plus ".graph" go on, such as those of `CurveToArray`
    // and `LocatorsToArray`. `ParticlesToArray` links under "particle" and stops here. The
    // `front()` below needs the first list of links not to be empty.
    if (!item.links.contains(item.type + ".graph")) return;
    const auto schematic = module.Create<vt_ITqSchematicConnection>((item.type + ".schema").c_str());
    std::uint32_t flags = 0;
    schematic.Call(&vt_ITqSchematicConnection::GetItemLinkFlags, Loan(item), &flags);
    schematic.Call(&vt_ITqSchematicConnection::AcceptsLinkFrom, Loan(*item.links.begin()->second.front()));
}

Scenario Modifier(const char* package, const char* output, void (*prepare)(Host&, Item&), Outcome expected,
                  std::vector<Outcome> fallbacks = {}) {
    // The lambda outlives this call and therefore copies what it uses. Of `package` and `output`
    // it copies just the pointers, so callers must pass string literals or other text that lives
    // as long as the scenario.
    const auto drive = [=](Host& host, const host::Module& module) {
        host::Rig rig(host, module);
        Item& item = rig.Add(package, "item");
        try {
            prepare(host, item);
            // Looked up for its exception alone: a missing output channel then becomes a module
            // failure here, instead of an `std::out_of_range` that escapes from the evaluation
            // below.
            item[output];
        } catch (const std::out_of_range&) {
            throw host::ModuleFailure{ResultNotFound};  // The host refused one of the channels.
        }
        VisitUserInterface(host, module, item);
        rig.Build();
        Outcome outcome;
        AddPlainValues(host::Rig::Evaluate(item[output]), outcome);
        rig.IsStillValid();
        return outcome;
    };
    return {package, ModulePath("array.tq"), drive, std::move(expected), std::move(fallbacks)};
}

void SetArray(Host& host, Item& item) { item["array"].Set(host.values.Ints({1, 2, 3})); }

// Three elements on a straight curve sit at 0, 0.5 and 1 of the way from 2 to 6, which gives 2, 2
// + 0.5 * 4 = 4, and 6.
void Blend(Host& host, Item& item) {
    item["inputA"].Set(host.values.Float(2));
    item["inputB"].Set(host.values.Int(6));
    item["count"].Set(host.values.Int(3));
    item["interpolation"].Set(host.values.Keys({{0, 0}, {1, 1}}));
}

// The index counts from zero, so 1 picks the "2" out of 1, 2, 3. If it reads as 0, the fallback
// "1" comes out.
void ByIndex(Host& host, Item& item) {
    SetArray(host, item);
    item["index"].Set(host.values.Int(1));
}

// Two straight curves run from x = 0 to x = 4, at z = 1 and z = 2, and the 2 steps fall on their
// ends. With `type` 3 an element is the point plus the tangent (1, 0, 0), so (0, 0, 1) gives (1,
// 0, 1) and (4, 0, 1) gives (5, 0, 1).
void CurveToArray(Host& host, Item& item) {
    item.links["cmCurveToArray.graph"] = {
        &host.AddCurves("curves", {{{{0, 0, 1}, {4, 0, 1}}}, {{{0, 0, 2}, {4, 0, 2}}}})};
    item["type"].Set(host.values.Int(3));
    item["steps"].Set(host.values.Int(2));
    item["end"].Set(host.values.Float(1));
    item["distribution"].Set(host.values.Keys({{0, 0}, {1, 1}}));
    item["index"].Set(host.values.Range({0, 1}));
}

void Filter(Host& host, Item& item) {
    SetArray(host, item);
    // The numbers act as single indexes, not as the ends of a span: 0 and 2 keep "1" and "3" and
    // leave out "2".
    item["range"].Set(host.values.Range({0, 2}));
}

void LocatorsToArray(Host& host, Item& item) {
    Item& locator = host.scene->Add("locator", "an ident too long for a short string");
    locator["worldMatrix"].animation = [&host](double time) { return host.values.Translation({24 * time, 0, 0}); };
    item.links["cmLocatorsToArray.graph"] = {&locator};
    item["mode"].Set(host.values.Int(0));
    // Lies between frame 1 at 1/24, about 0.042, and frame 2 at about 0.083. Two frames are
    // sampled, and the animation above puts them at x = 0 and x = 24 / 24 = 1.
    item["endTime"].Set(host.values.Float(0.05));
}

void Merge(Host& host, Item& item) {
    item["arrayA"].Set(host.values.Floats({1.5, 2.5}));
    item["arrayB"].Set(host.values.Ints({3, 4}));
    item["mode"].Set(host.values.Int(0));
}

void Offset(Host& host, Item& item) {
    SetArray(host, item);
    // Shifts the elements by one place and wraps round, so 1, 2, 3 becomes 2, 3, 1.
    item["offset"].Set(host.values.Int(1));
}

void ParticlesToArray(Host& host, Item& item) {
    auto& source = host.scene->Add<host::ParticleSource>("locator", "source");
    source["worldMatrix"].Set(host.values.Translation({0, 0, 5}));
    // Positions take three floats for each of the two particles, other features one. Frame 1
    // yields (1, 1, 0) and (1, 2, 0), and the source's matrix moves both to z = 5. The numbers 7
    // and 8 appear only in a fallback, when the feature cannot be read.
    source.particles = [](const std::string& feature, double time) {
        const auto frame = static_cast<float>(24 * time);
        return feature == "pos" ? std::vector<float>{frame, 1, 0, frame, 2, 0} : std::vector<float>{7, 8};
    };
    item.links["particle"] = {&source};
    item["feature"].Set(host.values.Int(1));
    item["mode"].Set(host.values.Int(1));
    item["endTime"].Set(host.values.Float(0.05));
}

void StringToArray(Host& host, Item& item) {
    item["string"].Set(host.values.String("a text too long,for a short string"));
    item["separator"].Set(host.values.Int(1));
    item["character"].Set(host.values.String(","));
}

Outcome SaveAndLoad(Host& host, const host::Module& module) {
    // Named after the host, so that threads do not share a file.
    const std::string path = "scenario" + std::to_string(std::bit_cast<HostWord>(&host)) + ".hbq";
    // Serves as a guard that deletes the file on each way out, also when a failure is thrown
    // halfway. `path` is declared first because the guard points at it.
    const std::unique_ptr<const std::string, void (*)(const std::string*)> removal(
        &path, [](const std::string* file) { std::filesystem::remove(*file); });

    const auto saved = host.monitor.Make<host::Scene>(host.types), loaded = host.monitor.Make<host::Scene>(host.types);
    saved->Add("locator", "saved");
    Check(host::SaveScene(module.Create<vt_ITqSaver>("HBQ"), *saved, path));
    Check(host::LoadScene(module.Create<vt_ITqLoader>("HBQ"), *loaded, path));
    return {loaded->items.at(0)->ident};
}

/// Drives the whole example, and keeps the heights that its modifier computed.
Outcome DropBalls(Host& host, const host::Module& module) {
    std::istringstream transcript(DriveMetaExample(host, module));
    Outcome heights;
    for (std::string line; std::getline(transcript, line);) {
        // Keeps what follows the last blank, so a line that ends in " 80" gives "80".
        if (line.starts_with("height")) heights.push_back(line.substr(line.rfind(' ') + 1));
    }
    return heights;
}

// Gaps are allowed but the order counts: "2", "6" is part of "2", "4", "6", while "6", "2" is not.
// `next` moves past each match, so a value that occurs twice in `part` must also occur twice in
// `whole`. An empty `part` passes.
bool IsSubsequence(const Outcome& part, const Outcome& whole) {
    auto next = whole.begin();
    return std::ranges::all_of(part, [&](const std::string& value) {
        next = std::find(next, whole.end(), value);
        return next != whole.end() && (++next, true);
    });
}

}  // namespace

bool Scenario::Allows(const Outcome& outcome) const {
    // The lists are tried one by one and never mixed. For the blend, "4", "6", "6" fails: the
    // expected list has a single "6", and the fallback has no "4".
    return IsSubsequence(outcome, expected) ||
           std::ranges::any_of(fallbacks, [&](const Outcome& fallback) { return IsSubsequence(outcome, fallback); });
}

// The first list of a row must be met exactly when nothing interferes, in order and number. The
// fallbacks count only in the sweeps, for runs in which something was made to fail.
std::vector<Scenario> Scenarios() {
    return {
        // Falls back to steps.
        Modifier("cmArrayBlend", "array", Blend, {"2", "4", "6"}, {{"2", "6", "6"}}),
        // An unreadable setting is 0, here and below.
        Modifier("cmArrayByIndex", "element", ByIndex, {"2"}, {{"1"}, {"nothing"}}),
        Modifier("cmArrayCount", "count", SetArray, {"3"}, {{"0"}}),
        // Where the host gives no point or no tangent, it counts as zero.
        Modifier("cmCurveToArray", "output", CurveToArray, {"(1, 0, 1)", "(5, 0, 1)", "(1, 0, 2)", "(5, 0, 2)"},
                 {{"0", "1", "0", "1"},
                  {"(0, 0, 1)", "(1, 0, 1)", "(1, 0, 0)", "(4, 0, 1)", "(5, 0, 1)", "(0, 0, 2)", "(1, 0, 2)",
                   "(1, 0, 0)", "(4, 0, 2)", "(5, 0, 2)"}}),
        Modifier("cmArrayFilter", "output", Filter, {"1", "3"}, {{"1", "2", "3"}}),
        Modifier("cmLocatorsToArray", "output", LocatorsToArray, {"at (0, 0, 0)", "at (1, 0, 0)"}),
        Modifier("cmArrayMerge", "output", Merge, {"1.5", "2.5", "3", "4"}),
        Modifier("cmArrayOffset", "output", Offset, {"2", "3", "1"}, {{"1", "2", "3"}}),
        // A frame may lack the world matrix, hold ids, or repeat the one before when its array could not be written.
        Modifier("cmParticlesToArray", "output", ParticlesToArray, {"(0, 1, 5)", "(0, 2, 5)", "(1, 1, 5)", "(1, 2, 5)"},
                 {{"(0, 1, 0)", "(0, 2, 0)", "(0, 1, 5)", "(0, 2, 5)", "7", "8", "(1, 1, 0)", "(1, 2, 0)", "(1, 1, 5)",
                   "(1, 2, 5)"},
                  {"(0, 1, 5)", "(0, 2, 5)", "(0, 1, 5)", "(0, 2, 5)"}}),
        Modifier("cmStringToArray", "output", StringToArray, {"\"a text too long\"", "\"for a short string\""},
                 {{"\"a text too long,for a short string\""}}),
        Modifier("cmArrayType", "type", SetArray, {"\"integer\""}, {{"\"\""}}),
        {"hbqio", ModulePath("hbqio.tq"), SaveAndLoad, {"saved"}},
        {"meta_example", TQ_META_EXAMPLE, DropBalls, {"80", "100"}, {{"100", "100"}}},
    };
}
