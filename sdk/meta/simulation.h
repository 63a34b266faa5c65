// Adds `ITqSimulationModifier` to the modifier objects of a meta eval modifier.
#pragma once

#include "sdk/abi/forwarded.h"
#include "sdk/meta/node.h"
#include "sdk/wrap/channels.h"

/// A second, public base of a class derived from `CTqEvalModifier`: the calls land on the worker that computes. For
/// a class without it the host's calls fail.
class CTqSimulation {
public:
    virtual bool IsActive(const CTqUser_ChannelRead& channels) = 0;
    virtual void OptionalEntry2(ForwardedArguments arguments) = 0;
    virtual void OptionalEntry3(ForwardedArguments arguments) = 0;
    /// Returns the step, which is stored in `out` for the host if it is above 0.
    virtual double TimeStep(double* out, ForwardedArguments arguments) = 0;
    virtual void OptionalEntry5(ForwardedArguments arguments) = 0;
    virtual ~CTqSimulation() = default;
};

/// The child that `CTqMeta_EvalModifier_Core::AddSimulation` adds.
class meta_Simulation final : public CTqMeta {
public:
    meta_Simulation();

    MetaObject MakeObject() override;
};
