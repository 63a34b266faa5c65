/*
 * Carries one target through its life with the host: it sets up the worker, requests the channels,
 * runs each computation and tests whether the bindings still hold. `ready_` is raised as the last
 * step of set-up. Until then the worker may bind but not compute, and afterwards it is the other
 * way round. A throw on the way leaves the flag down.
 */
#include "sdk/meta/modifier_object.h"

#include <algorithm>

#include "sdk/attributes/description.h"

namespace {

/// Idents are deliberately compared by address. An item whose ident cannot be had counts as another item.
bool SameBinding(const ChannelBinding& a, const ChannelBinding& b) {
    // Without the null test, two items that both lack an ident would count as the same.
    const char* ident = a.item.IdentText();
    return ident && ident == b.item.IdentText() && a.first == b.first && a.second == b.second;
}

}  // namespace

void pv_EvalModifier::MakeWorker(const EvalModifierMetaData& meta, HostObject item, std::int32_t index) {
    meta_ = &meta;
    worker_ = RequireUserObject(*meta.core);
    // This must come before `Attach` and `AttachToItem`, because the worker's own operations throw
    // without it.
    worker_->modifier_ = this;
    ThrowUnless(item_.BindByQuery(item), ResultFailed);
    index_ = index;
}

void pv_EvalModifier::SetUp(const EvalModifierMetaData& meta, HostObject item, std::int32_t index,
                            HostObject evaluation) {
    MakeWorker(meta, item, index);
    // Both wrappers are bound to the same host object, one for requesting channels and one for
    // reading and writing them.
    ThrowUnless(evaluation_.BindByQuery(evaluation) && attributes_.BindByQuery(evaluation), ResultFailed);
    if (meta.evaluatorNode) {
        evaluator_ = meta.evaluatorNode->MakeObjectOfKind<std::shared_ptr<MetaEvaluator>>();
        evaluator_->Attach(*worker_);
    }
    worker_->AttachToItem(item_, index_);
    // The description's inputs are added before any binding is requested. Mixing the two would
    // break the unbroken run of indices on which `AttributeIndex` depends.
    if (meta.description) descriptionBase_ = meta.description->AddEvalInputs(evaluation_, item_.RawInterface());
    RequestBindings();
    ready_ = true;
}

void pv_EvalModifier::RequestBindings() {
    // A worker that bound nothing requests nothing here, and `firstBinding_` stays 0.
    for (const ChannelBinding& binding : bindings_) {
        std::uint32_t attribute = 0;
        ThrowIfFailed(evaluation_.RequestChannelAt(binding.item.RawInterface(),
                                                   static_cast<std::uint32_t>(binding.first),
                                                   static_cast<std::uint32_t>(binding.second), &attribute));
        // The host numbers consecutive requests consecutively.
        if (&binding == &bindings_.front()) firstBinding_ = attribute;
    }
}

ResultCode pv_EvalModifier::Compute() {
    if (!ready_) return ResultFailed;
    // Clears what `SetResult` left behind in the previous computation.
    result_ = ResultOk;
    if (evaluator_) {
        evaluator_->Evaluate(*worker_);
    } else {
        worker_->Compute();
    }
    return result_;
}

ResultCode pv_EvalModifier::CheckStillValid(HostObject /*item*/) {
    // `ready_` comes first because a failed set-up may have left no worker to ask.
    if (!ready_ || !worker_->IsStillValid()) return ResultNo;
    if (!meta_->rebindOnTest) return ResultOk;

    // The scratch object never becomes ready, so its worker may bind. The bindings are only
    // recorded, and no channel is requested from the host.
    pv_EvalModifier scratch;
    scratch.MakeWorker(*meta_, item_.RawInterface(), index_);
    scratch.worker_->AttachToItem(scratch.item_, index_);
    // Order and number count too. Channels bound as 1, 2 and now as 2, 1 are a change, since each
    // position would mean another channel.
    return YesOrNo(std::ranges::equal(bindings_, scratch.bindings_, SameBinding));
}

ResultCode pv_EvalModifier::CheckCacheFor(HostObject /*item*/, std::int32_t /*index*/, std::int32_t /*second*/) {
    return ResultNotImplemented;
}

// The pointer must have been a `CTqObject*` when it became a `void*`, because the cast back does
// not adjust it.
void pv_EvalModifier::ReleaseCache(void* cache) { delete static_cast<CTqObject*>(cache); }

polymorph_Modifier::polymorph_Modifier(const MetaFactoryList& interfaces) : CTqExtendedPolymorph(interfaces) {
    RegisterInterfaces<CTqModifierThunks>();
}

void* polymorph_Modifier::OuterLinkValue(void* object) { return static_cast<pv_EvalModifier*>(object)->Worker(); }
