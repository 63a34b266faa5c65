/*
 * Refills the output array of a prepared run by calling the host's interfaces directly. Raw holds
 * one queried interface for the length of a scope and turns a slot of its table into a call; the
 * four functions use it to empty the output and then append `count` elements. They look at no
 * result codes, so the run must offer the channels, links and interfaces named here. For particles
 * the calls also go the other way: the host's surface calls into Soup, which gathers the positions
 * that are then turned into values.
 */
#include "bench/bare_loops.h"

#include "sdk/abi/curves.h"
#include "sdk/abi/evaluation.h"
#include "sdk/abi/particles.h"
#include "sdk/abi/services.h"
#include "sdk/abi/values.h"

namespace {

/// One queried interface, released at the end of its scope.
template <class Table>
struct Raw {
    // The query yields a reference of its own, which the destructor gives back, so the caller
    // keeps whatever it held on `object`. The object must support the interface, since `self` is
    // used as it comes.
    explicit Raw(HostObject object) { object->table->QueryInterface(object, &Table::kGuid, &self); }
    explicit Raw(host::Object& object) : Raw(host::Loan(object)) {}
    /// Takes what a call hands out through its last argument.
    template <class Owner, class Slot, class... Args>
    Raw(const Raw<Owner>& owner, Slot Owner::*slot, Args... args) {
        HostObject object = nullptr;
        owner(slot, args..., &object);
        // The query comes before the release: the reference handed out may be the only one, and
        // the object has to stay alive until `self` holds its own.
        object->table->QueryInterface(object, &Table::kGuid, &self);
        object->table->Release(object);
    }
    // A copy would release the same reference a second time.
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
    ~Raw() { self->table->Release(self); }

    template <class Slot, class... Args>
    auto operator()(Slot Table::*slot, Args... args) const {
        // The object goes in as the first argument, so output(&Array::RemoveAll) calls the
        // RemoveAll slot with output.self.
        return (TableOf<Table>(self).*slot)(self, args...);
    }

    HostObject self = nullptr;
};

using Array = vt_ITqValueArray;
using Value = vt_ITqValue;

// Follows a channel that holds a reference to the object behind it. A value of any other kind
// makes the cast throw std::bad_cast.
host::Object& TargetOf(host::Channel& channel) { return *dynamic_cast<host::Reference&>(*channel.value).content; }

/// Keeps positions.
struct Soup : HostInterface {
    static const vt_ITqTriangleSoup kTable;

    // Where the position starts within a vertex, counted in floats: at 2, the vertex callback
    // takes floats 2, 3 and 4.
    std::int32_t offset = 0;
    std::vector<float> floats = {};
};

// The one Soup lives on the stack of BareParticlesToArray, so AddRef and Release count nothing and
// merely answer 1. A query for whichever interface returns the object itself.
const vt_ITqTriangleSoup Soup::kTable = {
    {[](HostObject self, const Guid*, HostObject* found) { return *found = self, ResultOk; },
     [](HostObject) { return 1U; }, [](HostObject) { return 1U; }},
    nullptr,
    [](HostObject, std::uint32_t, std::uint32_t) { return ResultOk; },
    [](HostObject self, const float* vertex, std::uint32_t*) {
        Soup& soup = *static_cast<Soup*>(self);
        for (int i = 0; i < 3; ++i) soup.floats.push_back(vertex[soup.offset + i]);
        return ResultOk;
    },
    nullptr,
    nullptr,
};

}  // namespace

void BareBlend(WorkloadRun& run, int count) {
    const Raw<Array> output(*run.output.value);
    const Raw<Value> a(TargetOf(run.item["inputA"])), b(TargetOf(run.item["inputB"]));
    const Raw<vt_ITqGradientFilter> curve(*run.item["interpolation"].value);
    output(&Array::RemoveAll);
    for (int i = 0; i < count; ++i) {
        // With a count of 4 the curve is read at 0, 0.25, 0.5 and 0.75; the end at 1 is never
        // reached.
        const double amount = curve(&vt_ITqGradientFilter::FilterValue, i * (1.0 / count));
        // The mix is made in this copy, which is then appended. Mixing into `a` itself would carry
        // each element's result over into the next.
        const Raw<Value> copy(a, &Value::Duplicate);
        Raw<vt_ITqValueMath>{copy.self}(&vt_ITqValueMath::MixToward, b.self, amount);
        output(&Array::AppendValue, copy.self);
    }
}

