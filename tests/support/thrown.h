#pragma once

#include "sdk/base/result.h"

/// The bare code that `action` throws, or `ResultOk` when it returns.
template <class Action>
ResultCode ThrownBy(Action action) {
    try {
        action();
    } catch (ResultCode code) {
        return code;
    }
    return ResultOk;
}
