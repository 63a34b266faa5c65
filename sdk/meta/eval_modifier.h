// The class that the author of a meta eval modifier derives from.
#pragma once

#include "sdk/base/object.h"
#include "sdk/wrap/evaluation.h"
#include "sdk/wrap/item.h"

struct EvalModifierServerData;
class pv_EvalModifier;

/// An object has one of two roles. Each server object owns a selector, which chooses the target items when the node
/// takes items of any type. Each modifier object owns a worker, which binds channels and computes.
///
/// An operation that is called in the wrong role, or at the wrong time, throws `ResultFailed`. One that calls the
/// host throws the host's failure.
class CTqEvalModifier : public CTqObject {
public:
    CTqEvalModifier() = default;
    CTqEvalModifier(const CTqEvalModifier&) = delete;
    CTqEvalModifier& operator=(const CTqEvalModifier&) = delete;

    /// Offers each item of the scene to a selector.
    virtual void ConsiderItem(const CTqUser_Item& /*candidate*/) {}
    /// Where a worker binds its channels. A validity test may call it on a worker that is never computed.
    virtual void AttachToItem(const CTqUser_Item& /*item*/, std::int32_t /*index*/) {}
    /// False asks the host for a new modifier object.
    virtual bool IsStillValid() { return true; }
    /// Not called when the node has an evaluator.
    virtual void Compute() {}

    /// Within `ConsiderItem`: makes the candidate a target, whose worker gets `value` as its index.
    void AddTarget(std::int32_t value);

    /// Within `AttachToItem`: binds a channel of any item at the next position, counted from 0.
    void BindChannel(const CTqUser_Item& item, std::int32_t channel, std::int32_t flags);
    void BindChannelByName(const CTqUser_Item& item, const char* name, std::int32_t flags);

    const CTqUser_Item& Item() const;
    std::int32_t ItemIndex() const;
    const CTqUser_Evaluation& Evaluation() const;
    const CTqUser_Attributes& Attributes() const;

    /// The rest is for a worker whose channels have been requested, which is after `AttachToItem`.
    std::uint32_t AttributeIndex(std::uint32_t position) const;
    /// Fills the record that the node's attribute description is bound to. Without a description it does nothing.
    void ReadDescribedInputs(void* record) const;

    void ReadBool(std::uint32_t position, bool& value) const;
    void ReadInt(std::uint32_t position, std::int32_t& value) const;
    void ReadFloat(std::uint32_t position, double& value) const;
    void ReadMatrix(std::uint32_t position, double (&rows)[4][4]) const;
    void WriteBool(std::uint32_t position, bool value) const;
    void WriteInt(std::uint32_t position, std::int32_t value) const;
    void WriteFloat(std::uint32_t position, double value) const;
    void WriteMatrix(std::uint32_t position, const double (&rows)[4][4]) const;

    /// What the host is told of the computation under way, in place of `ResultOk`.
    void SetResult(ResultCode code);

private:
    friend class metaServer_EvalModifier;
    friend class pv_EvalModifier;

    pv_EvalModifier& Modifier() const;
    pv_EvalModifier& ReadyModifier() const;

    /// The owner: the first for a selector, the second for a worker.
    EvalModifierServerData* server_ = nullptr;
    pv_EvalModifier* modifier_ = nullptr;
};

/// Computes in place of the workers; an "evaluator" node below the modifier's node makes it. Each modifier object
/// holds a share of it, so a new one goes with its modifier object, and one that the node keeps can serve them all,
/// on as many threads.
class MetaEvaluator {
public:
    virtual ~MetaEvaluator() = default;
    /// Called once for each worker, before its `AttachToItem`.
    virtual void Attach(CTqEvalModifier& worker) = 0;
    virtual void Evaluate(CTqEvalModifier& worker) = 0;
};
