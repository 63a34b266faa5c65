#pragma once

#include <vector>

#include "host/values.h"

namespace host {

/// Straight segments through points. Its parameter gives every segment an equal share, its fraction a share by length.
struct Polyline {
    std::vector<Triple> points;
    bool closed = false;
};

class CurveGroup : public Object {
public:
    CurveGroup(Monitor& monitor, std::vector<Polyline> curves);

    ResultCode CurveCount(std::uint32_t* count);
    ResultCode CurveAt(std::uint32_t index, HostObject* curve);

private:
    std::vector<Polyline> curves_;
};

}  // namespace host
