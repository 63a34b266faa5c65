#pragma once

#include "sdk/abi/user_interface.h"
#include "sdk/impl/entry.h"

class CTqImpl_ChannelUI {
public:
    virtual ~CTqImpl_ChannelUI() = default;
    virtual ResultCode QueryEnabledForChannel(const char* /*channel*/, HostObject /*message*/, HostObject /*item*/,
                                              HostObject /*channelRead*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode CountChannelDependencies(const char* /*channel*/, std::int32_t* /*count*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode GetChannelDependency(const char* /*channel*/, std::uint32_t /*index*/,
                                            std::int32_t* /*itemType*/, const char** /*dependency*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode GetChannelDependencyNamed(const char* /*channel*/, std::uint32_t /*index*/,
                                                 const char** /*itemType*/, const char** /*dependency*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode QueryEnabledForItem(HostObject /*message*/, HostObject /*item*/) { return ResultNotImplemented; }
    virtual ResultCode QueryItemData(HostObject /*item*/, void** /*data*/) { return ResultNotImplemented; }
    virtual ResultCode ApplyChannelHints(const char* /*channel*/, HostObject /*hints*/) { return ResultNotImplemented; }
    virtual ResultCode MakeChannelValueObject(const char* /*channel*/, HostObject* /*valueHints*/) {
        return ResultNotImplemented;
    }
    virtual ResultCode OptionalEntry9(ForwardedArguments) { return ResultNotImplemented; }
};

template <class T>
struct CTqChannelUIThunks {
    static constexpr auto QueryEnabledForChannel = Entry<T, &CTqImpl_ChannelUI::QueryEnabledForChannel>::Catching;
    static constexpr auto CountChannelDependencies = Entry<T, &CTqImpl_ChannelUI::CountChannelDependencies>::Catching;
    static constexpr auto GetChannelDependency = Entry<T, &CTqImpl_ChannelUI::GetChannelDependency>::Catching;
    static constexpr auto GetChannelDependencyNamed = Entry<T, &CTqImpl_ChannelUI::GetChannelDependencyNamed>::Catching;
    static constexpr auto QueryEnabledForItem = Entry<T, &CTqImpl_ChannelUI::QueryEnabledForItem>::Catching;
    static constexpr auto QueryItemData = Entry<T, &CTqImpl_ChannelUI::QueryItemData>::Catching;
    static constexpr auto ApplyChannelHints = Entry<T, &CTqImpl_ChannelUI::ApplyChannelHints>::Catching;
    static constexpr auto MakeChannelValueObject = Entry<T, &CTqImpl_ChannelUI::MakeChannelValueObject>::Catching;
    static constexpr auto OptionalEntry9 = Entry<T, &CTqImpl_ChannelUI::OptionalEntry9>::Catching;

    static constexpr vt_ITqChannelUI Table(BaseSlots base) {
        return {base,
                QueryEnabledForChannel,
                CountChannelDependencies,
                GetChannelDependency,
                GetChannelDependencyNamed,
                QueryEnabledForItem,
                QueryItemData,
                ApplyChannelHints,
                MakeChannelValueObject,
                OptionalEntry9};
    }
};
