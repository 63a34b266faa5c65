// cmParticlesToArray: one feature of every particle of a linked source. Two modifiers share the item. The first
// samples the source at the current time into the internal channel `particles`; the second copies that to `output`,
// or has the host evaluate it once for every frame of a time range.
#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "array/element.h"
#include "array/frames.h"
#include "array/links.h"
#include "array/package.h"
#include "array/servers.h"
#include "sdk/impl/triangle_soup.h"
#include "sdk/math/matrix.h"
#include "sdk/runtime/spawner.h"
#include "sdk/wrap/matrix.h"
#include "sdk/wrap/particles.h"

namespace Array::ParticlesToArray {
namespace {

constexpr const char* kItemType = "cmParticlesToArray";
constinit ItemTypeHolder itemType(kItemType);
constinit ItemTypeHolder locatorType("locator");

/// Points and transforms are taken into world space. Vectors, velocities among them, deliberately are not.
enum class Shape { Number, Vector, Point, Transform };

struct Feature {
    const char* name;
    Shape shape;
    const char* valueType;

    constexpr std::size_t Floats() const { return shape == Shape::Number ? 1 : shape == Shape::Transform ? 9 : 3; }
    constexpr bool IsInWorldSpace() const { return shape == Shape::Point || shape == Shape::Transform; }
};

/// In the order of the values of the `feature` channel.
constexpr std::array kFeatures = {
    Feature{"id", Shape::Number, "float"},      Feature{"pos", Shape::Point, "distance3"},
    Feature{"vel", Shape::Vector, "float3"},    Feature{"force", Shape::Vector, "float3"},
    Feature{"mass", Shape::Number, "mass"},     Feature{"age", Shape::Number, "float"},
    Feature{"angVel", Shape::Vector, "float3"}, Feature{"torque", Shape::Vector, "float3"},
    Feature{"size", Shape::Number, "float"},    Feature{"xfrm", Shape::Transform, "matrix3"},
};
constexpr std::int32_t kPositionFeature = 1;
constexpr std::int32_t kLastFeature = kFeatures.size() - 1;

constexpr auto kFeatureHints = [] {
    std::array<HintTableEntry, kFeatures.size() + 1> hints{};
    for (std::int32_t i = 0; i <= kLastFeature; ++i) hints[i] = {i, kFeatures[i].name};
    hints.back() = kEndOfHints;
    return hints;
}();

constexpr Channel kFeature = IntegerChannel("feature", Usage::Setting, kPositionFeature, kFeatureHints.data());
constexpr Channel kMode = IntegerChannel("mode", Usage::Setting, kSingle, kModes);
constexpr Channel kOutput = ArrayChannel("output", Usage::Output);
constexpr Channel kParticles = {
    .name = "particles", .type = "+array", .usage = Usage::None, .stored = true, .internal = true};
constexpr Channel kChannels[] = {kStartTime, kEndTime, kFeature, kMode, kOutput, kParticles};

constexpr Channel kDependents[] = {kStartTime, kEndTime};
constexpr ChannelSwitch kSwitch = {itemType, kMode, kDependents, [](std::int32_t mode) { return mode != kSingle; }};

/// Receives a vertex for each particle and keeps the floats of one feature. It takes vertices only between `Open` and
/// `Close`, so a host that keeps it longer can do no harm.
class TriangleSoup final : public CTqImpl_TriangleSoup {
public:
    /// A negative `offset` stands for a layout that lacks the feature.
    void Open(std::int32_t offset, std::size_t width) {
        offset_ = offset;
        width_ = width;
    }

    std::vector<float> Close() {
        offset_ = -1;
        return std::move(floats_);
    }

    ResultCode BeginSegment(std::uint32_t /*id*/, std::uint32_t type) override {
        return YesOrNo(type == kPointSegment);
    }
    ResultCode AddTriangle(ForwardedArguments /*corners*/) override { return ResultOk; }

