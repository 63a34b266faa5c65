#include "sdk/servers/ui_value.h"

#include <memory>

#include "sdk/base/text.h"
#include "sdk/impl/ui_value_hints.h"
#include "sdk/runtime/spawner.h"

namespace {

class CUIValueHintWrapper final : public CTqImpl_UIValueHints {
public:
    void Wrap(CTqDynamicUIValue* value, std::unique_ptr<CTqDynamicUIValue> ownership) {
        value_ = value;
        ownership_ = std::move(ownership);
    }

    std::uint32_t HintFlags() override { return value_->HintFlags(); }
    std::uint32_t ChoiceCount() override { return value_->ChoiceCount(); }
    const char* ChoiceLabel(std::uint32_t index) override {
        return IsChoice(index) ? value_->ChoiceLabel(index) : kNoChoice;
    }
    const char* ChoiceKey(std::uint32_t index) override {
        return IsChoice(index) ? value_->ChoiceKey(index) : kNoChoice;
    }
    const char* ChoiceNote(std::uint32_t index) override {
        return IsChoice(index) ? value_->ChoiceNote(index) : kNoChoice;
    }
    ResultCode IntPair(std::int32_t* first, std::int32_t* second) override { return value_->IntPair(first, second); }

    ResultCode ChoiceExtraA(std::uint32_t index, void* extra) override {
        return IsChoice(index) ? value_->ChoiceExtraA(index, extra) : ResultOutOfRange;
    }

    ResultCode ChoiceExtraB(std::uint32_t index, const char** text) override {
        return IsChoice(index) ? value_->ChoiceExtraB(index, text) : ResultOutOfRange;
    }

    ResultCode ChoiceNumber(std::uint32_t index, std::int32_t* number) override {
        if (!IsChoice(index)) return ResultOutOfRange;
        *number = value_->ChoiceNumber(index);
        return ResultOk;
    }

    ResultCode HeaderText(const char** text) override {
        *text = value_->HeaderText();
        return ResultOk;
    }

    ResultCode ApproveItem(HostObject item) override {
        CTqUser_Item handle(item);
        return YesOrNo(value_->ApproveItem(handle));
    }

    ResultCode CommandTexts(char* text1, char* text2, char* text3, char* text4, char* text5,
                            std::uint32_t length) override {
        return value_->CommandTexts(text1, text2, text3, text4, text5, length);
    }

    ResultCode PairCount(std::uint32_t* count) override {
        *count = value_->PairCount();
        return ResultOk;
    }

    ResultCode PairAt(std::uint32_t index, const char** first, const char** second) override {
        return index < value_->PairCount() ? value_->PairAt(index, first, second) : ResultOutOfRange;
    }

    ResultCode ListCount(std::uint32_t* count) override {
        *count = value_->ListCount();
        return *count == 0 ? ResultNotImplemented : ResultOk;
    }

    ResultCode ListAt(std::uint32_t index, const char** text) override {
        if (index >= value_->ListCount()) return ResultOutOfRange;
        *text = value_->ListAt(index);
        return *text ? ResultOk : ResultFailed;
    }

    ResultCode HintText(char* buffer, std::uint32_t length) override {
        const char* text = value_->HintText();
        return text ? CopyTextOut(text, buffer, length) : ResultNotImplemented;
    }

    ResultCode CorrectInputText(const char* input, char* buffer, std::uint32_t length) override {
        return value_->CorrectInputText(input, buffer, length);
    }

private:
    static constexpr const char* kNoChoice = "**OOB**";

    bool IsChoice(std::uint32_t index) const { return index < value_->ChoiceCount(); }

    CTqDynamicUIValue* value_ = nullptr;
    std::unique_ptr<CTqDynamicUIValue> ownership_;
};

constexpr Spawner<CUIValueHintWrapper, CTqUIValueHintsThunks> kWrappers("dyna.uihints");

}  // namespace

void WrapUIValue(CTqDynamicUIValue* value, HostObject* valueHints, bool owned) {
    std::unique_ptr<CTqDynamicUIValue> ownership(owned ? value : nullptr);
    const auto [entry, wrapper] = kWrappers.Spawn();
    wrapper.Wrap(value, std::move(ownership));
    *valueHints = entry;
}
