#pragma once

#include <functional>
#include <string>
#include <vector>

#include "host/scene.h"

namespace host {

class ParticleSource : public Item {
public:
    ParticleSource(Monitor& monitor, Scene& scene, std::string itemType, std::string itemIdent);

    /// The floats of one feature at one time, particle after particle.
    std::function<std::vector<float>(const std::string& feature, double time)> particles;
    /// Sees each soup after it has been sampled into.
    std::function<void(HostObject soup)> afterSampling;

    ResultCode PrepareSource(HostObject evaluation, std::int32_t* source);
    ResultCode SourceSurface(HostObject attributes, std::int32_t source, HostObject* surface);
};

class TableauService : public Object {
public:
    explicit TableauService(Monitor& monitor);

    /// The floats that come before the feature in a vertex. Not 0 at first, so that a module that ignores it is caught.
    std::int32_t featurePosition = 2;

    ResultCode MakeVertexLayout(HostObject* layout);
};

}  // namespace host
