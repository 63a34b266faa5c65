#include "sdk/runtime/result_text.h"

#include <cstdio>
#include <new>

#include "sdk/runtime/services.h"
#include "sdk/wrap/core_services.h"

namespace {

/// Empty when the host has no message.
std::string MessageFor(const char* key) {
    const auto catalog = FindService<MessageCatalog>();
    const CTqUser_Message message = catalog.MakeMessage();
    std::string text;
    try {
        if (Succeeded(message.SelectMessage("tqresult", key, 0))) catalog.MessageText(message, text);
    } catch (const std::bad_alloc&) {
        text.clear();
    }
    return text;
}

}  // namespace

std::string ResultText(ResultCode code) {
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", code);
    if (std::string message = MessageFor(digits); !message.empty()) return message;
    std::snprintf(digits, sizeof digits, "%x", code);
    return digits;
}
