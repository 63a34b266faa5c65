#include "sdk/attributes/rich_ui_value.h"

#include <algorithm>

#include "sdk/base/text.h"

void CTqUIValue::AddChoice(const char* key, const char* label, const char* note) {
    data_.choices.push_back({.key = label ? key : "", .label = label ? label : key, .note = TextOrEmpty(note)});
}

void CTqUIValue::SetCommandTexts12(const char* text1, const char* text2) {
    data_.commandTexts[0] = text1;
    data_.commandTexts[1] = text2;
}

void CTqUIValue::SetCommandTexts34(const char* text3, const char* text4) {
    data_.commandTexts[2] = text3;
    data_.commandTexts[3] = text4;
}

std::uint32_t CTqUIValue::HintFlags() {
    return (data_.choices.empty() ? 0 : kHintHasChoices) | (data_.switchA ? kHintSwitchAOn : 0) |
           (data_.listTexts.empty() ? 0 : kHintHasList) | (data_.switchB ? 0 : kHintSwitchBOff);
}

std::uint32_t CTqUIValue::ChoiceCount() { return static_cast<std::uint32_t>(data_.choices.size()); }

std::int32_t CTqUIValue::ChoiceNumber(std::uint32_t index) {
    return index < data_.choices.size() ? data_.choices[index].number : 0;
}

const char* CTqUIValue::HeaderText() { return TextOrNull(data_.headerText); }

ResultCode CTqUIValue::IntPair(std::int32_t* first, std::int32_t* second) {
    if (!data_.intPair) return ResultNotImplemented;
    *first = data_.intPair->first;
    *second = data_.intPair->second;
    return ResultOk;
}

ResultCode CTqUIValue::ChoiceExtraB(std::uint32_t index, const char** text) {
    if (index >= data_.choices.size()) return ResultOutOfRange;
    const std::string& extra = data_.choices[index].extra;
    if (extra.empty()) return ResultNotImplemented;
    *text = extra.c_str();
    return ResultOk;
}

ResultCode CTqUIValue::CommandTexts(char* text1, char* text2, char* text3, char* text4, char* text5,
                                    std::uint32_t length) {
    const auto fits = [length](const std::string& text) { return text.size() < length; };
    if (!std::ranges::all_of(data_.commandTexts, fits)) return ResultBufferTooShort;
    const std::array buffers = {text1, text2, text3, text4, text5};
    for (std::size_t i = 0; i < buffers.size(); ++i) CopyTextOut(data_.commandTexts[i], buffers[i], length);
    return ResultOk;
}

std::uint32_t CTqUIValue::PairCount() { return static_cast<std::uint32_t>(data_.pairs.size()); }

ResultCode CTqUIValue::PairAt(std::uint32_t index, const char** first, const char** second) {
    if (index >= data_.pairs.size()) return ResultOutOfRange;
    *first = data_.pairs[index].first.c_str();
    *second = data_.pairs[index].second.c_str();
    return ResultOk;
}

std::uint32_t CTqUIValue::ListCount() { return static_cast<std::uint32_t>(data_.listTexts.size()); }

const char* CTqUIValue::ListAt(std::uint32_t index) {
    return index < data_.listTexts.size() ? data_.listTexts[index].c_str() : nullptr;
}

const char* CTqUIValue::HintText() { return TextOrNull(data_.hintText); }

UIValueItem& CTqUIValue::CurrentChoice() {
    ThrowUnless(!data_.choices.empty(), ResultFailed);
    return data_.choices.back();
}

const char* CTqUIValue::ChoiceText(std::uint32_t index, std::string UIValueItem::*text) const {
    return index < data_.choices.size() ? TextOrNull(data_.choices[index].*text) : nullptr;
}
