// cmCurveToArray: samples taken along the curves of the linked items. One curve gives an array of samples, several
// give an array of such arrays.
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "array/element.h"
#include "array/links.h"
#include "array/package.h"
#include "array/servers.h"
#include "sdk/math/tolerance.h"
#include "sdk/math/vector.h"
#include "sdk/runtime/spawner.h"
#include "sdk/wrap/curves.h"

namespace Array::CurveToArray {
namespace {

// Walks the curves of the linked items and turns each into an array of percentages, points or
// tangents. The constructor gathers the links and requests each one's curve channel, so Compute
// can read the curves by attribute. Compute has Prepare load the settings into a Sampler, and
// SampleCurves then runs that Sampler over the curves that the index range admits. The Sampler
// reuses one value for all samples, so Prepare must succeed before any sampling. The output is
// emptied first and stays empty when the settings or links leave nothing to sample.
constexpr const char* kItemType = "cmCurveToArray";
constinit ItemTypeHolder itemType(kItemType);

// These numbers index kValueTypes, and the first and last of them bound the clamp in Prepare, so a
// new type has to be added in all three places.
enum SampleType : std::int32_t { kPercentage, kPosition, kTangent, kLocalTangent };
constexpr HintTableEntry kSampleTypes[] = {{kPercentage, "percentage"},
                                           {kPosition, "position"},
                                           {kTangent, "tangent"},
                                           {kLocalTangent, "localTangent"},
                                           kEndOfHints};
/// The value type of each `SampleType`.
constexpr const char* kValueTypes[] = {"percent", "distance3", "float3", "distance3"};

/// Any value but `kByParameter` samples by fraction.
enum SampleMethod : std::int32_t { kByFraction, kByParameter };
constexpr HintTableEntry kSampleMethods[] = {{kByFraction, "fraction"}, {kByParameter, "parameter"}, kEndOfHints};

constexpr HintTableEntry kZeroToOne[] = {{0, "%min"}, {10000, "%max"}, kEndOfHints};

constexpr Channel kType = IntegerChannel("type", Usage::Setting, kPosition, kSampleTypes);
constexpr Channel kIndex = RangeSetting("index");
constexpr Channel kSteps = IntegerChannel("steps", Usage::Setting, 20, kNotNegative);
constexpr Channel kStart = FloatSetting("start", 0.0, kZeroToOne);
constexpr Channel kEnd = FloatSetting("end", 1.0, kZeroToOne);
constexpr Channel kDistribution = GradientSetting("distribution");
constexpr Channel kSampleMethod = IntegerChannel("sampleMethod", Usage::Setting, kByFraction, kSampleMethods);
constexpr Channel kOutput = ArrayChannel("output", Usage::Output);
constexpr Channel kChannels[] = {kType, kIndex, kSteps, kStart, kEnd, kDistribution, kSampleMethod, kOutput};

/// The name of the channel that holds an item's curves; null for an item of a type that has none.
const char* CurveChannelOf(const CTqUser_Item& item) {
    constexpr std::uint32_t kLookupFlags = 1;
    return FindService<SceneService>().TypeTagValue(item.TypeCode(), "curveGroup.channel", kLookupFlags);
}

struct CurveLink : Link {
    static constexpr const char* kGraph = "cmCurveToArray.graph";

    // Gives no link for an item whose type names no curve channel, or on which that channel cannot
    // be found.
    static std::optional<CurveLink> From(CTqUser_Item linked) {
        const char* name = CurveChannelOf(linked);
        std::uint32_t found = 0;
        if (!name || Failed(linked.FindChannel(name, &found))) return std::nullopt;
        return CurveLink{Link(std::move(linked)), found};
    }

    std::uint32_t channel;
    // Stays 0 until the constructor of ModifierElement has made the request for this link.
    Attribute attribute = 0;
};

/// Returns the length that the vector had. A zero vector stays as it is.
double NormalizeInPlace(CTqVec3d& v) {
    const double squared = (v.Y() * v.Y() + v.Z() * v.Z()) + v.X() * v.X();
    // Leaves before the division below, which a length of 0 would spoil. For (0, 3, 4) the sum is
    // 25, the result is (0, 0.6, 0.8) and 5 is returned.
    if (squared <= 0) return 0;
    const double length = std::sqrt(squared);
    v *= 1 / length;
    return length;
}

/// Samples curves with the settings of one `Compute`.
struct Sampler {
    // A reference to the attributes of the running Compute, so a Sampler must not be kept beyond
    // that call.
    const CTqUser_Attributes& attributes;
    Attribute sampleMethod;
    std::int32_t steps;
    CTqUser_GradientFilter distribution = {};
    std::int32_t type = kPercentage;
    double start = 0, end = 0;
    ValueService service = {};
    /// Rewritten for every sample, which works because an array keeps a value as it was when appended.
    CTqUser_Value sample = {};
    // The same value as `sample`, seen as an array: writing a component here changes what Sample
    // appends. Prepare leaves it unbound for percentages, which do not use it.
    CTqUser_ValueArray components = {};

