#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sdk/servers/ui_value.h"

/// The bits of `HintFlags`.
constexpr std::uint32_t kHintHasChoices = 0x1;
constexpr std::uint32_t kHintSwitchAOn = 0x4;
constexpr std::uint32_t kHintHasList = 0x20;
constexpr std::uint32_t kHintSwitchBOff = 0x40;

/// One choice of a popup.
struct UIValueItem {
    std::string key;
    std::string label;
    std::string note;
    std::string extra{};
    std::int32_t number = 0;
};

/// The inside of `CTqUIValue`.
struct UIValueData {
    std::vector<UIValueItem> choices;
    std::string headerText;
    std::string hintText;
    std::optional<std::pair<std::int32_t, std::int32_t>> intPair;
    bool switchA = false;
    bool switchB = true;
    std::array<std::string, 5> commandTexts;
    std::vector<std::pair<std::string, std::string>> pairs;
    std::vector<std::string> listTexts;
};

/// A UI value that is filled by setters. Texts are copied in, and those handed out are valid until the next setter.
class CTqUIValue : public CTqDynamicUIValue {
public:
    /// Without a label, `key` is the label and the choice has no key.
    void AddChoice(const char* key, const char* label = nullptr, const char* note = nullptr);
    /// Both act on the choice added last, and throw `ResultFailed` when there is none.
    void SetChoiceNumber(std::int32_t number) { CurrentChoice().number = number; }
    void SetChoiceExtra(const char* text) { CurrentChoice().extra = text; }
    void ClearChoices() { data_.choices.clear(); }

    void SetIntPair(std::int32_t first, std::int32_t second) { data_.intPair.emplace(first, second); }
    void SetSwitchA(bool on) { data_.switchA = on; }
    void SetSwitchB(bool on) { data_.switchB = on; }
    void SetHeaderText(const char* text) { data_.headerText = text; }
    void SetHintText(const char* text) { data_.hintText = text; }
    void SetCommandTexts12(const char* text1, const char* text2);
    void SetCommandTexts34(const char* text3, const char* text4);
    void SetCommandText5(const char* text5) { data_.commandTexts[4] = text5; }
    void AddPair(const char* first, const char* second) { data_.pairs.emplace_back(first, second); }
    void AddListText(const char* text) { data_.listTexts.emplace_back(text); }

    // An empty text is answered with null, except in the pairs and the list. An index beyond its list is answered with
    // null, 0 or `ResultOutOfRange`.

    std::uint32_t HintFlags() override;
    std::uint32_t ChoiceCount() override;
    const char* ChoiceLabel(std::uint32_t index) override { return ChoiceText(index, &UIValueItem::label); }
    const char* ChoiceKey(std::uint32_t index) override { return ChoiceText(index, &UIValueItem::key); }
    const char* ChoiceNote(std::uint32_t index) override { return ChoiceText(index, &UIValueItem::note); }
    std::int32_t ChoiceNumber(std::uint32_t index) override;
    const char* HeaderText() override;
    ResultCode IntPair(std::int32_t* first, std::int32_t* second) override;
    ResultCode ChoiceExtraB(std::uint32_t index, const char** text) override;
    /// Copies all five texts or none.
    ResultCode CommandTexts(char* text1, char* text2, char* text3, char* text4, char* text5,
                            std::uint32_t length) override;
    std::uint32_t PairCount() override;
    ResultCode PairAt(std::uint32_t index, const char** first, const char** second) override;
    std::uint32_t ListCount() override;
    const char* ListAt(std::uint32_t index) override;
    const char* HintText() override;

private:
    UIValueItem& CurrentChoice();
    const char* ChoiceText(std::uint32_t index, std::string UIValueItem::*text) const;

    UIValueData data_;
};
