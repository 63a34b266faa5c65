#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

/// Identifies an interface or a service. The layout is the host's.
struct Guid {
    std::uint32_t data1;
    std::uint16_t data2;
    std::uint16_t data3;
    std::array<std::uint8_t, 8> data4;

    friend bool operator==(const Guid& a, const Guid& b) { return std::memcmp(&a, &b, sizeof(Guid)) == 0; }
};
static_assert(sizeof(Guid) == 16 && offsetof(Guid, data4) == 8);

/// A GUID from its text form without braces. A malformed text does not compile.
consteval Guid GuidLiteral(std::string_view text) {
    const auto hex = [text](std::size_t first, std::size_t length) {
        std::uint32_t value = 0;
        for (const char c : text.substr(first, length)) {
            const std::size_t digit = std::string_view("0123456789ABCDEF").find(c);
            if (digit == std::string_view::npos) throw "not a hexadecimal digit";
            value = value * 16 + static_cast<std::uint32_t>(digit);
        }
        return value;
    };
    if (text.size() != 36 || text[8] != '-' || text[13] != '-' || text[18] != '-' || text[23] != '-') {
        throw "not a GUID";
    }
    Guid guid{hex(0, 8), static_cast<std::uint16_t>(hex(9, 4)), static_cast<std::uint16_t>(hex(14, 4)), {}};
    for (std::size_t i = 0; i < 8; ++i) guid.data4[i] = static_cast<std::uint8_t>(hex((i < 2 ? 19 : 20) + 2 * i, 2));
    return guid;
}

/// The base of every interface. Like a null GUID, it selects an object's first interface.
inline constexpr Guid BaseInterfaceGuid = GuidLiteral("00000000-0000-0000-0000-0000000000C4");

/// 0 when the two are equal, else the difference of the first field in which they differ.
std::int32_t CompareGuids(const Guid* a, const Guid* b);

void GuidFromFields(Guid* guid, std::uint32_t d1, std::uint16_t d2, std::uint16_t d3, std::uint8_t b0, std::uint8_t b1,
                    std::uint8_t b2, std::uint8_t b3, std::uint8_t b4, std::uint8_t b5, std::uint8_t b6,
                    std::uint8_t b7);