    /// Unbound when the host makes no array.
    CTqUser_ValueArray Sample(const CTqUser_Curve& curve) const {
        // Once round a closed curve, the end is the start again, and is not sampled.
        const bool loops = curve.IsClosed() && CompareWithTolerance(start, 0) == 0 && CompareWithTolerance(end, 1) == 0;
        auto samples = NewValue<CTqUser_ValueArray>(service, "+array");
        if (!samples.IsBound()) return samples;

        // Five steps from 0 to 1 lie 0.25 apart on an open curve and reach 1; on a loop they lie
        // 0.2 apart and stop at 0.8. The lower limit of 1 keeps a single step from dividing by
        // zero, and that step samples the start.
        const double spacing = (end - start) / (loops ? steps : std::max(steps - 1, 1));
        double position = start;
        for (std::int32_t i = 0; i < steps; ++i) {
            // A sample that fails is left out while the position still moves on, so the array can
            // be shorter than `steps`.
            if (WriteSample(curve, Distributed(position))) samples.AppendValue(sample);
            // Repeated adding gathers rounding error, and the limit keeps the last position from
            // passing the end.
            position = std::min(position + spacing, end);
        }
        return samples;
    }

    /// In this order of tests, a NaN from the gradient gives the end.
    double Distributed(double position) const {
        // The gradient is given the position on the whole curve, not the share of the way from
        // start to end. With a range of 0.2 to 0.8, a result of 0.1 is raised to 0.2 and one of
        // 0.9 lowered to 0.8.
        const double filtered = distribution.FilterValue(position);
        return filtered < start ? start : std::min(end, filtered);
    }

    bool WriteSample(const CTqUser_Curve& curve, double position) const {
        // A percentage is the position itself, so the curve is not consulted.
        if (type == kPercentage) return Succeeded(sample.WriteFloat(position));

        const bool byParameter = attributes.IntOrZero(sampleMethod) == kByParameter;
        if (Failed(byParameter ? curve.MoveToParameter(position) : curve.MoveToFraction(position))) return false;

        CTqVec3d tangent, point;
        if (type != kPosition) {
            curve.CurrentTangent(tangent.AsArray());
            NormalizeInPlace(tangent);
        }
        if (type != kTangent) curve.CurrentPosition(point.AsArray());

        // One sum serves all three types, and relies on the vector that was not fetched being
        // zero. For a local tangent both count: point (1, 2, 3) with unit tangent (0, 1, 0) gives
        // (1, 3, 3), the tip of the tangent placed on the curve.
        const CTqVec3d sum = point + tangent;
        return Succeeded(components.WriteFloatAt(0, sum.X())) && Succeeded(components.WriteFloatAt(1, sum.Y())) &&
               Succeeded(components.WriteFloatAt(2, sum.Z()));
    }
};

class ModifierElement final : public CTqItemModifierElement {
public:
    explicit ModifierElement(const ChannelRequests& requests)
        : steps_(requests.Read(kSteps)),
          type_(requests.Read(kType)),
          index_(requests.Read(kIndex)),
          start_(requests.Read(kStart)),
          end_(requests.Read(kEnd)),
          distribution_(requests.Read(kDistribution)),
          sampleMethod_(requests.Read(kSampleMethod)),
          output_(requests.Write(kOutput)),
          links_(GatherLinks<CurveLink>(requests.item)) {
        // Runs after the member initialisers, so the links' channels are requested after the
        // item's own. One refusal throws and no element is made.
        for (CurveLink& link : links_) {
            ThrowIfFailed(requests.evaluation.RequestChannelAt(link.item.RawInterface(), link.channel, kRequestRead,
                                                               &link.attribute));
            // Compute reaches the curves through the attribute and has no need of the item handle.
            link.item.Unbind();
        }
    }

    bool IsStillValid(HostObject item) override { return LinksAreUnchanged(links_, item); }

