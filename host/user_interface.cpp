/*
 * Gives modules message texts, interface hints and a drawing object. For a text, a module gets a
 * message from the catalog, selects a table and a key on it, and passes it back to `MessageText`,
 * which looks up the joined key in `texts`. The selection has to come first, because the message
 * itself holds no text.
 */
#include "host/user_interface.h"

#include <bit>
#include <string>

#include "host/table.h"
#include "host/values.h"
#include "sdk/abi/message.h"
#include "sdk/abi/services.h"
#include "sdk/abi/user_interface.h"

namespace host {

Message::Message(Monitor& monitor) : Object(monitor) {
    static const auto table = MakeTable<vt_ITqMessage>([](auto& t) {
        HOST_SERVE(t, Message, MessageCode);
        HOST_SERVE(t, Message, SetMessageCode);
        HOST_SERVE(t, Message, SelectMessage);
    });
    Offer(table);
}

ResultCode Message::SetMessageCode(ResultCode newCode) {
    code = newCode;
    return ResultOk;
}

ResultCode Message::SelectMessage(const char* table, const char* key, std::uint32_t id) {
    // Nothing could be looked up without both, so this stops the run, while the id below merely
    // draws a complaint.
    if (!table || !key) Stop("a module selected a message without a table or a key");
    // Modules select by table and key alone.
    if (id != 0) Watcher().Complain("a message selected with the id " + std::to_string(id));
    // Must be joined as the keys of `MessageCatalog::texts` are: the table "errors" and the key
    // "empty" give "errors/empty".
    selected = std::string(table) + '/' + key;
    return ResultOk;
}

MessageCatalog::MessageCatalog(Monitor& monitor) : Object(monitor) {
    static const auto table = MakeTable<vt_ITqMessageCatalog>([](auto& t) {
        HOST_SERVE(t, MessageCatalog, MakeMessage);
        HOST_SERVE(t, MessageCatalog, MessageText);
    });
    Offer(table);
}

ResultCode MessageCatalog::MessageText(HostObject message, char* buffer, std::uint32_t length) {
    const Message* selected = From<Message>(message);
    if (!selected) Stop("a module asked for the text of something other than a message");
    // Text is read with 1024 bytes first, and then twice as many each time the buffer is too short.
    if (length < 1024 || !std::has_single_bit(length)) {
        // 1024 and 2048 pass, while 512 and 1536 are complained about. The text is looked up all
        // the same.
        Watcher().Complain("a message text read into " + std::to_string(length) + " bytes");
    }
    const auto found = texts.find(selected->selected);
    // When the text does not fit, the caller gets `ResultBufferTooShort` and can try again with a
    // larger buffer.
    return found == texts.end() ? ResultNotFound : FillBuffer(found->second, buffer, length);
}

UIHints::UIHints(Monitor& monitor) : Object(monitor) {
    static const auto table = MakeTable<vt_ITqUIHints>([](auto& t) {
        HOST_SERVE(t, UIHints, SetMinInt);
        HOST_SERVE(t, UIHints, SetMaxInt);
        HOST_SERVE(t, UIHints, SetMinFloat);
        HOST_SERVE(t, UIHints, SetMaxFloat);
        HOST_SERVE(t, UIHints, SetChannelUsage);
    });
    Offer(table);
}

StrokeDraw::StrokeDraw(Monitor& monitor) : Object(monitor) {
    // Nothing is filled in, so a call to any slot beyond the base ones stops the run.
    static const auto table = MakeTable<vt_ITqStrokeDraw>([](auto&) {});
    Offer(table);
}

}  // namespace host
