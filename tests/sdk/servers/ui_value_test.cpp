#include "sdk/servers/ui_value.h"

#include "sdk/abi/user_interface.h"
#include "tests/support/counted.h"
#include "tests/support/library_test.h"
#include "tests/support/thrown.h"

namespace {

using Hints = vt_ITqUIValueHints;

struct Plain : CTqDynamicUIValue, Counted<Plain> {
    std::uint32_t HintFlags() override { return 7; }
};

/// Has two of everything, and a different answer to each question.
struct Rich final : Plain {
    std::uint32_t ChoiceCount() override { return 2; }
    const char* ChoiceLabel(std::uint32_t) override { return "label"; }
    const char* ChoiceKey(std::uint32_t) override { return "key"; }
    const char* ChoiceNote(std::uint32_t) override { return "note"; }
    std::int32_t ChoiceNumber(std::uint32_t index) override { return 40 + static_cast<std::int32_t>(index); }
    const char* HeaderText() override { return "header"; }
    ResultCode IntPair(std::int32_t*, std::int32_t*) override { ThrowResult(ResultDisabled); }
    ResultCode ChoiceExtraA(std::uint32_t, void*) override { return 10; }
    ResultCode ChoiceExtraB(std::uint32_t, const char**) override { return 11; }
    bool ApproveItem(CTqUser_Item& item) override { return item.IsBound(); }
    ResultCode CommandTexts(char* a, char* b, char* c, char* d, char* e, std::uint32_t length) override {
        return a < b && b < c && c < d && d < e ? length : ResultFailed;
    }
    std::uint32_t PairCount() override { return 2; }
    ResultCode PairAt(std::uint32_t, const char**, const char**) override { return 12; }
    std::uint32_t ListCount() override { return 2; }
    const char* ListAt(std::uint32_t index) override { return index == 0 ? "listed" : nullptr; }
    const char* HintText() override { return "abc"; }
};

class UIValueWrapper : public LibraryTest {
protected:
    host::ModuleRef<Hints> hints;
    std::uint32_t count = 99;
    std::int32_t number = 0;
    const char* text = nullptr;
    char buffer[2] = {};
};

TEST_F(UIValueWrapper, ForwardsEachQuestionWithinTheValuesCounts) {
    WrapUIValue(new Rich, hints.Out(), true);
    EXPECT_EQ(hints.Call(&Hints::HintFlags), 7U);
    EXPECT_EQ(hints.Call(&Hints::ChoiceCount), 2U);
    for (const std::uint32_t index : {1U, 2U, 0xFFFFFFFFU}) {
        const bool inside = index == 1;
        EXPECT_STREQ(hints.Call(&Hints::ChoiceLabel, index), inside ? "label" : "**OOB**");
        EXPECT_STREQ(hints.Call(&Hints::ChoiceKey, index), inside ? "key" : "**OOB**");
        EXPECT_STREQ(hints.Call(&Hints::ChoiceNote, index), inside ? "note" : "**OOB**");
        EXPECT_EQ(hints.Call(&Hints::ChoiceNumber, index, &number), inside ? ResultOk : ResultOutOfRange);
        EXPECT_EQ(hints.Call(&Hints::ChoiceExtraA, index, nullptr), inside ? 10 : ResultOutOfRange);
        EXPECT_EQ(hints.Call(&Hints::ChoiceExtraB, index, nullptr), inside ? 11 : ResultOutOfRange);
        EXPECT_EQ(hints.Call(&Hints::PairAt, index, nullptr, nullptr), inside ? 12 : ResultOutOfRange);
        EXPECT_EQ(hints.Call(&Hints::ListAt, index, &text), inside ? ResultFailed : ResultOutOfRange);
    }
    EXPECT_EQ(number, 41);
    char five[5];
    EXPECT_EQ(hints.Call(&Hints::CommandTexts, five, five + 1, five + 2, five + 3, five + 4, 1), 1U);
    EXPECT_EQ(hints.Call(&Hints::IntPair, nullptr, nullptr), ResultDisabled);
    EXPECT_EQ(hints.Call(&Hints::ListAt, 0, &text), ResultOk);
    EXPECT_STREQ(text, "listed");
    EXPECT_EQ(hints.Call(&Hints::HeaderText, &text), ResultOk);
    EXPECT_STREQ(text, "header");
    EXPECT_EQ(hints.Call(&Hints::HintText, buffer, 2), ResultBufferTooShort);
    EXPECT_STREQ(buffer, "a");
    EXPECT_EQ(hints.Call(&Hints::ApproveItem, host::Loan(host.scene->Add("mesh", "item"))), ResultOk);
    EXPECT_EQ(hints.Call(&Hints::ApproveItem, nullptr), ResultNo);
}

TEST_F(UIValueWrapper, AValueThatAnswersLittleGivesTheDefaults) {
    struct OneChoice final : Plain {
        std::uint32_t ChoiceCount() override { return 1; }
    };
    WrapUIValue(new OneChoice, hints.Out(), true);
    EXPECT_EQ(hints.Call(&Hints::ChoiceLabel, 0), nullptr);
    EXPECT_EQ(hints.Call(&Hints::ChoiceKey, 0), nullptr);
    EXPECT_EQ(hints.Call(&Hints::ChoiceNote, 0), nullptr);
    EXPECT_EQ(hints.Call(&Hints::IntPair, &number, &number), ResultNotImplemented);
    EXPECT_EQ(hints.Call(&Hints::ChoiceExtraA, 0, nullptr), ResultNotImplemented);
    EXPECT_EQ(hints.Call(&Hints::ChoiceExtraB, 0, &text), ResultNotImplemented);
    number = 5;
    EXPECT_EQ(hints.Call(&Hints::ChoiceNumber, 0, &number), ResultOk);
    EXPECT_EQ(number, 0);
    text = "stale";
    EXPECT_EQ(hints.Call(&Hints::HeaderText, &text), ResultOk);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(hints.Call(&Hints::ApproveItem, nullptr), ResultOk);
    char five[5];
    EXPECT_EQ(hints.Call(&Hints::CommandTexts, five, five + 1, five + 2, five + 3, five + 4, 1), ResultNotImplemented);

    // An empty list, no pairs and no hint.
    EXPECT_EQ(hints.Call(&Hints::PairCount, &count), ResultOk);
    EXPECT_EQ(count, 0U);
    EXPECT_EQ(hints.Call(&Hints::PairAt, 0, nullptr, nullptr), ResultOutOfRange);
    count = 99;
    EXPECT_EQ(hints.Call(&Hints::ListCount, &count), ResultNotImplemented);
    EXPECT_EQ(count, 0U);
    EXPECT_EQ(hints.Call(&Hints::ListAt, 0, &text), ResultOutOfRange);
    EXPECT_EQ(hints.Call(&Hints::HintText, buffer, 2), ResultNotImplemented);
    EXPECT_EQ(hints.Call(&Hints::CorrectInputText, "typed", buffer, 2), ResultNotImplemented);
}

TEST_F(UIValueWrapper, DeletesOnlyAValueThatItOwnsEvenWhenWrappingFails) {
    Plain borrowed;
    WrapUIValue(&borrowed, hints.Out(), false);
    WrapUIValue(new Plain, hints.Out(), true);
    EXPECT_EQ(Plain::alive, 2);
    hints = {};
    EXPECT_EQ(Plain::alive, 1);

    module.reset();
    EXPECT_EQ(ThrownBy([&] { WrapUIValue(new Plain, hints.Out(), true); }), ResultFailed);
    EXPECT_EQ(ThrownBy([&] { WrapUIValue(&borrowed, hints.Out(), false); }), ResultFailed);
    EXPECT_EQ(Plain::alive, 1);
}

}  // namespace
