#pragma once

#include "sdk/base/object.h"
#include "sdk/wrap/item.h"

/// Tells the host how to show and edit a value: popup choices, hints, the correction of typed text. It reaches the
/// host through `WrapUIValue`, whose wrapper checks every index against the counts given here. A text that is returned
/// stays the value's own.
class CTqDynamicUIValue : public CTqObject {
public:
    virtual std::uint32_t HintFlags() = 0;

    virtual std::uint32_t ChoiceCount() { return 0; }
    virtual const char* ChoiceLabel(std::uint32_t /*index*/) { return nullptr; }
    virtual const char* ChoiceKey(std::uint32_t /*index*/) { return nullptr; }
    virtual const char* ChoiceNote(std::uint32_t /*index*/) { return nullptr; }
    virtual std::int32_t ChoiceNumber(std::uint32_t /*index*/) { return 0; }
    virtual const char* HeaderText() { return nullptr; }
    virtual ResultCode IntPair(std::int32_t* /*first*/, std::int32_t* /*second*/) { return ResultNotImplemented; }
    virtual ResultCode ChoiceExtraA(std::uint32_t /*index*/, void* /*value*/) { return ResultNotImplemented; }
    virtual ResultCode ChoiceExtraB(std::uint32_t /*index*/, const char** /*text*/) { return ResultNotImplemented; }
    virtual bool ApproveItem(CTqUser_Item& /*item*/) { return true; }
    virtual ResultCode CommandTexts(char* /*text1*/, char* /*text2*/, char* /*text3*/, char* /*text4*/, char* /*text5*/,
                                    std::uint32_t /*length*/) {
        return ResultNotImplemented;
    }

    virtual std::uint32_t PairCount() { return 0; }
    virtual ResultCode PairAt(std::uint32_t /*index*/, const char** /*first*/, const char** /*second*/) {
        return ResultNotImplemented;
    }

    virtual std::uint32_t ListCount() { return 0; }
    virtual const char* ListAt(std::uint32_t /*index*/) { return nullptr; }

    virtual const char* HintText() { return nullptr; }
    virtual ResultCode CorrectInputText(const char* /*input*/, char* /*buffer*/, std::uint32_t /*length*/) {
        return ResultNotImplemented;
    }
};

/// Hands the value to the host as an `ITqUIValueHints`, or throws. An `owned` value is the wrapper's from the moment of
/// the call, also when that fails; any other must live as long as the host may use it.
void WrapUIValue(CTqDynamicUIValue* value, HostObject* valueHints, bool owned);
