/*
 * Connects vertex layouts, surfaces and triangle soups for the host's particle items. A layout is
 * built up feature by feature and given to a surface, which can then be sampled into a soup; the
 * surface itself comes from a `CTqUser_ParticleItem`, for a given source number. Handles given as
 * arguments are passed on as bare interfaces, so no reference is added for the host and an unbound
 * one arrives as null.
 */
#pragma once

#include "sdk/abi/particles.h"
#include "sdk/wrap/evaluation.h"
#include "sdk/wrap/handle.h"

using CTqLoc_TriangleSoup = ClientHandle<vt_ITqTriangleSoup>;

/// Holds a module's own soup while the host samples into it.
class CTqUser_TriangleSoup : public CTqLoc_TriangleSoup {
public:
    using CTqLoc_TriangleSoup::CTqLoc_TriangleSoup;
};

using CTqLoc_TableauVertex = ClientHandle<vt_ITqTableauVertex>;

class CTqUser_TableauVertex : public CTqLoc_TableauVertex {
public:
    using CTqLoc_TableauVertex::CTqLoc_TableauVertex;

    ResultCode FindFeature(std::uint32_t type, const char* name, std::int32_t* index) const {
        return Held().Call(&vt_ITqTableauVertex::FindFeature, type, name, index);
    }
    ResultCode AppendFeature(std::uint32_t type, const char* name, std::int32_t* position) const {
        return Held().Call(&vt_ITqTableauVertex::AppendFeature, type, name, position);
    }
};

using CTqLoc_TableauSurface = ClientHandle<vt_ITqTableauSurface>;

class CTqUser_TableauSurface : public CTqLoc_TableauSurface {
public:
    using CTqLoc_TableauSurface::CTqLoc_TableauSurface;

    ResultCode SetVertexLayout(const CTqUser_TableauVertex& layout) const {
        return Held().Call(&vt_ITqTableauSurface::SetVertexLayout, layout.RawInterface());
    }
    // `bounds` is untyped, so the compiler cannot check that it points at what the host expects.
    ResultCode SampleInto(const void* bounds, float scale, const CTqUser_TriangleSoup& soup) const {
        return Held().Call(&vt_ITqTableauSurface::SampleInto, bounds, scale, soup.RawInterface());
    }
};

using CTqLoc_ParticleItem = ClientHandle<vt_ITqParticleItem>;

class CTqUser_ParticleItem : public CTqLoc_ParticleItem {
public:
    using CTqLoc_ParticleItem::CTqLoc_ParticleItem;

    // On an unbound handle `*source` is not written, so check the result before passing the number
    // on to `SourceSurface`.
    ResultCode PrepareSource(const CTqUser_Evaluation& evaluation, std::int32_t* source) const {
        return Held().Call(&vt_ITqParticleItem::PrepareSource, evaluation.RawInterface(), source);
    }
    CTqUser_TableauSurface SourceSurface(const CTqUser_Attributes& attributes, std::int32_t source) const {
        return Held().Take<CTqUser_TableauSurface>(&vt_ITqParticleItem::SourceSurface, attributes.RawInterface(),
                                                   source);
    }
};