    ResultCode AddVertex(const float* vertex, std::uint32_t* index) override {
        if (index) *index = 1;
        if (offset_ < 0) return ResultFailed;
        // Growing by half, not doubling, keeps the peak at two and a half times the floats.
        if (floats_.size() + width_ > floats_.capacity()) floats_.reserve(floats_.size() + floats_.size() / 2 + width_);
        for (std::size_t i = 0; i < width_; ++i) floats_.push_back(vertex[offset_ + i]);
        return ResultOk;
    }

private:
    std::vector<float> floats_;
    std::int32_t offset_ = -1;
    std::size_t width_ = 0;
};

constexpr Spawner<TriangleSoup, CTqTriangleSoupThunks> kSoups("cmParticlesToArray.soup");

/// Adds the feature to the layout, and returns where in a vertex it lies: -1 when the host has no such feature.
std::int32_t AddFeature(const CTqUser_TableauVertex& layout, const Feature& feature) {
    std::int32_t index = -1, offset = -1;
    if (Failed(layout.FindFeature(kParticleFeatureType, feature.name, &index)) || index < 0) return -1;
    return Succeeded(layout.AppendFeature(kParticleFeatureType, feature.name, &offset)) ? offset : -1;
}

/// The feature's floats, particle after particle. Throws when no soup can be made.
std::vector<float> SampleFeature(const CTqUser_TableauSurface& surface, const Feature& feature) {
    if (!surface.IsBound()) return {};
    const auto [entry, soup] = kSoups.Spawn();
    CTqUser_TriangleSoup soupHandle;
    ThrowUnless(soupHandle.AdoptByQuery(entry), ResultFailed);

    const CTqUser_TableauVertex layout = FindService<TableauService>().MakeVertexLayout();
    if (!layout.IsBound()) return {};
    soup.Open(AddFeature(layout, feature), feature.Floats());
    if (Succeeded(surface.SetVertexLayout(layout))) surface.SampleInto(nullptr, -1.0F, soupHandle);
    return soup.Close();
}

bool WriteVector(const CTqUser_Value& value, const CTqVec3d& v) {
    const CTqUser_ValueArray components(value);
    return Succeeded(components.AppendFloat(v.X())) && Succeeded(components.AppendFloat(v.Y())) &&
           Succeeded(components.AppendFloat(v.Z()));
}

/// The host's 3x3 matrices are the transpose of ours, on the way in and on the way out.
bool WriteTransform(const CTqUser_Value& value, const float* f, const CTqMat4d& toWorld) {
    const CTqMat4d local({f[0], f[3], f[6]}, {f[1], f[4], f[7]}, {f[2], f[5], f[8]});
    double world[3][3];
    (local * toWorld).Get3x3Transposed(world);
    return Succeeded(CTqUser_Matrix(value).Set3x3(&world[0][0]));
}

/// The array element for the particle whose floats start at `f`. Unbound when it cannot be made.
CTqUser_Value MakeParticleValue(const ValueService& service, const Feature& feature, const float* f,
                                const CTqMat4d& toWorld) {
    CTqUser_Value value = NewValue(service, feature.valueType);
    bool written = false;
    switch (feature.shape) {
        case Shape::Number: written = Succeeded(value.WriteFloat(f[0])); break;
        case Shape::Vector: written = WriteVector(value, {f[0], f[1], f[2]}); break;
        case Shape::Point: written = WriteVector(value, CTqVec3d(f[0], f[1], f[2]).TransformedBy(toWorld)); break;
        case Shape::Transform: written = WriteTransform(value, f, toWorld); break;
    }
    if (!written) value.Unbind();
    return value;
}

struct ParticleSource : Link {
    static constexpr const char* kGraph = "particle";

    static std::optional<ParticleSource> From(CTqUser_Item linked) {
        ParticleSource source{Link(std::move(linked))};
        source.isLocator = locatorType.Includes(source.item);
        if (!source.particleItem.BindFromWrapper(source.item)) return std::nullopt;
        return source;
    }

