/*
 * Typed wrappers that turn the factory, loader and saver interfaces into C++ classes with ordinary
 * methods. Each class takes its constructors from a ClientHandle alias and passes its calls
 * through Held() to the table entry of the same name, adding no state of its own. Result codes
 * come back unchanged, so checking them is left to the caller.
 */
#pragma once

#include "sdk/abi/file_formats.h"
#include "sdk/wrap/handle.h"

using CTqLoc_Factory = ClientHandle<vt_ITqFactory>;

class CTqUser_Factory : public CTqLoc_Factory {
public:
    using CTqLoc_Factory::CTqLoc_Factory;

    ResultCode MakeInstance(CTqLocalizedObject& server) const {
        /* TakeInto is given the handle to fill first, so the new instance arrives in server
           instead of being returned. */
        return Held().TakeInto(server, &vt_ITqFactory::MakeInstance);
    }
};

using CTqLoc_Loader = ClientHandle<vt_ITqLoader>;

class CTqUser_Loader : public CTqLoc_Loader {
public:
    using CTqLoc_Loader::CTqLoc_Loader;

    ResultCode OptionalEntry1(HostWord a, HostWord b) const { return Held().Call(&vt_ITqLoader::OptionalEntry1, a, b); }
    ResultCode OptionalEntry2(HostWord a, HostWord b, HostWord c) const {
        return Held().Call(&vt_ITqLoader::OptionalEntry2, a, b, c);
    }
    ResultCode OptionalEntry3(HostWord a, HostWord b, HostWord c) const {
        return Held().Call(&vt_ITqLoader::OptionalEntry3, a, b, c);
    }
    /* The entry has no result, so it goes through Tell and the caller learns nothing about the
       outcome. */
    void OptionalEntry4() const { Held().Tell(&vt_ITqLoader::OptionalEntry4); }
    ResultCode OptionalEntry5(HostWord a) const { return Held().Call(&vt_ITqLoader::OptionalEntry5, a); }
};

using CTqLoc_Saver = ClientHandle<vt_ITqSaver>;

class CTqUser_Saver : public CTqLoc_Saver {
public:
    using CTqLoc_Saver::CTqLoc_Saver;

    ResultCode OptionalEntry1(HostWord a, HostWord b) const { return Held().Call(&vt_ITqSaver::OptionalEntry1, a, b); }
    ResultCode OptionalEntry2(HostWord a, HostWord b, HostWord c) const {
        return Held().Call(&vt_ITqSaver::OptionalEntry2, a, b, c);
    }
};
