// Adds `ITqViewItem3D` to a package's instances: the item draws itself in the 3D view.
#pragma once

#include "sdk/math/vector.h"
#include "sdk/meta/node.h"
#include "sdk/wrap/channels.h"
#include "sdk/wrap/item.h"
#include "sdk/wrap/user_interface.h"

/// Each view-item object makes and owns one. The two extra passes are drawn only when the node enables them.
class CTqViewItem3D {
public:
    virtual void DrawStrokes(const CTqUser_Item& item, const CTqUser_ChannelRead& channels,
                             const CTqUser_StrokeDraw& strokes, std::int32_t value, const CTqVec3d& vector) = 0;
    virtual void DrawThirdPass(const CTqUser_Item& /*item*/, const CTqUser_ChannelRead& /*channels*/,
                               const CTqUser_StrokeDraw& /*strokes*/, std::int32_t /*value*/) {}
    virtual void DrawSecondPass(const CTqUser_Item& /*item*/, const CTqUser_ChannelRead& /*channels*/,
                                const CTqUser_StrokeDraw& /*strokes*/) {}
    virtual ~CTqViewItem3D() = default;
};

class CTqMeta_ViewItem3D_Core;

/// What a node shares with its factories and their objects, which read the flags at each call.
struct MetaViewItem3DData {
    CTqMeta_ViewItem3D_Core& core;
    bool spaceFlag = false;
    bool secondPass = false;
    bool thirdPass = false;
};

/// A child of a package node.
class CTqMeta_ViewItem3D_Core : public CTqMeta {
public:
    CTqMeta_ViewItem3D_Core();

    MetaObject MakeObject() override;
    virtual std::unique_ptr<CTqViewItem3D> NewUserObject() = 0;

    void SetSpaceFlag(bool set) { data_.spaceFlag = set; }
    void EnableSecondPass() { data_.secondPass = true; }
    void EnableThirdPass() { data_.thirdPass = true; }

private:
    MetaViewItem3DData data_{*this};
};
