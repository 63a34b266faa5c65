/*
 * Adapts C++ classes to two host interfaces: the package, which among other things hands out an
 * instance through an output pointer, and the package instance, which works on items. Host calls
 * run from the function table through a guarded entry to a virtual method. Methods that return a
 * result code turn exceptions into codes, while those that return nothing or a plain number fall
 * back to an empty answer.
 */
#pragma once

#include "sdk/abi/package.h"
#include "sdk/impl/entry.h"

class CTqImpl_Package {
public:
    virtual ~CTqImpl_Package() = default;
    virtual ResultCode DeclareChannels(HostObject /*addChannel*/) { return ResultNotImplemented; }
    /* The default leaves `*instance` unwritten, so the output means something only when the
       returned code reports success. */
    virtual ResultCode SpawnInstance(HostObject* /*instance*/) { return ResultNotImplemented; }
    /* Answers `ResultNo` for any identifier, a definite refusal instead of `ResultNotImplemented`.
       A class whose instances offer further interfaces must override this to have them
       acknowledged. */
    virtual ResultCode InstanceSupports(const Guid* /*guid*/) { return ResultNo; }
    virtual ResultCode OptionalEntry4(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry5(ForwardedArguments) { return ResultNotImplemented; }
};

template <class T>
struct CTqPackageThunks {
    static constexpr auto DeclareChannels = Entry<T, &CTqImpl_Package::DeclareChannels>::Catching;
    static constexpr auto SpawnInstance = Entry<T, &CTqImpl_Package::SpawnInstance>::Catching;
    static constexpr auto InstanceSupports = Entry<T, &CTqImpl_Package::InstanceSupports>::Catching;
    static constexpr auto OptionalEntry4 = Entry<T, &CTqImpl_Package::OptionalEntry4>::Catching;
    static constexpr auto OptionalEntry5 = Entry<T, &CTqImpl_Package::OptionalEntry5>::Catching;

    static constexpr vt_ITqPackage Table(BaseSlots base) {
        return {base, DeclareChannels, SpawnInstance, InstanceSupports, OptionalEntry4, OptionalEntry5};
    }
};

class CTqImpl_PackageInstance {
public:
    virtual ~CTqImpl_PackageInstance() = default;
    virtual ResultCode BindItem(HostObject /*item*/, HostWord /*second*/) { return ResultNotImplemented; }
    virtual void OptionalEntry2(ForwardedArguments) {}
    virtual ResultCode WriteInstanceText(char* /*buffer*/, std::uint32_t /*length*/) { return ResultNotImplemented; }
    virtual std::uint32_t OptionalEntry4(ForwardedArguments) { return 0; }
    /* Approves any item by default, whereas `SetUpItem` declines by default. A class that
       overrides neither therefore answers `ResultOk` here and `ResultNotImplemented` there. */
    virtual ResultCode ApproveItem(HostObject /*item*/) { return ResultOk; }
    virtual ResultCode SetUpItem(HostObject /*item*/, std::uint32_t /*value*/) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry7(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry8(ForwardedArguments) { return ResultNotImplemented; }
    virtual void OptionalEntry9(ForwardedArguments) {}
    virtual ResultCode OptionalEntry10(ForwardedArguments) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry11(ForwardedArguments) { return ResultNotImplemented; }
};

template <class T>
struct CTqPackageInstanceThunks {
    static constexpr auto BindItem = Entry<T, &CTqImpl_PackageInstance::BindItem>::Catching;
    /* A `void` method has to use `PassThrough`: `Catching` asserts at compile time that the method
       returns a `ResultCode`. */
    static constexpr auto OptionalEntry2 = Entry<T, &CTqImpl_PackageInstance::OptionalEntry2>::PassThrough;
    static constexpr auto WriteInstanceText = Entry<T, &CTqImpl_PackageInstance::WriteInstanceText>::Catching;
    /* The host gets 0 from the default, from an exception and from an orphaned instance alike, so
       0 cannot tell it which one happened. */
    static constexpr auto OptionalEntry4 = Entry<T, &CTqImpl_PackageInstance::OptionalEntry4>::PassThrough;
    static constexpr auto ApproveItem = Entry<T, &CTqImpl_PackageInstance::ApproveItem>::Catching;
    static constexpr auto SetUpItem = Entry<T, &CTqImpl_PackageInstance::SetUpItem>::Catching;
    static constexpr auto OptionalEntry7 = Entry<T, &CTqImpl_PackageInstance::OptionalEntry7>::Catching;
    static constexpr auto OptionalEntry8 = Entry<T, &CTqImpl_PackageInstance::OptionalEntry8>::Catching;
    static constexpr auto OptionalEntry9 = Entry<T, &CTqImpl_PackageInstance::OptionalEntry9>::PassThrough;
    static constexpr auto OptionalEntry10 = Entry<T, &CTqImpl_PackageInstance::OptionalEntry10>::Catching;
    static constexpr auto OptionalEntry11 = Entry<T, &CTqImpl_PackageInstance::OptionalEntry11>::Catching;

    /* Entries fill the table by position, with the numbered ones at the place their number gives.
       Neighbours such as `OptionalEntry10` and `OptionalEntry11` have the same signature, so
       swapping them would still compile but send each call to the other's method. */
    static constexpr vt_ITqPackageInstance Table(BaseSlots base) {
        return {base,      BindItem,       OptionalEntry2, WriteInstanceText, OptionalEntry4,  ApproveItem,
                SetUpItem, OptionalEntry7, OptionalEntry8, OptionalEntry9,    OptionalEntry10, OptionalEntry11};
    }
};
