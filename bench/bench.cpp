// Measures the built array.tq and the math library, each against the least that the same work could cost.
#include <algorithm>
#include <memory>
#include <random>

#include <Eigen/Dense>
#include <dlfcn.h>
#include <malloc.h>

#include "bench/bare_loops.h"
#include "bench/comparison.h"
#include "sdk/abi/services.h"
#include "sdk/impl/package.h"
#include "sdk/math/matrix.h"

namespace {

using benchmark::DoNotOptimize;
using benchmark::State;

constexpr const char* kArrayModule = TQ_MODULE_DIR "/array.tq";

/// A package of array.tq, one of its instances, and the host's sync service.
struct Objects {
    Objects() { package.Call(&vt_ITqPackage::SpawnInstance, instance.Out()); }

    // The order of these members matters. Each is built from those above it, and they are
    // destroyed in reverse, so the references are gone before the module, and the module before
    // its file and the host.
    host::Host host{host::Audit::Off};
    host::ModuleFile file{kArrayModule};
    host::Module module{file.Create(), *host.context};
    host::ModuleRef<vt_ITqPackage> package = module.Create<vt_ITqPackage>("cmArrayOffset");
    host::ModuleRef<vt_ITqPackageInstance> instance;
    host::ModuleRef<vt_ITqSyncService> sync = host::ModuleRef<vt_ITqSyncService>::Query(host::Loan(*host.context));
};

void CatchingEntry(State& state) {
    const Objects objects;
    HostObject instance = objects.instance.Raw();
    // This is the same method with the same argument as in VirtualCall, but reached through the
    // function table, so the difference between the two times is the cost of the entry.
    for ([[maybe_unused]] auto _ : state)
        DoNotOptimize(TableOf<vt_ITqPackageInstance>(instance).ApproveItem(instance, nullptr));
}

void VirtualCall(State& state) {
    const Objects objects;
    // Goes from the interface pointer to the record behind it and on to the C++ object, so that
    // the loop calls the method without passing through the table.
    auto* instance = static_cast<CTqImpl_PackageInstance*>(EntryOf(objects.instance.Raw())->object);
    for ([[maybe_unused]] auto _ : state) DoNotOptimize(instance->ApproveItem(nullptr));
}

/// One loop for the module's entries and for those made by hand, so that only what it calls differs.
[[gnu::noinline]] void AddRefAndReleaseOf(State& state, HostObject object) {
    // The two calls cancel out, so the object ends every pass with the count it started with,
    // however many passes are run.
    for ([[maybe_unused]] auto _ : state) {
        object->table->AddRef(object);
        object->table->Release(object);
    }
}

void AddRefAndRelease(State& state) {
    const Objects objects;
    AddRefAndReleaseOf(state, objects.package.Raw());
}

void QueryAndRelease(State& state) {
    const Objects objects;
    HostObject package = objects.package.Raw(), third = nullptr;
    for ([[maybe_unused]] auto _ : state) {
        package->table->QueryInterface(package, &vt_ITqTagDescription::kGuid, &third);
        // Every query hands out a new reference, which would otherwise pile up with each pass.
        third->table->Release(third);
    }
}

/// Loads the entry made by hand as a module is loaded, so that its calls into the host cover the same distance.
void AddRefAndReleaseByHand(State& state) {
    const Objects objects;
    const std::unique_ptr<void, int (*)(void*)> library(dlopen(TQ_ENTRY_BY_HAND, RTLD_NOW | RTLD_LOCAL), dlclose);
    const auto make =
        library ? reinterpret_cast<HostObject (*)(HostObject)>(dlsym(library.get(), "MakeCountedRecord")) : nullptr;
    // A benchmark skipped with an error leaves no time behind, so its row is printed as not
    // measured and the program exits with 1.
    if (!make) return state.SkipWithError("cannot load the entry made by hand");

    HostObject record = make(objects.sync.Raw());
    AddRefAndReleaseOf(state, record);
    // The release runs code from the library and calls the sync service, so it must happen before
    // the end of the scope, where the library is closed first and the host's objects go after it.
    record->table->Release(record);
}

void FourAtomicCalls(State& state) {
    const Objects objects;
    HostObject sync = objects.sync.Raw();
    // Two counts, because an AddRef on the entry made by hand raises two and a Release lowers two.
    // Both go from 1 to 2 and back in every pass, so neither reaches zero.
    std::int32_t entry = 1, instance = 1;
    for ([[maybe_unused]] auto _ : state) {
        TableOf<vt_ITqSyncService>(sync).AtomicIncrement(sync, &entry);
        TableOf<vt_ITqSyncService>(sync).AtomicIncrement(sync, &instance);
        TableOf<vt_ITqSyncService>(sync).AtomicDecrement(sync, &entry);
        TableOf<vt_ITqSyncService>(sync).AtomicDecrement(sync, &instance);
    }
}

using Fill = void (*)(WorkloadRun& run, int count);

// The count is already built into the run, which PerElement prepares with the same number.
void ThroughModule(WorkloadRun& run, int /*count*/) { run.Compute(); }

Comparison::Side PerElement(std::string label, const Workload& workload, int count, Fill fill) {
    // The workload is captured by reference and used only when the benchmarks run, after
    // Comparisons has returned, so it must live at least that long.
    const auto measure = [&workload, count, fill](State& state) {
        WorkloadRun run(kArrayModule, workload, count);
        fill(run, count);  // So that every timed pass, the first too, has an old output to remove.
        for ([[maybe_unused]] auto _ : state) fill(run, count);
        // Checked after the loop, so it adds nothing to the time. It keeps a fill that appends too
        // few or too many elements from counting as a fast one.
        if (std::ssize(dynamic_cast<host::ArrayValue&>(*run.output.value).content) != count)
            state.SkipWithError("wrong output");
    };
    // One pass handles `count` elements, so 1,500,000 ns for 100,000 of them are shown as 15.0 ns.
    return {std::move(label), measure, static_cast<double>(count)};
}

// Times an operation over 64 neighbouring pairs of matrices in each pass and divides by 64. Matrix
// must consist of exactly 16 doubles, because the input is written straight into its memory.
template <class Matrix, class Operation>
Comparison::Side PerMatrix(std::string label, Operation operation) {
    constexpr std::size_t kCount = 64;
    const auto measure = [operation](State& state) {
        // The fixed seed gives both sides of a row the same numbers.
        std::mt19937 random(1);
        // One more than kCount, because the last step, i = 63, also reads input[64].
        std::array<Matrix, kCount + 1> input;
        std::array<Matrix, kCount> output;
        for (Matrix& matrix : input) {
            std::generate_n(reinterpret_cast<double*>(&matrix), 16,
                            [&] { return std::uniform_real_distribution(-1.0, 1.0)(random); });
        }
        for ([[maybe_unused]] auto _ : state) {
            // Together with the call after the inner loop, this makes the compiler treat the
            // matrices as used from outside, so it can neither drop the work nor do it once for
            // all passes.
            DoNotOptimize(input.data());
            for (std::size_t i = 0; i < kCount; ++i) operation(input[i], input[i + 1], output[i]);
            DoNotOptimize(output.data());
        }
    };
    return {std::move(label), measure, kCount};
}

std::vector<Comparison> Comparisons() {
    const Comparison::Side byHand = {"an entry made by hand", AddRefAndReleaseByHand};
    const Comparison::Side atomics = {"four host atomic calls", FourAtomicCalls};
    // The number after the two sides is the highest ratio allowed: 1.1 lets AddRef + Release take
    // 11 ns where the entry made by hand takes 10.
    std::vector<Comparison> rows = {
        {{"a call through a catching entry", CatchingEntry}, {"a bare virtual call", VirtualCall}, 2.0},
        {{"AddRef + Release", AddRefAndRelease}, byHand, 1.1, atomics},
        {{"QueryInterface of a third interface + Release", QueryAndRelease}, byHand, 1.3, atomics},
    };

    const std::pair<std::string, Fill> bareLoops[] = {{"Blend", BareBlend},
                                                      {"Offset", BareOffset},
                                                      {"CurveToArray", BareCurveToArray},
                                                      {"ParticlesToArray", BareParticlesToArray}};
    for (const auto& [name, bare] : bareLoops) {
        // Each name above must match a workload, since what find returns is dereferenced directly.
        const Workload& workload = *std::ranges::find(Workloads(), name, &Workload::name);
        // The count is part of the label, which keeps these times apart from the rows of 1,000,000
        // elements for the same workload.
        rows.push_back({PerElement(name + ", per element of 100,000", workload, 100'000, ThroughModule),
                        PerElement("the bare loop", workload, 100'000, bare), 1.15});
    }
    // Here the module is measured against itself, to show how its time grows. Work in proportion
    // to the count gives a ratio near 1, while quadratic work would give one near 100.
    for (const Workload& workload : Workloads()) {
        rows.push_back(
            {PerElement(workload.name + std::string(", per element of 1,000,000"), workload, 1'000'000, ThroughModule),
             PerElement("the same of 10,000", workload, 10'000, ThroughModule), 2.0});
    }

    // With noalias Eigen writes the product straight into `out` instead of through a temporary,
    // which is allowed because inputs and outputs are separate arrays.
    rows.push_back({PerMatrix<CTqMat4d>("CTqMat4d product", [](auto& a, auto& b, auto& out) { out = a * b; }),
                    PerMatrix<Eigen::Matrix4d>("Eigen's", [](auto& a, auto& b, auto& out) { out.noalias() = a * b; }),
                    1.3});
    rows.push_back({PerMatrix<CTqMat4d>("CTqMat4d inverse", [](auto& a, auto&, auto& out) { out = a.Inverse(); }),
                    PerMatrix<Eigen::Matrix4d>("Eigen's", [](auto& a, auto&, auto& out) { out = a.inverse(); }), 1.6});
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    // Otherwise each large pass would time the kernel handing the stand-in's values their memory afresh.
    mallopt(M_TRIM_THRESHOLD, -1);

    // Initialize removes the flags it knows from argv, so whatever is left after it is a mistake
    // on the command line and ends the program with 2.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
    // A missed limit still exits with 0. A filter flag that leaves out one side of a row makes
    // this 1.
    return RunComparisons(Comparisons()) ? 0 : 1;
}
