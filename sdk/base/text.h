#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "sdk/base/result.h"

/// Whether two texts are equal byte for byte. A null text equals nothing.
inline bool SameText(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

inline const char* TextOrEmpty(const char* text) { return text ? text : ""; }
inline const char* TextOrNull(const std::string& text) { return text.empty() ? nullptr : text.c_str(); }

/// Copies a text into a caller's buffer of `length` bytes. One that does not fit is cut, and the answer is
/// `ResultBufferTooShort`. Whatever is written ends in a NUL.
ResultCode CopyTextOut(const char* text, char* buffer, std::uint32_t length);
ResultCode CopyTextOut(const std::string& text, char* buffer, std::uint32_t length);

constexpr std::uint32_t kFirstTextBufferLength = 1024;
constexpr std::uint32_t kLastTextBufferLength = 256 * 1024 * 1024;

/// Reads a text of unknown length by calling `read(buffer, length)` with a buffer that doubles while it is too short.
/// Returns the last answer, and changes `text` only when that is a success.
template <class Read>
ResultCode ReadGrowingText(std::string& text, Read read) {
    for (std::uint32_t length = kFirstTextBufferLength;; length *= 2) {
        const auto buffer = std::make_unique_for_overwrite<char[]>(length);
        buffer[0] = '\0';
        const ResultCode result = read(buffer.get(), length);
        if (Succeeded(result)) text.assign(buffer.get(), std::find(buffer.get(), buffer.get() + length, '\0'));
        if (result != ResultBufferTooShort || length == kLastTextBufferLength) return result;
    }
}
