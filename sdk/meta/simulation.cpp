#include "sdk/meta/simulation.h"

#include "sdk/impl/simulation_modifier.h"
#include "sdk/meta/eval_modifier.h"

namespace {

class impl_Simulation final : public CTqImpl_SimulationModifier {
public:
    ResultCode IsActive(HostObject channelRead) override {
        return YesOrNo(Simulation().IsActive(CTqUser_ChannelRead(channelRead)));
    }

    ResultCode OptionalEntry2(ForwardedArguments arguments) override {
        Simulation().OptionalEntry2(arguments);
        return ResultOk;
    }

    void OptionalEntry3(ForwardedArguments arguments) override { Simulation().OptionalEntry3(arguments); }

    ResultCode TimeStep(double* out, ForwardedArguments arguments) override {
        const double step = Simulation().TimeStep(out, arguments);
        if (!(step > 0)) return ResultNotImplemented;
        *out = step;
        return ResultOk;
    }

    ResultCode OptionalEntry5(ForwardedArguments arguments) override {
        Simulation().OptionalEntry5(arguments);
        return ResultOk;
    }

    /// The worker of the modifier object, which an inner object keeps alive.
    CTqSimulation* simulation = nullptr;

private:
    CTqSimulation& Simulation() const {
        if (!simulation) ThrowResult(ResultFailed);
        return *simulation;
    }
};

class polymorph_Simulation final : public CTqPolymorph<impl_Simulation> {
public:
    polymorph_Simulation() { RegisterInterfaces<CTqSimulationModifierThunks>(); }

    void ReceiveOuterLink(void* object, void* value) override {
        auto* worker = static_cast<CTqEvalModifier*>(value);
        static_cast<impl_Simulation*>(object)->simulation = dynamic_cast<CTqSimulation*>(worker);
    }
};

}  // namespace

meta_Simulation::meta_Simulation() : CTqMeta(kInterfaceNode, "", &vt_ITqModifier::kGuid) {}

MetaObject meta_Simulation::MakeObject() { return std::make_unique<polymorph_Simulation>(); }
