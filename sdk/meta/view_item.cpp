#include "sdk/meta/view_item.h"

#include "sdk/impl/view_item.h"
#include "sdk/meta/package_part.h"

namespace {

class meta_ViewItem3D final : public CTqImpl_ViewItem3D, public PackagePart<MetaViewItem3DData, CTqViewItem3D> {
public:
    ResultCode DrawStrokes(HostObject channelRead, HostObject strokeDraw, std::int32_t value,
                           const double* vector) override {
        User().DrawStrokes(Item(), CTqUser_ChannelRead(channelRead), CTqUser_StrokeDraw(strokeDraw), value,
                           CTqVec3d(vector[0], vector[1], vector[2]));
        return ResultOk;
    }

    ResultCode DrawSecondPass(HostObject channelRead, HostObject strokeDraw) override {
        if (!Data().secondPass) return ResultNotImplemented;
        User().DrawSecondPass(Item(), CTqUser_ChannelRead(channelRead), CTqUser_StrokeDraw(strokeDraw));
        return ResultOk;
    }

    ResultCode SpaceFlag() override { return YesOrNo(Data().spaceFlag); }

    ResultCode DrawThirdPass(HostObject channelRead, HostObject strokeDraw, std::int32_t value,
                             HostWord /*fourth*/) override {
        if (!Data().thirdPass) return ResultNotImplemented;
        User().DrawThirdPass(Item(), CTqUser_ChannelRead(channelRead), CTqUser_StrokeDraw(strokeDraw), value);
        return ResultOk;
    }
};

using meta_ViewItem3DPolymorph = PackagePartPolymorph<meta_ViewItem3D, CTqViewItem3DThunks>;

}  // namespace

CTqMeta_ViewItem3D_Core::CTqMeta_ViewItem3D_Core() : CTqMeta(kInterfaceNode, "", &vt_ITqPackageInstance::kGuid) {}

MetaObject CTqMeta_ViewItem3D_Core::MakeObject() { return std::make_unique<meta_ViewItem3DPolymorph>(data_); }
