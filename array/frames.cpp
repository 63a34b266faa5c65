#include "array/frames.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sdk/math/tolerance.h"

namespace Array {

Frames::Frames(double from, double to, double frameLength) : first_(std::min(from, to)), frameLength_(frameLength) {
    if (!std::isfinite(from) || !std::isfinite(to) || !(frameLength > 0)) return;

    // Measured from the first frame, since at a large time a whole frame can vanish in rounding.
    const double last = std::max(from, to);
    const double span = last - first_;
    double count = std::floor(span / frameLength) + 1;

    // A long range that ends near 0 has more rounding in it than the tolerance of its end allows for.
    const double rounding = 4 * std::numeric_limits<double>::epsilon() * span;
    const double tolerance = std::min(std::max(ToleranceFor(last), rounding), frameLength / 2);
    if (count * frameLength - span < tolerance) ++count;

    if (count <= std::numeric_limits<std::int32_t>::max()) count_ = static_cast<std::int32_t>(count);
}

Frames Frames::Read(const CTqUser_Attributes& attributes, Attribute start, Attribute end, ValueService service) {
    const double from = attributes.FloatOrZero(start);
    const double to = attributes.FloatOrZero(end);
    return {from, to, service.FramesToSeconds(1.0)};
}

}  // namespace Array
