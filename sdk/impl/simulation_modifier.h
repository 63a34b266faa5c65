/*
 * Adapts a C++ class to the host's simulation-modifier interface, with guarded entries that lead
 * from the function table to virtual methods. A class that overrides nothing reports itself active
 * but declines the time step.
 */
#pragma once

#include "sdk/abi/modifier.h"
#include "sdk/impl/entry.h"

class CTqImpl_SimulationModifier {
public:
    virtual ~CTqImpl_SimulationModifier() = default;
    /* The answer is the result code itself, so an exception in an override reaches the host as its
       error code in place of a yes or no. */
    virtual ResultCode IsActive(HostObject /*channelRead*/) { return ResultOk; }
    virtual ResultCode OptionalEntry2(ForwardedArguments) { return ResultNotImplemented; }
    virtual void OptionalEntry3(ForwardedArguments) {}
    /* The slot takes the step pointer and then three words. `SlotCall` passes the pointer on
       unchanged and packs only the words. */
    virtual ResultCode TimeStep(double* /*step*/, ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry5(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry6(ForwardedArguments) { return ResultNotImplemented; }
};

template <class T>
struct CTqSimulationModifierThunks {
    static constexpr auto IsActive = Entry<T, &CTqImpl_SimulationModifier::IsActive>::Catching;
    static constexpr auto OptionalEntry2 = Entry<T, &CTqImpl_SimulationModifier::OptionalEntry2>::Catching;
    static constexpr auto OptionalEntry3 = Entry<T, &CTqImpl_SimulationModifier::OptionalEntry3>::PassThrough;
    static constexpr auto TimeStep = Entry<T, &CTqImpl_SimulationModifier::TimeStep>::Catching;
    static constexpr auto OptionalEntry5 = Entry<T, &CTqImpl_SimulationModifier::OptionalEntry5>::Catching;
    static constexpr auto OptionalEntry6 = Entry<T, &CTqImpl_SimulationModifier::OptionalEntry6>::Catching;

    static constexpr vt_ITqSimulationModifier Table(BaseSlots base) {
        return {base, IsActive, OptionalEntry2, OptionalEntry3, TimeStep, OptionalEntry5, OptionalEntry6};
    }
};
