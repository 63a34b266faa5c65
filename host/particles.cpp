/*
 * Lets a module sample the particles of a scene item as points. A `ParticleSource` hands out a
 * surface for the time of an evaluation, and the surface pulls flat floats from the source's
 * `particles` function and writes them as vertices into the triangle soup that it is given. What a
 * vertex holds comes from a layout made by `TableauService`: the module appends a feature to the
 * layout, then sets the layout on the surface, then samples. The order matters, because the
 * surface copies the layout's state when it is set.
 */
#include "host/particles.h"

#include <algorithm>
#include <map>

#include "host/evaluation.h"
#include "host/module_ref.h"
#include "host/table.h"
#include "sdk/abi/particles.h"
#include "sdk/abi/services.h"

namespace host {
namespace {

// An index that a module merely assumes, such as 0, is refused by `SourceSurface`: it has to pass
// on the one that `PrepareSource` gave out.
constexpr std::int32_t kSourceIndex = 7;

/// 0 for a name that is no feature.
std::size_t FloatsOf(const std::string& feature) {
    static const std::map<std::string, std::size_t> floats = {{"id", 1},   {"pos", 3}, {"vel", 3},    {"force", 3},
                                                              {"mass", 1}, {"age", 1}, {"angVel", 3}, {"torque", 3},
                                                              {"size", 1}, {"xfrm", 9}};
    return floats.contains(feature) ? floats.at(feature) : 0;
}

/// Carries one feature at most.
class VertexLayout : public Object {
public:
    VertexLayout(Monitor& monitor, std::int32_t featurePosition) : Object(monitor), position(featurePosition) {
        // One table serves all objects of the class, so it is built once, when the first of them
        // is made.
        static const auto table = MakeTable<vt_ITqTableauVertex>([](auto& t) {
            HOST_SERVE(t, VertexLayout, FindFeature);
            HOST_SERVE(t, VertexLayout, AppendFeature);
        });
        Offer(table);
    }

    std::string feature;
    std::int32_t position;

    ResultCode FindFeature(std::uint32_t type, const char* name, std::int32_t* index) {
        // The answer depends on the name alone, not on what has been appended. The index can be 0
        // for each known name, since a layout holds no second feature.
        if (type != kParticleFeatureType || FloatsOf(name) == 0) return ResultNotFound;
        *index = 0;
        return ResultOk;
    }

    ResultCode AppendFeature(std::uint32_t type, const char* name, std::int32_t* at) {
        if (type != kParticleFeatureType) {
            Watcher().Complain("a feature was added to a vertex layout with a type code other than the particles'");
            return ResultInvalidArgument;
        }
        // Appending again replaces the feature, and the position stays the one that the layout was
        // made with.
        feature = name;
        *at = position;
        return ResultOk;
    }
};

class Surface : public Object {
public:
    Surface(Monitor& monitor, ParticleSource& source, double time) : Object(monitor), source_(source), time_(time) {
        static const auto table = MakeTable<vt_ITqTableauSurface>([](auto& t) {
            HOST_SERVE(t, Surface, SetVertexLayout);
            HOST_SERVE(t, Surface, SampleInto);
        });
        Offer(table);
    }

    ResultCode SetVertexLayout(HostObject layout) {
        const auto* given = From<VertexLayout>(layout);
        if (!given) Stop("a module set a vertex layout that is none");
        // These are copies, so a feature that is appended to the layout after this call does not
        // reach the surface.
        feature_ = given->feature;
        position_ = static_cast<std::size_t>(given->position);
        return ResultOk;
    }

    /// A layout without a feature still gets a vertex for each particle. Particles are sampled without bounds, at the
    /// scale -1.
    ResultCode SampleInto(const void* bounds, float scale, HostObject soupObject) {
        if (bounds || scale != -1.0F) {
            Watcher().Complain("a surface was sampled with bounds or a scale other than -1");
            return ResultInvalidArgument;
        }
        // "id" is one float wide, so the loop below then makes one vertex from each float.
        const std::string feature = feature_.empty() ? "id" : feature_;
        const std::size_t width = FloatsOf(feature);
        const std::vector<float> floats = source_.particles(feature, time_);

        const auto soup = ModuleRef<vt_ITqTriangleSoup>::Query(soupObject);
        // A soup that declines the segment gets no vertices. That counts as success, but
        // `afterSampling` is not called.
        if (soup.Call(&vt_ITqTriangleSoup::BeginSegment, 0, kPointSegment) != ResultOk) return ResultOk;
        // The floats before the feature stay -1. At position 2, "pos" gives the vertex {-1, -1, x,
        // y, z}. The buffer is used again for the next particle, so the soup has to take what it
        // needs during `AddVertex`.
        std::vector<float> vertex(position_ + width, -1.0F);
        // Floats that do not fill a whole particle are left out: with a width of 3 and 7 floats,
        // vertices start at 0 and 3, and the last float is dropped.
        for (std::size_t first = 0; first + width <= floats.size(); first += width) {
            std::copy_n(&floats[first], width, &vertex[position_]);
            std::uint32_t index = 0;
            soup.Call(&vt_ITqTriangleSoup::AddVertex, vertex.data(), &index);
        }
        if (source_.afterSampling) source_.afterSampling(soupObject);
        return ResultOk;
    }

private:
    ParticleSource& source_;
    double time_;
    std::string feature_;
    std::size_t position_ = 0;
};

}  // namespace

ParticleSource::ParticleSource(Monitor& monitor, Scene& scene, std::string itemType, std::string itemIdent)
    : Item(monitor, scene, std::move(itemType), std::move(itemIdent)) {
    // This table comes on top of the one that `Item` has already offered, so the same object can
    // be used as an item and as a particle source.
    static const auto table = MakeTable<vt_ITqParticleItem>([](auto& t) {
        HOST_SERVE(t, ParticleSource, PrepareSource);
        HOST_SERVE(t, ParticleSource, SourceSurface);
    });
    Offer(table);
}

ResultCode ParticleSource::PrepareSource(HostObject evaluation, std::int32_t* source) {
    if (!From<Evaluation>(evaluation)) return ResultInvalidArgument;
    *source = kSourceIndex;
    return ResultOk;
}

ResultCode ParticleSource::SourceSurface(HostObject attributes, std::int32_t source, HostObject* surface) {
    const auto* evaluation = From<Evaluation>(attributes);
    if (!evaluation || source != kSourceIndex) return ResultInvalidArgument;
    // The surface copies the time, so it does not need the evaluation later. It does keep a
    // reference to this source, which must outlive it.
    return HandOut(Watcher().Make<Surface>(*this, evaluation->time), surface);
}

TableauService::TableauService(Monitor& monitor) : Object(monitor) {
    static const auto table =
        MakeTable<vt_ITqTableauService>([](auto& t) { HOST_SERVE(t, TableauService, MakeVertexLayout); });
    Offer(table);
}

ResultCode TableauService::MakeVertexLayout(HostObject* layout) {
    // The position is read now, so a change to `featurePosition` affects the layouts that are made
    // afterwards.
    return HandOut(Watcher().Make<VertexLayout>(featurePosition), layout);
}

}  // namespace host
