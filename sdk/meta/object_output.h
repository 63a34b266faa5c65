#pragma once

#include <utility>

#include "sdk/wrap/evaluation.h"

/// Fills the object channel at attribute 0 with a new object of the producer, which is of any class that has
///
///     ResultCode MakeOutputObject(Argument, const CTqUser_Attributes&, std::int32_t flag, HostObject* made);
///
/// and hands out `made` with a reference. When it fails or makes nothing, the channel keeps what it held.
template <class Producer, class Argument>
void WriteObjectOutput(Producer& producer, Argument&& argument, const CTqUser_Attributes& attributes) {
    constexpr std::uint32_t kOutputAttribute = 0;
    constexpr std::int32_t kOutputFlag = 1;

    CTqUser_ValueReference output;
    attributes.BindObject(kOutputAttribute, output, CTqUser_Attributes::Access::Write);

    HostObject made = nullptr;
    const ResultCode result =
        producer.MakeOutputObject(std::forward<Argument>(argument), attributes, kOutputFlag, &made);
    if (Failed(result) || !made) return;
    output.AssignTarget(made);
    // No handle can hold it, since nothing is known of its interfaces.
    ReleaseInterface(made);
}
