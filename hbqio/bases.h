/*
 * Provides the base classes for loaders and savers, and the function tables that expose them. Each
 * method has a default that reports ResultNotImplemented or, where there is no result, does
 * nothing, so a derived class overrides only what it supports. The thunk templates make one entry
 * per method for a concrete class T, and Table places them behind the base slots it is given.
 */
#pragma once

#include "sdk/abi/file_formats.h"
#include "sdk/impl/entry.h"

class CTqImpl_Loader {
public:
    virtual ~CTqImpl_Loader() = default;
    virtual ResultCode OptionalEntry1(HostWord, HostWord) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry2(HostWord, HostWord, HostWord) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry3(HostWord, HostWord, HostWord) { return ResultNotImplemented; }
    virtual void OptionalEntry4() {}
    virtual ResultCode OptionalEntry5(HostWord) { return ResultNotImplemented; }
};

template <class T>
struct CTqLoaderThunks {
    static constexpr auto OptionalEntry1 = Entry<T, &CTqImpl_Loader::OptionalEntry1>::Catching;
    static constexpr auto OptionalEntry2 = Entry<T, &CTqImpl_Loader::OptionalEntry2>::Catching;
    static constexpr auto OptionalEntry3 = Entry<T, &CTqImpl_Loader::OptionalEntry3>::Catching;
    /* The only entry without a result code, and the only one wrapped by PassThrough instead of
       Catching. */
    static constexpr auto OptionalEntry4 = Entry<T, &CTqImpl_Loader::OptionalEntry4>::PassThrough;
    static constexpr auto OptionalEntry5 = Entry<T, &CTqImpl_Loader::OptionalEntry5>::Catching;

    static constexpr vt_ITqLoader Table(BaseSlots base) {
        /* The entries are matched to the table by position. OptionalEntry2 and OptionalEntry3 take
           the same parameters, so the compiler would not notice if they were swapped. */
        return {base, OptionalEntry1, OptionalEntry2, OptionalEntry3, OptionalEntry4, OptionalEntry5};
    }
};

class CTqImpl_Saver {
public:
    virtual ~CTqImpl_Saver() = default;
    virtual ResultCode OptionalEntry1(HostWord, HostWord) { return ResultNotImplemented; }
    virtual ResultCode OptionalEntry2(HostWord, HostWord, HostWord) { return ResultNotImplemented; }
};

template <class T>
struct CTqSaverThunks {
    static constexpr auto OptionalEntry1 = Entry<T, &CTqImpl_Saver::OptionalEntry1>::Catching;
    static constexpr auto OptionalEntry2 = Entry<T, &CTqImpl_Saver::OptionalEntry2>::Catching;

    static constexpr vt_ITqSaver Table(BaseSlots base) { return {base, OptionalEntry1, OptionalEntry2}; }
};
