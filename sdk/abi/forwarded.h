// Arguments that a module only passes on. Their types are the host's business, so they travel as pointer-wide words.
// That carries integers and pointers unchanged, but not a floating-point argument.
#pragma once

#include <cstdint>

#include "sdk/abi/interface.h"

using HostWord = std::uintptr_t;

/// The arguments of a method whose argument count is not known either. Three words are what fits into registers
/// beside the interface pointer, so reading them is harmless when the host passes fewer.
struct ForwardedArguments {
    HostWord first;
    HostWord second;
    HostWord third;
};

/// The slot of such a method, after any `Known` arguments.
template <class Result, class... Known>
using ForwardingSlot = Result (*)(HostObject self, Known..., HostWord first, HostWord second, HostWord third);
