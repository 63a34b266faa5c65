// The services that packages and modifiers use. A service is borrowed from the module's cache, so these are views
// and not handles: see `FindService`.
#pragma once

#include "sdk/abi/services.h"
#include "sdk/wrap/particles.h"
#include "sdk/wrap/value.h"

class SceneService : public InterfaceView<vt_ITqSceneService> {
public:
    using InterfaceView::InterfaceView;

    /// 0 when the host knows no such item type.
    std::int32_t TypeCodeByName(const char* name) const {
        return Get<std::int32_t>(&vt_ITqSceneService::TypeCodeByName, name);
    }
    /// Null when the item type has no such tag.
    const char* TypeTagValue(std::int32_t type, const char* key, std::uint32_t flags) const {
        return Get<const char*>(&vt_ITqSceneService::TypeTagValue, type, key, flags);
    }
};

class ValueService : public InterfaceView<vt_ITqValueService> {
public:
    using InterfaceView::InterfaceView;

    ResultCode MakeValue(const char* type, HostObject* value) const {
        return Call(&vt_ITqValueService::MakeValue, type, value);
    }
    /// 0 without the service.
    double FramesToSeconds(double frames) const { return Ask(0.0, &vt_ITqValueService::FramesToSeconds, frames); }
    /// Unbound when the host cannot convert between the two types.
    CTqUser_ValueConversion ConversionFor(const char* fromType, const char* toType) const {
        return Take<CTqUser_ValueConversion>(&vt_ITqValueService::ConversionFor, fromType, toType);
    }
    /// The slot of the service's own method for this is not known, and a guess could crash the host. A new value of
    /// the type reports the same code.
    ResultCode TypeCodeOfName(const char* type, std::int32_t* code) const {
        CTqUser_Value value;
        const ResultCode result = TakeInto(value, &vt_ITqValueService::MakeValue, type);
        if (Succeeded(result)) *code = value.ValueTypeCode();
        return result;
    }
};

/// Makes a new value of the named type. When the host makes none, `value` keeps what it held.
inline bool MakeValueInto(const ValueService& service, CTqLocalizedObject& value, const char* type) {
    HostObject made = nullptr;
    return Succeeded(service.MakeValue(type, &made)) && value.AdoptByQuery(made);
}

class TableauService : public InterfaceView<vt_ITqTableauService> {
public:
    using InterfaceView::InterfaceView;

    CTqUser_TableauVertex MakeVertexLayout() const {
        return Take<CTqUser_TableauVertex>(&vt_ITqTableauService::MakeVertexLayout);
    }
};

/// Without the service the two reads give their fallback.
class ChannelBindingService : public InterfaceView<vt_ITqChannelBindingService> {
public:
    using InterfaceView::InterfaceView;

    ResultCode BindChannel(void* context, HostObject item, std::int32_t channel, std::int32_t* indices,
                           std::uint32_t flags) const {
        return Call(&vt_ITqChannelBindingService::BindChannel, context, item, channel, indices, flags);
    }
    double ReadFloatAt(void* context, void* secondContext, std::int32_t channel, double fallback) const {
        return Ask(fallback, &vt_ITqChannelBindingService::ReadFloatAt, context, secondContext, channel, fallback);
    }
    std::int32_t ReadIntAt(void* context, void* secondContext, std::int32_t channel, std::int32_t fallback) const {
        return Ask(fallback, &vt_ITqChannelBindingService::ReadIntAt, context, secondContext, channel, fallback);
    }
};
