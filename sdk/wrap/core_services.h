// The services that the library's core uses. A service is borrowed from the module's cache, so these are views and
// not handles: see `FindService`.
#pragma once

#include <string>

#include "sdk/abi/services.h"
#include "sdk/base/text.h"
#include "sdk/wrap/message.h"

class ServerDirectory : public InterfaceView<vt_ITqServerDirectory> {
public:
    using InterfaceView::InterfaceView;

    ResultCode FindServerFactory(const char* serverClass, const char* name, std::uint32_t flags,
                                 CTqLocalizedObject& factory) const {
        return TakeInto(factory, &vt_ITqServerDirectory::FindServerFactory, serverClass, name, flags);
    }
    /// -1 without the service.
    std::int32_t StateCode() const { return Ask(-1, &vt_ITqServerDirectory::StateCode); }
};

class MessageCatalog : public InterfaceView<vt_ITqMessageCatalog> {
public:
    using InterfaceView::InterfaceView;

    CTqUser_Message MakeMessage() const { return Take<CTqUser_Message>(&vt_ITqMessageCatalog::MakeMessage); }
    /// Reads the whole text, however long. A failure leaves `text` as it was.
    ResultCode MessageText(const CTqUser_Message& message, std::string& text) const {
        return ReadGrowingText(text, [&](char* buffer, std::uint32_t length) {
            return Call(&vt_ITqMessageCatalog::MessageText, message.RawInterface(), buffer, length);
        });
    }
};
