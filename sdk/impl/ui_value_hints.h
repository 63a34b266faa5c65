/*
 * Adapts a C++ class to the host interface that asks how a value should be presented: its flags,
 * its list of choices, and various texts. The host reads lists by asking for a count and then for
 * single elements by index. The first six methods are the required core, and the rest are extras
 * that decline by default. Answers returned directly fall back to 0 or null on failure, while
 * those written through pointers come with a result code.
 */
#pragma once

#include "sdk/abi/user_interface.h"
#include "sdk/impl/entry.h"

class CTqImpl_UIValueHints {
public:
    virtual ~CTqImpl_UIValueHints() = default;
    /* This and the next five methods are pure virtual, so a class stays abstract until it defines
       them. */
    virtual std::uint32_t HintFlags() = 0;
    virtual std::uint32_t ChoiceCount() = 0;
    /* The host reads the text after the call has returned, so the pointer must not refer to a
       temporary. Null is also what it gets when an override throws. */
    virtual const char* ChoiceLabel(std::uint32_t /*index*/) = 0;
    virtual const char* ChoiceKey(std::uint32_t /*index*/) = 0;
    virtual const char* ChoiceNote(std::uint32_t /*index*/) = 0;
    virtual ResultCode IntPair(std::int32_t* /*first*/, std::int32_t* /*second*/) = 0;
    virtual ResultCode ChoiceExtraA(std::uint32_t /*index*/, void* /*value*/) { return ResultNotImplemented; }
    virtual ResultCode ChoiceExtraB(std::uint32_t /*index*/, const char** /*text*/) { return ResultNotImplemented; }
    virtual ResultCode ChoiceNumber(std::uint32_t /*index*/, std::int32_t* /*number*/) { return ResultNotImplemented; }
    virtual ResultCode HeaderText(const char** /*text*/) { return ResultNotImplemented; }
    /* Declines by default, unlike the method of the same name in `CTqImpl_PackageInstance`, which
       answers `ResultOk`. A class that derives from both bases and defines one
       `ApproveItem(HostObject)` overrides both. */
    virtual ResultCode ApproveItem(HostObject /*item*/) { return ResultNotImplemented; }
    virtual ResultCode CommandTexts(char* /*text1*/, char* /*text2*/, char* /*text3*/, char* /*text4*/, char* /*text5*/,
                                    std::uint32_t /*length*/) {
        return ResultNotImplemented;
    }
    /* The default leaves `*count` unwritten, so a caller has to look at the code before it uses
       the number. `ListCount` behaves the same way. */
    virtual ResultCode PairCount(std::uint32_t* /*count*/) { return ResultNotImplemented; }
    virtual ResultCode PairAt(std::uint32_t /*index*/, const char** /*first*/, const char** /*second*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode ListCount(std::uint32_t* /*count*/) { return ResultNotImplemented; }
    virtual ResultCode ListAt(std::uint32_t /*index*/, const char** /*text*/) { return ResultNotImplemented; }
    virtual ResultCode HintText(char* /*buffer*/, std::uint32_t /*length*/) { return ResultNotImplemented; }
    virtual ResultCode CorrectInputText(const char* /*input*/, char* /*buffer*/, std::uint32_t /*length*/) {
        return ResultNotImplemented;
    }
};

template <class T>
struct CTqUIValueHintsThunks {
    static constexpr auto HintFlags = Entry<T, &CTqImpl_UIValueHints::HintFlags>::PassThrough;
    /* An orphaned instance reports 0 choices, which leaves a host that loops up to the count with
       nothing to ask for. */
    static constexpr auto ChoiceCount = Entry<T, &CTqImpl_UIValueHints::ChoiceCount>::PassThrough;
    static constexpr auto ChoiceLabel = Entry<T, &CTqImpl_UIValueHints::ChoiceLabel>::PassThrough;
    static constexpr auto ChoiceKey = Entry<T, &CTqImpl_UIValueHints::ChoiceKey>::PassThrough;
    static constexpr auto ChoiceNote = Entry<T, &CTqImpl_UIValueHints::ChoiceNote>::PassThrough;
    static constexpr auto IntPair = Entry<T, &CTqImpl_UIValueHints::IntPair>::Catching;
    static constexpr auto ChoiceExtraA = Entry<T, &CTqImpl_UIValueHints::ChoiceExtraA>::Catching;
    static constexpr auto ChoiceExtraB = Entry<T, &CTqImpl_UIValueHints::ChoiceExtraB>::Catching;
    static constexpr auto ChoiceNumber = Entry<T, &CTqImpl_UIValueHints::ChoiceNumber>::Catching;
    static constexpr auto HeaderText = Entry<T, &CTqImpl_UIValueHints::HeaderText>::Catching;
    static constexpr auto ApproveItem = Entry<T, &CTqImpl_UIValueHints::ApproveItem>::Catching;
    static constexpr auto CommandTexts = Entry<T, &CTqImpl_UIValueHints::CommandTexts>::Catching;
    static constexpr auto PairCount = Entry<T, &CTqImpl_UIValueHints::PairCount>::Catching;
    static constexpr auto PairAt = Entry<T, &CTqImpl_UIValueHints::PairAt>::Catching;
    static constexpr auto ListCount = Entry<T, &CTqImpl_UIValueHints::ListCount>::Catching;
    static constexpr auto ListAt = Entry<T, &CTqImpl_UIValueHints::ListAt>::Catching;
    static constexpr auto HintText = Entry<T, &CTqImpl_UIValueHints::HintText>::Catching;
    static constexpr auto CorrectInputText = Entry<T, &CTqImpl_UIValueHints::CorrectInputText>::Catching;

    /* Order matters most where signatures agree. `ChoiceLabel`, `ChoiceKey` and `ChoiceNote` have
       the same type, so exchanging two of them would compile and show the host the wrong text. */
    static constexpr vt_ITqUIValueHints Table(BaseSlots base) {
        return {base,         HintFlags,    ChoiceCount,  ChoiceLabel, ChoiceKey,       ChoiceNote,   IntPair,
                ChoiceExtraA, ChoiceExtraB, ChoiceNumber, HeaderText,  ApproveItem,     CommandTexts, PairCount,
                PairAt,       ListCount,    ListAt,       HintText,    CorrectInputText};
    }
};
