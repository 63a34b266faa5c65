/*
 * Fills a scene with one item for each array modifier and tells the caller which channels to show.
 * Three chains feed items from others: "words" through "rotated" and "chosen" to "last", "ramp"
 * through "joined" to "length", and "samples" to "kind". "trail" and "sparks" read a moving
 * locator and a particle source instead. The caller has to build the rig's nodes afterwards, when
 * all links are in place, before it evaluates an output.
 */
#include "host/showcase.h"

namespace host {

std::vector<Exhibit> AddShowcase(Host& host, Rig& rig) {
    ValueService& values = host.values;

    Item& words = rig.Add("cmStringToArray", "words");
    words["string"].Set(values.String("the quick brown fox"));

    Item& rotated = rig.Add("cmArrayOffset", "rotated");
    // A source is a pointer to the other item's channel, not a copy of its value, so that channel
    // must stay where it is.
    rotated["array"].source = &words["output"];
    rotated["offset"].Set(values.Int(1));

    Item& chosen = rig.Add("cmArrayFilter", "chosen");
    chosen["array"].source = &rotated["output"];
    chosen["range"].Set(values.Range({0, 2}));

    Item& last = rig.Add("cmArrayByIndex", "last");
    last["array"].source = &chosen["output"];
    last["index"].Set(values.Int(7));

    Item& ramp = rig.Add("cmArrayBlend", "ramp");
    ramp["inputA"].Set(values.Float(0));
    ramp["inputB"].Set(values.Int(10));
    ramp["count"].Set(values.Int(5));

    Item& joined = rig.Add("cmArrayMerge", "joined");
    joined["arrayA"].source = &ramp["array"];
    joined["arrayB"].Set(values.Ints({20, 30}));
    joined["mode"].Set(values.Int(0));

    Item& length = rig.Add("cmArrayCount", "length");
    length["array"].source = &joined["output"];

    Item& samples = rig.Add("cmCurveToArray", "samples");
    // The key must be the graph name by which the modifier asks the scene for links; under another
    // name it would count none.
    samples.links["cmCurveToArray.graph"] = {&host.AddCurves("corner", {{{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}}}})};
    samples["steps"].Set(values.Int(5));

    Item& kind = rig.Add("cmArrayType", "kind");
    kind["array"].source = &samples["output"];

    // Comes from the scene and not from the rig, as no package of the module stands behind a plain
    // locator.
    Item& runner = host.scene->Add("locator", "runner");
    // The x position is 24 * time, so it reaches 3 at 0.125, the end time of "trail". The lambda
    // refers to the host's value service and is valid for as long as the host is.
    runner["worldMatrix"].animation = [&values](double time) { return values.Translation({24 * time, 0, 0}); };
    Item& trail = rig.Add("cmLocatorsToArray", "trail");
    trail.links["cmLocatorsToArray.graph"] = {&runner};
    trail["mode"].Set(values.Int(0));
    trail["endTime"].Set(values.Float(0.125));

    auto& emitter = host.scene->Add<ParticleSource>("locator", "emitter");
    emitter["worldMatrix"].Set(values.Translation({0, 0, 5}));
    // The same six floats are returned for any feature. Read as "pos" they are two particles,
    // which at 0.05 are at (0, 1.2, 0) and (1, 2.4, 0).
    emitter.particles = [](const std::string& /*feature*/, double time) {
        const auto height = static_cast<float>(24 * time);
        return std::vector<float>{0, height, 0, 1, 2 * height, 0};
    };
    Item& sparks = rig.Add("cmParticlesToArray", "sparks");
    sparks.links["particle"] = {&emitter};
    sparks["mode"].Set(values.Int(1));
    sparks["endTime"].Set(values.Float(0.05));

    // The names must match the declared channels. Some inputs, such as "separator", are listed
    // although nothing above sets them.
    return {
        {&words, {"string", "separator"}, "output"},
        {&rotated, {"array", "offset"}, "output"},
        {&chosen, {"array", "range"}, "output"},
        {&last, {"array", "index"}, "element"},
        {&ramp, {"inputA", "inputB", "count", "interpolation"}, "array"},
        {&joined, {"arrayA", "arrayB", "mode"}, "output"},
        {&length, {"array"}, "count"},
        {&samples, {"type", "steps"}, "output", "a curve through (0, 0, 0), (2, 0, 0) and (2, 2, 0)"},
        {&kind, {"array"}, "type"},
        {&trail, {"mode", "startTime", "endTime"}, "output", "a locator that moves by 1 in x each frame"},
        {&sparks, {"feature", "mode", "startTime", "endTime"}, "output", "two rising particles, emitted at z = 5"},
    };
}

}  // namespace host
