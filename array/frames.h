// Sampling a channel once for every frame of a time range.
#pragma once

#include "array/element.h"

namespace Array {

inline constexpr Channel kStartTime = TimeSetting("startTime", 0.0, 0);
inline constexpr Channel kEndTime = TimeSetting("endTime", 5.0, 120);

/// Whether a modifier gives one thing or many. Any value but `kSingle` means many.
enum Mode : std::int32_t { kSingle, kMultiple };
inline constexpr HintTableEntry kModes[] = {{kSingle, "single"}, {kMultiple, "multiple"}, kEndOfHints};

/// The frames from the earlier of two times to the later, which counts when a frame falls on it within tolerance.
/// There are none when a time is not finite, the frame length is not positive, or no 32-bit count would hold them.
class Frames {
public:
    Frames(double from, double to, double frameLength);
    /// The range in an element's `kStartTime` and `kEndTime`, at the host's frame length.
    static Frames Read(const CTqUser_Attributes& attributes, Attribute start, Attribute end, ValueService service);

    /// Appends the attribute's value at each frame, held as a `Handle`; one that cannot be had is left out. The
    /// evaluation's time is deliberately left at the last frame.
    template <class Handle>
    void AppendSamples(const CTqUser_Evaluation& evaluation, const CTqUser_Attributes& attributes, Attribute sampled,
                       const CTqUser_ValueArray& output) const {
        for (std::int32_t i = 0; i < count_; ++i) {
            Handle value;
            if (Succeeded(evaluation.SetEvalTime(TimeOf(i))) && attributes.ReadObject(sampled, value))
                output.AppendValue(value);
        }
    }

private:
    /// The first frame is apart, so that an infinite frame length does not make it NaN.
    double TimeOf(std::int32_t frame) const { return frame == 0 ? first_ : first_ + frame * frameLength_; }

    double first_;
    double frameLength_;
    std::int32_t count_ = 0;
};

}  // namespace Array
