#include "sdk/base/text.h"

ResultCode CopyTextOut(const char* text, char* buffer, std::uint32_t length) {
    if (length == 0) return ResultBufferTooShort;
    const std::size_t size = std::strlen(text);
    const std::size_t copied = std::min<std::size_t>(size, length - 1);
    std::memcpy(buffer, text, copied);
    buffer[copied] = '\0';
    return copied == size ? ResultOk : ResultBufferTooShort;
}

ResultCode CopyTextOut(const std::string& text, char* buffer, std::uint32_t length) {
    return CopyTextOut(text.c_str(), buffer, length);
}
