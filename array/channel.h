// A modifier states each of its channels once, as data. Its declaration, its hints and its request all come from that.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "sdk/abi/interface.h"
#include "sdk/abi/records.h"

namespace Array {

/// The flags with which the host shows a channel.
enum class Usage : std::uint32_t { None = 0, Setting = 2, Output = 5, Input = 6 };

struct DefaultNumbers {
    double asFloat;
    std::int32_t asInt;
};

struct Channel {
    const char* name;
    const char* type;
    Usage usage;
    /// The settings, in the order in which they are declared.
    bool stored = false;
    std::optional<DefaultNumbers> defaults = std::nullopt;
    const HintTableEntry* hints = nullptr;
    const char* gradientInput = nullptr;
    const char* defaultText = nullptr;
    bool internal = false;
};

constexpr Channel ArrayChannel(const char* name, Usage usage) { return {name, "+array", usage, true}; }
constexpr Channel AnyValueChannel(const char* name, Usage usage) { return {name, "+generic", usage, true}; }
constexpr Channel TextChannel(const char* name, Usage usage) { return {name, "string", usage, true}; }

constexpr Channel IntegerChannel(const char* name, Usage usage, std::int32_t initial,
                                 const HintTableEntry* hints = nullptr) {
    return {.name = name, .type = "integer", .usage = usage, .defaults = DefaultNumbers{0.0, initial}, .hints = hints};
}

constexpr Channel FloatSetting(const char* name, double initial, const HintTableEntry* hints) {
    return {
        .name = name, .type = "float", .usage = Usage::Setting, .defaults = DefaultNumbers{initial, 0}, .hints = hints};
}

constexpr Channel TimeSetting(const char* name, double seconds, std::int32_t frames) {
    return {.name = name, .type = "time", .usage = Usage::Setting, .defaults = DefaultNumbers{seconds, frames}};
}

/// A curve that maps one percentage to another.
constexpr Channel GradientSetting(const char* name) {
    return {.name = name, .type = "percent", .usage = Usage::Setting, .gradientInput = "percent"};
}

/// A set of indices, which starts as all of them.
constexpr Channel RangeSetting(const char* name) {
    return {.name = name, .type = "+intrange", .usage = Usage::Setting, .stored = true, .defaultText = "..."};
}

inline constexpr HintTableEntry kNotNegative[] = {{0, "&min"}, kEndOfHints};

/// A channel that the host refuses is left out, and the rest are still declared.
void Declare(std::span<const Channel> channels, HostObject addChannel);

/// Gives the host the usage of the channel of that exact name, if there is one.
void ApplyUsage(std::span<const Channel> channels, const char* name, HostObject uiHints);

}  // namespace Array
