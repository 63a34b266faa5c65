/*
 * Offers two ways to answer the host's tag queries: virtual methods on a live object, or a static
 * table read without one. Both produce the same kind of function table, so a class picks one by
 * the template it uses.
 */
#pragma once

#include "sdk/abi/module.h"
#include "sdk/impl/entry.h"

class CTqImpl_TagDescription {
public:
    virtual ~CTqImpl_TagDescription() = default;
    virtual std::uint32_t CountTags() = 0;
    virtual ResultCode GetTag(std::uint32_t /*index*/, TagRecord* /*tag*/) { return ResultNotImplemented; }
};

template <class T>
struct CTqTagDescriptionThunks {
    static constexpr auto CountTags = Entry<T, &CTqImpl_TagDescription::CountTags>::PassThrough;
    static constexpr auto GetTag = Entry<T, &CTqImpl_TagDescription::GetTag>::Catching;

    static constexpr vt_ITqTagDescription Table(BaseSlots base) { return {base, CountTags, GetTag}; }
};

/// Answers `ITqTagDescription` from the static `T::TagTable`, without touching the object.
template <class T>
struct CTqStaticTagThunks {
    // The table must end with an entry whose `key` is zero. Two filled entries before it give a
    // count of 2.
    static std::uint32_t CountTags(HostObject /*self*/) noexcept {
        std::uint32_t count = 0;
        while (T::TagTable[count].key) ++count;
        return count;
    }

    // With that count of 2, indexes 0 and 1 are copied out and index 2 is refused with `*tag`
    // unwritten.
    static ResultCode GetTag(HostObject self, std::uint32_t index, TagRecord* tag) noexcept {
        if (index >= CountTags(self)) return ResultOutOfRange;
        *tag = T::TagTable[index];
        return ResultOk;
    }

    static constexpr vt_ITqTagDescription Table(BaseSlots base) { return {base, CountTags, GetTag}; }
};