void BareOffset(WorkloadRun& run, int count) {
    const Raw<Array> output(*run.output.value), input(*run.item["array"].value);
    output(&Array::RemoveAll);
    for (int i = 0; i < count; ++i) {
        const Raw<Value> element(input, &Array::ValueAt, i);
        // The temporary Raw lives until the end of the whole statement, so the duplicate is still
        // held while it is appended.
        output(&Array::AppendValue, Raw<Value>(element, &Value::Duplicate).self);
    }
}

void BareCurveToArray(WorkloadRun& run, int count) {
    const Raw<Array> output(*run.output.value);
    const Raw<vt_ITqValueService> values(run.host.values);
    const Raw<vt_ITqGradientFilter> distribution(*run.item["distribution"].value);
    // The curves hang on the first object of the item's first link, whose "curves" channel refers
    // to the group.
    const Raw<vt_ITqCurveGroup> group(TargetOf((*run.item.links.begin()->second.front())["curves"]));
    const Raw<vt_ITqCurve> curve(group, &vt_ITqCurveGroup::CurveAt, 0U);

    const auto evaluation = run.host.monitor.Make<host::Evaluation>();
    const Raw<vt_ITqAttributes> attributes(*evaluation);
    std::uint32_t sampleMethod = 0;
    // The channel is requested once, before the loop, because ReadInt takes the index that this
    // call stores in sampleMethod.
    evaluation->RequestChannel(host::Loan(run.item), "sampleMethod", kRequestRead, &sampleMethod);

    output(&Array::RemoveAll);
    // One value serves for all samples: each pass overwrites its three components before appending
    // it.
    const Raw<Array> sample(values, &vt_ITqValueService::MakeValue, "distance3");
    const Raw<Array> samples(values, &vt_ITqValueService::MakeValue, "+array");
    for (int i = 0; i < count; ++i) {
        const double position = distribution(&vt_ITqGradientFilter::FilterValue, i * (1.0 / count));
        std::int32_t method = 0;
        double point[3];
        attributes(&vt_ITqAttributes::ReadInt, sampleMethod, &method);
        curve(&vt_ITqCurve::MoveToFraction, position);
        curve(&vt_ITqCurve::CurrentPosition, +point);
        for (int axis = 0; axis < 3; ++axis) sample(&Array::WriteFloatAt, axis, point[axis]);
        samples(&Array::AppendValue, sample.self);
    }
    // The samples were gathered in an array of their own, so every element costs two appends and
    // one ValueAt in all.
    for (int i = 0; i < count; ++i) output(&Array::AppendValue, Raw<Value>(samples, &Array::ValueAt, i).self);
}

void BareParticlesToArray(WorkloadRun& run, int count) {
    const Raw<Array> output(*run.output.value);
    const Raw<vt_ITqValueService> values(run.host.values);
    const Raw<vt_ITqParticleItem> source(*run.item.links.begin()->second.front());
    const host::Loan evaluation(*run.output.writer);
    std::int32_t index = 0;
    // Has to come first, since it sets the index by which SourceSurface is asked for the surface.
    source(&vt_ITqParticleItem::PrepareSource, HostObject{evaluation}, &index);

    output(&Array::RemoveAll);
    const Raw<vt_ITqTableauSurface> surface(source, &vt_ITqParticleItem::SourceSurface, HostObject{evaluation}, index);
    const Raw<vt_ITqTableauVertex> layout(Raw<vt_ITqTableauService>(run.host.tableau),
                                          &vt_ITqTableauService::MakeVertexLayout);
    Soup soup{{&Soup::kTable.base}};
    // Stores the place of "pos" in soup.offset, which the vertex callback reads, so this must
    // precede SampleInto.
    layout(&vt_ITqTableauVertex::AppendFeature, kParticleFeatureType, "pos", &soup.offset);
    surface(&vt_ITqTableauSurface::SetVertexLayout, layout.self);
    surface(&vt_ITqTableauSurface::SampleInto, nullptr, -1.0F, &soup);

    // Each vertex left three floats in a row, so element 0 takes floats 0 to 2 and element 1 takes
    // 3 to 5. The surface must have delivered at least `count` vertices.
    const float* next = soup.floats.data();
    for (int i = 0; i < count; ++i) {
        const Raw<Value> value(values, &vt_ITqValueService::MakeValue, "distance3");
        const Raw<Array> components(value.self);
        for (int axis = 0; axis < 3; ++axis) components(&Array::AppendFloat, double{*next++});
        output(&Array::AppendValue, value.self);
    }
}
