#include "sdk/base/guid.h"

#include <algorithm>

std::int32_t CompareGuids(const Guid* a, const Guid* b) {
    if (a->data1 != b->data1) return static_cast<std::int32_t>(a->data1 - b->data1);
    if (a->data2 != b->data2) return a->data2 - b->data2;
    if (a->data3 != b->data3) return a->data3 - b->data3;
    const auto [inA, inB] = std::mismatch(a->data4.begin(), a->data4.end(), b->data4.begin());
    return inA == a->data4.end() ? 0 : *inA - *inB;
}

void GuidFromFields(Guid* guid, std::uint32_t d1, std::uint16_t d2, std::uint16_t d3, std::uint8_t b0, std::uint8_t b1,
                    std::uint8_t b2, std::uint8_t b3, std::uint8_t b4, std::uint8_t b5, std::uint8_t b6,
                    std::uint8_t b7) {
    *guid = {d1, d2, d3, {b0, b1, b2, b3, b4, b5, b6, b7}};
}