    void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& attributes) override {
        CTqUser_ValueArray output;
        if (!BeginArrayOutput(attributes, output_, output)) return;

        // Filled by position, so the first three members of Sampler must keep their order. Prepare
        // sets the others.
        Sampler sampler{attributes, sampleMethod_, attributes.IntOrZero(steps_)};
        if (sampler.steps <= 0 || links_.empty()) return;
        const CTqUser_IntRange range = ReadRange(attributes, index_);
        if (!Prepare(sampler)) return;

        const std::vector<CTqUser_ValueArray> curves = SampleCurves(sampler, range);
        // This counts the curves that gave samples, not those linked: with two linked curves and
        // one outside the range, the samples go straight into the output without an outer array.
        if (curves.size() == 1) {
            for (std::int32_t i = 0, count = curves[0].ElementCount(); i < count; ++i)
                output.AppendValue(curves[0].ValueAt(i));
        } else {
            for (const CTqUser_ValueArray& samples : curves) output.AppendValue(samples);
        }
    }

private:
    /// Reads the remaining settings. False when they leave nothing to sample.
    bool Prepare(Sampler& sampler) const {
        const CTqUser_Attributes& attributes = sampler.attributes;
        attributes.ReadObject(distribution_, sampler.distribution);
        // Keeps the lookup in kValueTypes within bounds; a type of 9 becomes kLocalTangent.
        sampler.type = std::clamp<std::int32_t>(attributes.IntOrZero(type_), kPercentage, kLocalTangent);

        sampler.start = std::clamp(attributes.FloatOrZero(start_), 0.0, 1.0);
        sampler.end = std::clamp(attributes.FloatOrZero(end_), 0.0, 1.0);
        // Reversed limits select the same stretch: 0.8 to 0.2 is sampled from 0.2 up to 0.8.
        // Sample and Distributed both depend on start being the smaller.
        if (sampler.start > sampler.end) std::swap(sampler.start, sampler.end);
        if (CompareWithTolerance(sampler.start, sampler.end) == 0) return false;  // Also when either is NaN.

        sampler.service = FindService<ValueService>();
        if (!MakeValueInto(sampler.service, sampler.sample, kValueTypes[sampler.type])) return false;
        return sampler.type == kPercentage || sampler.components.BindFromWrapper(sampler.sample);
    }

    /// The samples of each curve that has any. The range counts the curves through all linked items.
    std::vector<CTqUser_ValueArray> SampleCurves(const Sampler& sampler, const CTqUser_IntRange& range) const {
        std::vector<CTqUser_ValueArray> curves;
        std::uint32_t number = 0;
        for (const CurveLink& link : links_) {
            CTqUser_CurveGroup group;
            sampler.attributes.ReadReferencedObject(link.attribute, group);
            for (std::uint32_t i = 0, count = group.CurveCount(); i < count; ++i, ++number) {
                // The number still advances for a curve skipped here or below, so indices do not
                // shift. If the first item has 2 curves, the first curve of the second item is
                // number 2.
                if (range.IsBound() && !range.Contains(static_cast<std::int32_t>(number))) continue;
                const CTqUser_Curve curve = group.CurveAt(i);
                if (!curve.IsBound()) continue;
                CTqUser_ValueArray samples = sampler.Sample(curve);
                // Empty results are dropped, as they would otherwise count in the test for a
                // single curve in Compute.
                if (samples.ElementCount() != 0) curves.push_back(std::move(samples));
            }
        }
        return curves;
    }

    const Attribute steps_, type_, index_, start_, end_, distribution_, sampleMethod_, output_;
    std::vector<CurveLink> links_;
};

using ModifierServer = ElementServer<ModifierElement, kItemType, CurveLink::kGraph>;

struct Instance final : GradientInstance {
    Instance() : GradientInstance(kDistribution) {}
};

constexpr Spawner<Instance, CTqPackageInstanceThunks> kInstances("cmCurveToArray.inst");

struct Package final : SpawningPackage<kChannels, kInstances> {
    static constexpr TagRecord TagTable[] = {kModifierTag, GraphTag(CurveLink::kGraph), DrawTag(kOutput), kEndOfTags};
};

// Accepts an item by the same CurveChannelOf test that CurveLink::From begins with, so both agree
// on which item types have curves.
struct Schematic final : LinkSchematic {
    static constexpr TagRecord TagTable[] = {{"server.username", "@SchemaGraphs@Curves@"}, kEndOfTags};

    Schematic() : LinkSchematic(itemType, CurveLink::kGraph) {}
    bool Accepts(const CTqUser_Item& item) const override { return CurveChannelOf(item) != nullptr; }
};

}  // namespace

void RegisterServers() {
    RegisterModifier<ModifierServer>("cmCurveToArray.mod");
    RegisterPackage<Package>(kItemType);
    kInstances.Register();
    RegisterSchematic<Schematic>("cmCurveToArray.schema");
}

}  // namespace Array::CurveToArray
