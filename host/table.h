// Builds the function table of a host class from its member functions.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <sstream>
#include <type_traits>
#include <utility>

#include "host/object.h"
#include "sdk/abi/records.h"

namespace host {

/// A table in which every slot that `fill` leaves alone stops the run.
template <class Table, class Fill>
Table MakeTable(Fill fill) {
    std::array<AnySlot, sizeof(Table) / sizeof(AnySlot)> traps;
    traps.fill([] { Stop("a module called a reserved slot"); });
    auto table = std::bit_cast<Table>(traps);
    table.base = Object::kBaseSlots;
    fill(table);
    return table;
}

/// The text by which the monitor knows a call.
template <class... Args>
std::string CallText(const char* method, Args... args) {
    std::ostringstream text;
    const char* separator = "";
    [[maybe_unused]] const auto write = [&]<class Arg>([[maybe_unused]] Arg arg) {
        if constexpr (std::is_arithmetic_v<Arg>) {
            text << std::exchange(separator, ", ") << arg;
        } else if constexpr (std::is_same_v<Arg, const char*>) {
            text << std::exchange(separator, ", ") << (arg ? arg : "null");
        } else if constexpr (std::is_same_v<Arg, const HintTableEntry*>) {
            for (; arg->text; ++arg) text << std::exchange(separator, ", ") << arg->value << '=' << arg->text;
            text << std::exchange(separator, ", ") << arg->value;
        }
    };
    text << method << '(';
    (write(args), ...);
    text << ')';
    return text.str();
}

template <std::size_t Length>
struct MethodName {
    constexpr MethodName(const char (&name)[Length]) { std::copy_n(name, Length, text); }
    char text[Length]{};
};

template <MethodName Name, auto Method, class = decltype(Method)>
struct Served;

template <MethodName Name, auto Method, class Class, class Result, class... Args>
struct Served<Name, Method, Result (Class::*)(Args...)> {
    static constexpr bool kFailsWithCode = std::is_same_v<Result, ResultCode>;
    static constexpr bool kFailsWithNull = std::is_same_v<Result, const Guid*>;

    // NOLINTNEXTLINE(bugprone-exception-escape): an exception in the host is meant to end the run.
    static Result Call(HostObject self, Args... args) noexcept {
        auto& object = static_cast<Class&>(Object::Use(self));
        Monitor& monitor = object.Watcher();
        if (monitor.IsWatching() && monitor.Intercept(CallText(Name.text, args...), kFailsWithCode || kFailsWithNull)) {
            if constexpr (kFailsWithCode) return kInjectedFailure;
            if constexpr (kFailsWithNull) return nullptr;
        }
        return (object.*Method)(args...);
    }
};

}  // namespace host

/// Fills one slot of `table` with the member function of the same name.
#define HOST_SERVE(table, Class, Method) (table).Method = ::host::Served<#Method, &Class::Method>::Call
