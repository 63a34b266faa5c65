/*
 * Wraps a scene item: its type, its identifying text, its scene and the lookup of a channel by
 * name. On an unbound handle the type code is 0 and the returned scene is unbound.
 */
#pragma once

#include "sdk/abi/scene.h"
#include "sdk/wrap/handle.h"
#include "sdk/wrap/scene.h"

using CTqLoc_Item = ClientHandle<vt_ITqItem>;

class CTqUser_Item : public CTqLoc_Item {
public:
    using CTqLoc_Item::CTqLoc_Item;

    std::int32_t TypeCode() const { return Held().Ask(0, &vt_ITqItem::TypeCode); }
    // Compares with `ResultOk` instead of using `Succeeded`, so every other code, even a
    // successful one, means no.
    bool IsOfType(std::int32_t type) const { return Held().Call(&vt_ITqItem::IsOfType, type) == ResultOk; }
    /// Null when the host gives none.
    const char* IdentText() const { return Held().Get<const char*>(&vt_ITqItem::IdentText); }
    CTqUser_Scene OwningScene() const { return Held().Take<CTqUser_Scene>(&vt_ITqItem::OwningScene); }
    ResultCode FindChannel(const char* name, std::uint32_t* channel) const {
        return Held().Call(&vt_ITqItem::FindChannel, name, channel);
    }
};
