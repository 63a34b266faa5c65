/*
 * Sets up array modifiers so that a single count decides how many elements they put out.
 * `WorkloadRun` takes one row of the table, adds an item of its package, lets the row's function
 * fill the input channels and links, and then builds the rig. `Compute` evaluates the output
 * channel that the row names and returns its length.
 */
#include "tests/support/workloads.h"

#include <numeric>

namespace {

using host::Host;
using host::Item;

void Blend(Host& host, Item& item, int count) {
    item["inputA"].Set(host.values.Float(0));
    item["inputB"].Set(host.values.Float(1));
    item["count"].Set(host.values.Int(count));
}

void CurveToArray(Host& host, Item& item, int count) {
    item.links["cmCurveToArray.graph"] = {&host.AddCurves("curve", {{{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}}})};
    item["steps"].Set(host.values.Int(count));
}

void Filter(Host& host, Item& item, int count) {
    std::vector<std::int32_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    item["array"].Set(host.values.Ints(indices));
    // Each value equals its index and the range lists the same numbers, so no element is left out.
    item["range"].Set(host.values.Range({indices.begin(), indices.end()}));
}

void LocatorsToArray(Host& host, Item& item, int count) {
    item.links["cmLocatorsToArray.graph"] = {&host.scene->Add("locator", "locator")};
    item["mode"].Set(host.values.Int(0));
    // Both ends count: for 4 elements the end is 3 frame lengths, and frames 0 to 3 make four
    // samples.
    item["endTime"].Set(host.values.Float((count - 1) * host.values.frameLength));
}

void Merge(Host& host, Item& item, int count) {
    // Each input gives half, so 10 becomes 5 floats and 5 integers; an odd 7 would yield only 3
    // and 3.
    item["arrayA"].Set(host.values.Floats(std::vector<double>(count / 2)));
    item["arrayB"].Set(host.values.Ints(std::vector<std::int32_t>(count / 2)));
    item["mode"].Set(host.values.Int(0));
}

void Offset(Host& host, Item& item, int count) {
    item["array"].Set(host.values.Floats(std::vector<double>(count)));
    item["offset"].Set(host.values.Int(7));
}

void ParticlesToArray(Host& host, Item& item, int count) {
    auto& source = host.scene->Add<host::ParticleSource>("locator", "source");
    // Three floats per particle. The count is widened before multiplying, and captured by value
    // because the function runs after this call has returned.
    source.particles = [count](const std::string&, double) { return std::vector<float>(3 * std::size_t(count), 1); };
    item.links["particle"] = {&source};
}

void StringToArray(Host& host, Item& item, int count) {
    std::string text;
    // At 34 characters, a word exceeds the usual in-place buffer of `std::string`, so storing it
    // as a string takes a heap block.
    for (int i = 0; i < count; ++i) text += "a-word-too-long-for-a-short-string ";
    item["string"].Set(host.values.String(std::move(text)));
}

constexpr Workload kWorkloads[] = {
    {"Blend", "cmArrayBlend", "array", Blend},
    {"CurveToArray", "cmCurveToArray", "output", CurveToArray},
    {"Filter", "cmArrayFilter", "output", Filter},
    {"LocatorsToArray", "cmLocatorsToArray", "output", LocatorsToArray},
    {"Merge", "cmArrayMerge", "output", Merge},
    {"Offset", "cmArrayOffset", "output", Offset},
    {"ParticlesToArray", "cmParticlesToArray", "particles", ParticlesToArray},
    {"StringToArray", "cmStringToArray", "output", StringToArray},
};

}  // namespace

std::span<const Workload> Workloads() { return kWorkloads; }

WorkloadRun::WorkloadRun(const std::filesystem::path& arrayModule, const Workload& workload, int count)
    : file(arrayModule), item(rig.Add(workload.package, "item")), output(item[workload.output]) {
    workload.prepare(host, item, count);
    // Comes after `prepare`, so that the inputs and links are in place when the nodes are built.
    rig.Build();
}

std::size_t WorkloadRun::Compute() const {
    // Casting to a reference throws `std::bad_cast` if the output is no array.
    return dynamic_cast<host::ArrayValue&>(host::Rig::Evaluate(output)).content.size();
}
