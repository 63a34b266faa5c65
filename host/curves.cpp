/*
 * Serves polylines to a module as curve objects. CurveGroup keeps the lines, and each CurveAt call
 * makes a new Curve with its own copy and its own position. The two move methods turn a number
 * from 0 to 1 into segment_ and along_, from which CurrentPosition and CurrentTangent then work.
 * Until the first move, these stand at the start of the line.
 */
#include "host/curves.h"

#include <algorithm>
#include <cmath>

#include "host/table.h"
#include "sdk/abi/curves.h"

namespace host {
namespace {

class Curve : public Object {
public:
    Curve(Monitor& monitor, Polyline line) : Object(monitor), line_(std::move(line)) {
        static const auto table = MakeTable<vt_ITqCurve>([](auto& t) {
            HOST_SERVE(t, Curve, MoveToParameter);
            HOST_SERVE(t, Curve, MoveToFraction);
            HOST_SERVE(t, Curve, CurrentPosition);
            HOST_SERVE(t, Curve, CurrentTangent);
            HOST_SERVE(t, Curve, ClosedTest);
        });
        Offer(table);

        // Repeating the first point makes the closing segment like any other: three points become
        // four, with three segments.
        if (line_.closed) line_.points.push_back(line_.points.front());
        for (std::size_t i = 1; i < line_.points.size(); ++i) {
            const Triple& a = line_.points[i - 1];
            const Triple& b = line_.points[i];
            // Adds up the lengths, so segments of length 5 and 2 give the distances 0, 5 and 7.
            distances_.push_back(distances_.back() + std::hypot(b[0] - a[0], b[1] - a[1], b[2] - a[2]));
        }
    }

    ResultCode MoveToParameter(double parameter) {
        if (!IsOnCurve(parameter)) return ResultOutOfRange;
        const double scaled = parameter * static_cast<double>(Segments());
        // Parameter 1 would land one past the last segment, so the index is capped and along_
        // becomes 1. With four segments, 0.625 scales to 2.5, which is halfway along segment 2.
        segment_ = std::min(static_cast<std::size_t>(scaled), Segments() - 1);
        along_ = scaled - static_cast<double>(segment_);
        return ResultOk;
    }

    ResultCode MoveToFraction(double fraction) {
        if (!IsOnCurve(fraction)) return ResultOutOfRange;
        const double distance = fraction * distances_.back();
        // Looks for the last segment that starts at or before the distance. With the distances 0,
        // 5 and 7, fraction 0.5 means 3.5, which is segment 0 with along_ 0.7.
        segment_ = 0;
        while (segment_ + 1 < Segments() && distances_[segment_ + 1] <= distance) ++segment_;
        const double length = distances_[segment_ + 1] - distances_[segment_];
        // Two equal neighbouring points make a segment of length 0, which must not be divided by.
        along_ = length > 0 ? (distance - distances_[segment_]) / length : 0;
        return ResultOk;
    }

    ResultCode CurrentPosition(double* position) {
        for (std::size_t i = 0; i < 3; ++i)
            position[i] = std::lerp(line_.points[segment_][i], line_.points[segment_ + 1][i], along_);
        return ResultOk;
    }

    /// As long as the segment, not of unit length.
    ResultCode CurrentTangent(double* tangent) {
        for (std::size_t i = 0; i < 3; ++i) tangent[i] = line_.points[segment_ + 1][i] - line_.points[segment_][i];
        return ResultOk;
    }

    ResultCode ClosedTest() { return YesOrNo(line_.closed); }

private:
    // The initial 0 is always there, so the subtraction cannot wrap; a line of one point has 0
    // segments.
    std::size_t Segments() const { return distances_.size() - 1; }

    bool IsOnCurve(double position) const {
        // A curve without segments is refused without a complaint, since the position itself was
        // in range. NaN fails both comparisons and does cause one.
        if (position >= 0 && position <= 1) return Segments() > 0;
        Watcher().Complain("a curve was asked for a position beyond its ends");
        return false;
    }

    Polyline line_;
    /// From the start to each point.
    std::vector<double> distances_ = {0};
    std::size_t segment_ = 0;
    double along_ = 0;
};

}  // namespace

CurveGroup::CurveGroup(Monitor& monitor, std::vector<Polyline> curves) : Object(monitor), curves_(std::move(curves)) {
    static const auto table = MakeTable<vt_ITqCurveGroup>([](auto& t) {
        HOST_SERVE(t, CurveGroup, CurveCount);
        HOST_SERVE(t, CurveGroup, CurveAt);
    });
    Offer(table);
}

ResultCode CurveGroup::CurveCount(std::uint32_t* count) {
    *count = static_cast<std::uint32_t>(curves_.size());
    return ResultOk;
}

ResultCode CurveGroup::CurveAt(std::uint32_t index, HostObject* curve) {
    return HandOut(Watcher().Make<Curve>(curves_.at(index)), curve);
}

}  // namespace host
