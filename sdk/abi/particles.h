// Sampling a particle source: the host calls a module's triangle soup with one vertex for each particle.
#pragma once

#include "sdk/abi/forwarded.h"
#include "sdk/abi/interface.h"

/// The feature type of particle features: the letters "prti".
constexpr std::uint32_t kParticleFeatureType = 0x70727469;
/// The segment type in which particles come.
constexpr std::uint32_t kPointSegment = 1;

struct vt_ITqParticleItem {
    static constexpr Guid kGuid = GuidLiteral("BA13DD5D-5093-4D0D-BEFE-119AD4F1FACB");

    BaseSlots base;
    ResultCode (*PrepareSource)(HostObject self, HostObject evaluation, std::int32_t* source);
    ResultCode (*SourceSurface)(HostObject self, HostObject attributes, std::int32_t source, HostObject* surface);
};
TQ_SLOT(vt_ITqParticleItem, PrepareSource, 3);
TQ_SLOT(vt_ITqParticleItem, SourceSurface, 4);

/// A vertex layout: which features a sampled vertex carries, and where.
struct vt_ITqTableauVertex {
    static constexpr Guid kGuid = GuidLiteral("F90A0A39-EE2A-4D11-912B-9338EF271DFF");

    BaseSlots base;
    ResultCode (*FindFeature)(HostObject self, std::uint32_t type, const char* name, std::int32_t* index);
    /// `position` counts floats from the start of the vertex.
    ResultCode (*AppendFeature)(HostObject self, std::uint32_t type, const char* name, std::int32_t* position);
};
TQ_SLOT(vt_ITqTableauVertex, FindFeature, 3);
TQ_SLOT(vt_ITqTableauVertex, AppendFeature, 4);

struct vt_ITqTableauSurface {
    static constexpr Guid kGuid = GuidLiteral("F785D229-6BA5-4C8E-9994-3E502053B83C");

    BaseSlots base;
    ReservedSlots<3> reserved3;
    ResultCode (*SetVertexLayout)(HostObject self, HostObject layout);
    ResultCode (*SampleInto)(HostObject self, const void* bounds, float scale, HostObject soup);
};
TQ_SLOT(vt_ITqTableauSurface, SetVertexLayout, 6);
TQ_SLOT(vt_ITqTableauSurface, SampleInto, 7);

/// Implemented by modules.
struct vt_ITqTriangleSoup {
    static constexpr Guid kGuid = GuidLiteral("17536C2D-07BD-49C8-8348-CEBDE4D3A856");

    BaseSlots base;
    ForwardingSlot<std::uint32_t> OptionalEntry1;
    /// `ResultOk` asks for the segment's vertices.
    ResultCode (*BeginSegment)(HostObject self, std::uint32_t id, std::uint32_t type);
    ResultCode (*AddVertex)(HostObject self, const float* vertex, std::uint32_t* index);
    ForwardingSlot<ResultCode> AddTriangle;
    ForwardingSlot<void> OptionalEntry5;
};
TQ_SLOT(vt_ITqTriangleSoup, OptionalEntry1, 3);
TQ_SLOT(vt_ITqTriangleSoup, BeginSegment, 4);
TQ_SLOT(vt_ITqTriangleSoup, AddVertex, 5);
TQ_SLOT(vt_ITqTriangleSoup, AddTriangle, 6);
TQ_SLOT(vt_ITqTriangleSoup, OptionalEntry5, 7);
