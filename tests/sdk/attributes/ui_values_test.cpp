#include <array>

#include "sdk/abi/user_interface.h"
#include "sdk/attributes/rich_ui_value.h"
#include "sdk/attributes/string_list_popup.h"
#include "tests/support/library_test.h"
#include "tests/support/thrown.h"

namespace {

using Texts = std::vector<std::string>;

std::string Choice(CTqDynamicUIValue& value, std::uint32_t index) {
    std::string shown;
    for (const char* text : {value.ChoiceLabel(index), value.ChoiceKey(index), value.ChoiceNote(index)}) {
        shown += (text ? text : "null") + std::string(";");
    }
    return shown + std::to_string(value.ChoiceNumber(index));
}

TEST(RichUIValue, FlagsFollowWhatIsSet) {
    CTqUIValue value;
    EXPECT_EQ(value.HintFlags(), 0U);
    value.SetSwitchB(false);
    EXPECT_EQ(value.HintFlags(), 0x40U);
    value.AddChoice("a");
    EXPECT_EQ(value.HintFlags(), 0x41U);
    value.AddListText("");
    EXPECT_EQ(value.HintFlags(), 0x61U);
    value.SetSwitchA(true);
    value.ClearChoices();
    EXPECT_EQ(value.HintFlags(), 0x64U);
    EXPECT_EQ(ThrownBy([&] { value.SetChoiceNumber(1); }), ResultFailed);
}

TEST(RichUIValue, AnswersChoicesAndNothingBeyondThem) {
    CTqUIValue value;
    value.AddChoice("plain");
    value.AddChoice("key", "label", "note");
    value.SetChoiceNumber(7);
    value.SetChoiceExtra("extra");
    EXPECT_EQ(value.ChoiceCount(), 2U);
    EXPECT_THAT((Texts{Choice(value, 0), Choice(value, 1), Choice(value, 2)}),
                ElementsAre("plain;null;null;0", "label;key;note;7", "null;null;null;0"));

    const char* text = nullptr;
    EXPECT_EQ(value.ChoiceExtraB(1, &text), ResultOk);
    EXPECT_EQ(value.ChoiceExtraB(0, &text), ResultNotImplemented);
    EXPECT_EQ(value.ChoiceExtraB(2, &text), ResultOutOfRange);
    EXPECT_STREQ(text, "extra");
}

TEST(RichUIValue, AnswersTextsPairsAndLists) {
    CTqUIValue value;
    std::int32_t low = 0, high = 0;
    EXPECT_EQ(value.IntPair(&low, &high), ResultNotImplemented);
    EXPECT_TRUE(!value.HeaderText() && !value.HintText());

    value.SetIntPair(-1, 2);
    value.SetHeaderText("header");
    value.SetHintText("hint");
    value.AddPair("first", "");
    value.AddListText("listed");
    value.AddListText("");
    const char *first = nullptr, *second = nullptr;
    EXPECT_EQ(value.IntPair(&low, &high), ResultOk);
    ASSERT_EQ(value.PairAt(0, &first, &second), ResultOk);
    EXPECT_THAT((std::array<std::int64_t, 4>{low, high, value.PairCount(), value.ListCount()}),
                ElementsAre(-1, 2, 1, 2));
    EXPECT_THAT((Texts{value.HeaderText(), value.HintText(), first, second, value.ListAt(0), value.ListAt(1)}),
                ElementsAre("header", "hint", "first", "", "listed", ""));
    EXPECT_EQ(value.PairAt(1, &first, &second), ResultOutOfRange);
    EXPECT_EQ(value.ListAt(2), nullptr);
}

TEST(RichUIValue, CopiesAllCommandTextsOrNone) {
    CTqUIValue value;
    value.SetCommandTexts12("one", "");
    value.SetCommandTexts34("ten bytes!", "four");
    value.SetCommandText5("five");
    char texts[5][11] = {"-", "-", "-", "-", "-"};
    const auto copy = [&](std::uint32_t length) {
        return value.CommandTexts(texts[0], texts[1], texts[2], texts[3], texts[4], length);
    };
    EXPECT_EQ(copy(10), ResultBufferTooShort);
    EXPECT_THAT(Texts(texts, texts + 5), testing::Each("-"));
    EXPECT_EQ(copy(11), ResultOk);
    EXPECT_THAT(Texts(texts, texts + 5), ElementsAre("one", "", "ten bytes!", "four", "five"));
}

struct Popup : StringListPopup {
    void RefillLists() override {
        for (const std::string& label : source) labels.push_back(label);
        ThrowIfFailed(outcome);
        keys.push_back(key);
        notes.insert(notes.end(), {"note", ""});
    }

    Texts source = {"a", "b", ""};
    std::string key = "key";
    ResultCode outcome = ResultOk;
};

using ListPopup = LibraryTest;

TEST_F(ListPopup, AnswersFromListsOfUnequalLength) {
    Popup popup;
    EXPECT_EQ(popup.HintFlags(), 1U);
    EXPECT_EQ(popup.ChoiceCount(), 3U);
    EXPECT_THAT((Texts{Choice(popup, 0), Choice(popup, 1), Choice(popup, 2), Choice(popup, 3)}),
                ElementsAre("a;key;note;0", "b;b;null;0", ";;*O*O*B*;0", "*O*O*B*;*O*O*B*;*O*O*B*;0"));
}

TEST_F(ListPopup, KeepsALabelInPlaceUntilTheLabelsChange) {
    constexpr const char* kLabel = "long enough to have memory of its own";
    Popup popup;
    popup.source = {kLabel};
    host::ModuleRef<vt_ITqUIValueHints> hints;
    WrapUIValue(&popup, hints.Out(), false);
    const char* label = hints.Call(&vt_ITqUIValueHints::ChoiceLabel, 0);

    popup.key = "another key";
    EXPECT_STREQ(hints.Call(&vt_ITqUIValueHints::ChoiceKey, 0), "another key");
    EXPECT_EQ(popup.ChoiceLabel(0), label);

    popup.source = {"c"};
    popup.outcome = ResultOutOfMemory;
    EXPECT_EQ(hints.Call(&vt_ITqUIValueHints::ChoiceCount), 0U);
    EXPECT_STREQ(label, kLabel);

    popup.outcome = ResultOk;
    EXPECT_STREQ(hints.Call(&vt_ITqUIValueHints::ChoiceLabel, 0), "c");
    EXPECT_EQ(hints.Call(&vt_ITqUIValueHints::ChoiceCount), 1U);
}

}  // namespace