    CTqUser_ParticleItem particleItem = {};
    std::int32_t index = 0;
    bool isLocator = false;
    /// Only a locator has one.
    Attribute worldMatrix = 0;
};

class ModifierElementSingle final : public CTqItemModifierElement {
public:
    explicit ModifierElementSingle(const ChannelRequests& requests)
        : feature_(requests.Read(kFeature)),
          particles_(requests.Write(kParticles)),
          sources_(GatherLinks<ParticleSource>(requests.item)) {
        for (ParticleSource& source : sources_) {
            // The result is deliberately not tested: a source that is not ready gives no surface later.
            source.particleItem.PrepareSource(requests.evaluation, &source.index);
            if (source.isLocator) source.worldMatrix = requests.ReadWorldMatrix(source.item);
            source.item.Unbind();
        }
    }

    bool IsStillValid(HostObject item) override { return LinksAreUnchanged(sources_, item); }

    void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& attributes) override {
        CTqUser_ValueArray output;
        if (!BeginArrayOutput(attributes, particles_, output) || sources_.empty()) return;

        const ParticleSource& source = sources_.front();  // Deliberately the only one that is sampled.
        const Feature& feature = kFeatures[std::clamp(attributes.IntOrZero(feature_), 0, kLastFeature)];
        const std::vector<float> floats =
            SampleFeature(source.particleItem.SourceSurface(attributes, source.index), feature);

        CTqUser_Matrix worldMatrix;
        if (feature.IsInWorldSpace() && source.isLocator) attributes.ReadObject(source.worldMatrix, worldMatrix);
        const CTqMat4d toWorld(worldMatrix);

        const ValueService service = values_.Get();
        for (std::size_t first = 0; first < floats.size(); first += feature.Floats()) {
            output.AppendValue(MakeParticleValue(service, feature, &floats[first], toWorld));
        }
    }

private:
    const KeptService<ValueService> values_{};
    const Attribute feature_, particles_;
    std::vector<ParticleSource> sources_;
};

class ModifierElementTimewarp final : public CTqItemModifierElement {
public:
    explicit ModifierElementTimewarp(const ChannelRequests& requests)
        : particles_(requests.Read(kParticles)),
          startTime_(requests.Read(kStartTime)),
          endTime_(requests.Read(kEndTime)),
          mode_(requests.Read(kMode)),
          output_(requests.Write(kOutput)) {}

    void Compute(CTqUser_Evaluation& evaluation, CTqUser_Attributes& attributes) override {
        CTqUser_ValueArray output, particles;
        if (!BeginArrayOutput(attributes, output_, output)) return;

        if (attributes.IntOrZero(mode_) != kSingle) {
            const Frames frames = Frames::Read(attributes, startTime_, endTime_, values_.Get());
            frames.AppendSamples<CTqUser_ValueArray>(evaluation, attributes, particles_, output);
        } else if (attributes.ReadObject(particles_, particles) && particles.ElementCount() != 0) {
            CopyWhole(CTqUser_Value(particles), output);
        }
    }

private:
    const KeptService<ValueService> values_{};
    const Attribute particles_, startTime_, endTime_, mode_, output_;
};

using ModifierServerSingle = ElementServer<ModifierElementSingle, kItemType, ParticleSource::kGraph>;
using ModifierServerTimewarp = ElementServer<ModifierElementTimewarp, kItemType>;

struct Package final : SwitchedPackage<kChannels, kSwitch> {
    static constexpr TagRecord TagTable[] = {kModifierTag, {"readsParticles", "1"}, DrawTag(kOutput), kEndOfTags};
};

}  // namespace

void RegisterServers() {
    kSoups.Register();
    RegisterModifier<ModifierServerSingle>("cmParticlesToArray.mod.single");
    RegisterModifier<ModifierServerTimewarp>("cmParticlesToArray.mod.timewarp");
    RegisterPackage<Package>(kItemType);
}

}  // namespace Array::ParticlesToArray
