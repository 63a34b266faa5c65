// Entry functions: what the host actually calls. Each finds the object behind an interface pointer, calls one virtual
// method of a `CTqImpl_` base on it, and keeps every exception inside the module.
//
// The entry set beside each base (`CTqPackageThunks` beside `CTqImpl_Package`) names the entries of one class `T` and
// lays them out as the interface's function table.
#pragma once

#include <type_traits>

#include "sdk/abi/forwarded.h"
#include "sdk/abi/interface.h"

struct InstanceRecord;

/// What an interface pointer of a module's object points at.
struct InterfaceEntry : HostInterface {
    InstanceRecord* instance;
    /// Null once the instance is orphaned, that is, once its polymorph is gone.
    void* object;
    std::int32_t count;
};

inline InterfaceEntry* EntryOf(HostObject self) { return static_cast<InterfaceEntry*>(self); }

/// A method as a plain function that takes the arguments of its slot.
template <auto Method, class = decltype(Method)>
struct SlotCall;

template <auto Method, class Base, class Result, class... Args>
struct SlotCall<Method, Result (Base::*)(Args...)> {
    static Result Call(Base& object, Args... args) { return (object.*Method)(args...); }
};

template <auto Method, class Base, class Result>
struct SlotCall<Method, Result (Base::*)(ForwardedArguments)> {
    static Result Call(Base& object, HostWord a, HostWord b, HostWord c) { return (object.*Method)({a, b, c}); }
};

template <auto Method, class Base, class Result, class Known>
struct SlotCall<Method, Result (Base::*)(Known, ForwardedArguments)> {
    static Result Call(Base& object, Known known, HostWord a, HostWord b, HostWord c) {
        return (object.*Method)(known, {a, b, c});
    }
};

template <class T, auto Call>
struct GuardedCall;

template <class T, class Base, class Result, class... Args, Result (*Call)(Base&, Args...)>
struct GuardedCall<T, Call> {
    /// For a method that returns a result code: an exception becomes that code.
    static ResultCode Catching(HostObject self, Args... args) noexcept {
        static_assert(std::is_same_v<Result, ResultCode>);
        T* object = static_cast<T*>(EntryOf(self)->object);
        if (!object) return ResultFailed;
        try {
            return Call(*object, args...);
        } catch (...) {
            return ResultOfCurrentException();
        }
    }

    /// For a method that has no way to report a failure: it then answers 0, null or nothing.
    static Result PassThrough(HostObject self, Args... args) noexcept {
        T* object = static_cast<T*>(EntryOf(self)->object);
        if (!object) return Result();
        try {
            return Call(*object, args...);
        } catch (...) {
            return Result();
        }
    }
};

template <class T, auto Method>
using Entry = GuardedCall<T, &SlotCall<Method>::Call>;
