/*
 * Names a handle for the host's visitor interface, adding no methods.
 */
#pragma once

#include "sdk/abi/visitor.h"
#include "sdk/wrap/handle.h"

using CTqLoc_Visitor = ClientHandle<vt_ITqVisitor>;

class CTqUser_Visitor : public CTqLoc_Visitor {
public:
    using CTqLoc_Visitor::CTqLoc_Visitor;
};
