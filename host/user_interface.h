#pragma once

#include <map>
#include <string>

#include "host/object.h"

namespace host {

class Message : public Object {
public:
    explicit Message(Monitor& monitor);

    ResultCode code = ResultOk;
    /// "table/key".
    std::string selected;

    ResultCode MessageCode() { return code; }
    ResultCode SetMessageCode(ResultCode newCode);
    ResultCode SelectMessage(const char* table, const char* key, std::uint32_t id);
};

class MessageCatalog : public Object {
public:
    explicit MessageCatalog(Monitor& monitor);

    /// By "table/key".
    std::map<std::string, std::string> texts;

    ResultCode MakeMessage(HostObject* message) { return HandOut(Watcher().Make<Message>(), message); }
    ResultCode MessageText(HostObject message, char* buffer, std::uint32_t length);
};

/// Keeps nothing: the monitor's record of calls shows what was set.
class UIHints : public Object {
public:
    explicit UIHints(Monitor& monitor);

    ResultCode SetMinInt(std::int32_t /*minimum*/) { return ResultOk; }
    ResultCode SetMaxInt(std::int32_t /*maximum*/) { return ResultOk; }
    ResultCode SetMinFloat(double /*minimum*/) { return ResultOk; }
    ResultCode SetMaxFloat(double /*maximum*/) { return ResultOk; }
    ResultCode SetChannelUsage(std::uint32_t /*flags*/) { return ResultOk; }
};

/// What an item draws with. It has no method that a module may call.
class StrokeDraw : public Object {
public:
    explicit StrokeDraw(Monitor& monitor);
};

}  // namespace host
