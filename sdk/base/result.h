#pragma once

#include <cstdint>

/// What most calls across the boundary return. Inside a module a failure is thrown as a bare `ResultCode`, and the
/// entry function through which the host called turns it back into a returned one.
using ResultCode = std::uint32_t;

constexpr ResultCode ResultOk = 0;
/// The successful "no" of a question to which `ResultOk` means yes.
constexpr ResultCode ResultNo = 1;
constexpr ResultCode ResultFailed = 0x80000000;
constexpr ResultCode ResultNotImplemented = 0x80000001;
constexpr ResultCode ResultOutOfMemory = 0x80000002;
constexpr ResultCode ResultInvalidArgument = 0x80000003;
constexpr ResultCode ResultNoInterface = 0x80000004;
constexpr ResultCode ResultOutOfRange = 0x80000015;
constexpr ResultCode ResultNotFound = 0x80000017;
constexpr ResultCode ResultDisabled = 0x80000019;
constexpr ResultCode ResultBufferTooShort = 0x8000001E;
constexpr ResultCode ResultRequiredNotSet = 0x84800002;
constexpr ResultCode ResultChannelDisabled = 0x84800004;

constexpr bool Failed(ResultCode code) { return static_cast<std::int32_t>(code) < 0; }
constexpr bool Succeeded(ResultCode code) { return !Failed(code); }
constexpr ResultCode YesOrNo(bool yes) { return yes ? ResultOk : ResultNo; }

/// A result code thrown as an object, as matrices and quaternions do.
class CTqResult {
public:
    constexpr explicit CTqResult(ResultCode code) : code_(code) {}
    constexpr ResultCode Code() const { return code_; }

private:
    ResultCode code_;
};

[[noreturn]] void ThrowResult(ResultCode code);

inline void ThrowUnless(bool condition, ResultCode code) {
    if (!condition) ThrowResult(code);
}
inline void ThrowIfFailed(ResultCode code) { ThrowUnless(Succeeded(code), code); }
inline void ThrowCodeIfFailed(ResultCode result, ResultCode code) { ThrowUnless(Succeeded(result), code); }
inline void ThrowIfFailedExceptNotImplemented(ResultCode code) {
    if (code != ResultNotImplemented) ThrowIfFailed(code);
}
inline void ThrowNothing() {}

/// The code that stands for the exception being handled. Call it only inside a `catch` block.
ResultCode ResultOfCurrentException() noexcept;
