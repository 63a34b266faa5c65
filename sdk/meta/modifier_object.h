// What the host holds for one target of a meta eval modifier. Plug-in code does not need this header.
#pragma once

#include <vector>

#include "sdk/impl/modifier.h"
#include "sdk/meta/modifier_node.h"

/// A bound channel is {item, channel index, request flags}; a server's target is {item, index for the host, unused}.
struct ChannelBinding {
    CTqUser_Item item;
    std::int32_t first;
    std::int32_t second;
};

/// One whose set-up failed fails to compute, asks to be replaced, and never calls its worker.
class pv_EvalModifier final : public CTqImpl_Modifier {
public:
    /// Makes the worker, and requests the description's inputs and then the channels that the worker binds.
    void SetUp(const EvalModifierMetaData& meta, HostObject item, std::int32_t index, HostObject evaluation);
    /// Null unless the set-up succeeded.
    CTqEvalModifier* Worker() const { return ready_ ? worker_.get() : nullptr; }

    ResultCode Compute() override;
    ResultCode CheckStillValid(HostObject item) override;
    ResultCode CheckCacheFor(HostObject item, std::int32_t index, std::int32_t second) override;
    void ReleaseCache(void* cache) override;

private:
    friend class CTqEvalModifier;

    void MakeWorker(const EvalModifierMetaData& meta, HostObject item, std::int32_t index);
    void RequestBindings();

    const EvalModifierMetaData* meta_ = nullptr;
    CTqUser_Item item_;
    CTqUser_Evaluation evaluation_;
    CTqUser_Attributes attributes_;
    std::int32_t index_ = 0;
    std::vector<ChannelBinding> bindings_;
    /// The attribute indices of the description's first input, and of the first binding.
    std::int32_t descriptionBase_ = 0;
    std::uint32_t firstBinding_ = 0;
    ResultCode result_ = ResultOk;
    bool ready_ = false;
    /// Last, so that their destructors still find everything above.
    std::unique_ptr<CTqEvalModifier> worker_;
    std::shared_ptr<MetaEvaluator> evaluator_;
};

class polymorph_Modifier final : public CTqExtendedPolymorph<pv_EvalModifier> {
public:
    explicit polymorph_Modifier(const MetaFactoryList& interfaces);

    /// The object's worker, or null.
    void* OuterLinkValue(void* object) override;
};
