/*
 * Connects two host interfaces, one for evaluating a modifier and one for the modifier itself, to
 * C++ classes that override only the methods they support. Each interface has a base with default
 * answers and a template that wraps the base's methods as guarded entries. The two pairs share no
 * state, so a class may implement either one alone.
 */
#pragma once

#include "sdk/abi/modifier.h"
#include "sdk/impl/entry.h"

class CTqImpl_EvalModifier {
public:
    virtual ~CTqImpl_EvalModifier() = default;
    virtual ResultCode ScanScene(HostObject /*scene*/) { return ResultNotImplemented; }
    /* Returns the object itself instead of a code, so null also stands for a thrown exception or
       an orphaned instance. */
    virtual HostObject FetchTargetItem(std::int32_t* /*index*/) { return nullptr; }
    virtual ResultCode CreateModifierNode(HostObject /*item*/, std::int32_t /*index*/, HostObject /*evaluation*/,
                                          HostObject* /*node*/) {
        return ResultNotImplemented;
    }
};

template <class T>
struct CTqEvalModifierThunks {
    static constexpr auto ScanScene = Entry<T, &CTqImpl_EvalModifier::ScanScene>::Catching;
    static constexpr auto FetchTargetItem = Entry<T, &CTqImpl_EvalModifier::FetchTargetItem>::PassThrough;
    static constexpr auto CreateModifierNode = Entry<T, &CTqImpl_EvalModifier::CreateModifierNode>::Catching;

    static constexpr vt_ITqEvalModifier Table(BaseSlots base) {
        return {base, ScanScene, FetchTargetItem, CreateModifierNode};
    }
};

class CTqImpl_Modifier {
public:
    virtual ~CTqImpl_Modifier() = default;
    virtual ResultCode Compute() { return ResultNotImplemented; }
    /* Agrees to any item unless overridden. An orphaned instance still answers `ResultFailed`,
       because its entry returns before this call. */
    virtual ResultCode CheckStillValid(HostObject /*item*/) { return ResultOk; }
    virtual ResultCode OptionalEntry3(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode CheckCacheFor(HostObject /*item*/, std::int32_t /*index*/, std::int32_t /*second*/) {
        return ResultNotImplemented;
    }
    virtual std::uint32_t OptionalEntry5(ForwardedArguments) { return 0; }
    virtual ResultCode OptionalEntry6(ForwardedArguments) { return ResultNotImplemented; }
    /* The default leaves the cache untouched. The host learns nothing of a failure here: an
       exception from an override ends silently in the entry. */
    virtual void ReleaseCache(void* /*cache*/) {}
};

template <class T>
struct CTqModifierThunks {
    static constexpr auto Compute = Entry<T, &CTqImpl_Modifier::Compute>::Catching;
    static constexpr auto CheckStillValid = Entry<T, &CTqImpl_Modifier::CheckStillValid>::Catching;
    static constexpr auto OptionalEntry3 = Entry<T, &CTqImpl_Modifier::OptionalEntry3>::Catching;
    static constexpr auto CheckCacheFor = Entry<T, &CTqImpl_Modifier::CheckCacheFor>::Catching;
    static constexpr auto OptionalEntry5 = Entry<T, &CTqImpl_Modifier::OptionalEntry5>::PassThrough;
    static constexpr auto OptionalEntry6 = Entry<T, &CTqImpl_Modifier::OptionalEntry6>::Catching;
    static constexpr auto ReleaseCache = Entry<T, &CTqImpl_Modifier::ReleaseCache>::PassThrough;

    /* The list is positional. A number in an entry's name is its place after `base`, so
       `OptionalEntry5` has to stay fifth. */
    static constexpr vt_ITqModifier Table(BaseSlots base) {
        return {base,          Compute,        CheckStillValid, OptionalEntry3,
                CheckCacheFor, OptionalEntry5, OptionalEntry6,  ReleaseCache};
    }
};
