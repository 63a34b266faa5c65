#include "sdk/meta/render_cameras.h"

namespace {

constexpr std::int32_t kDefaultCamera = -1;
/// The host's code for the item type that carries the "cameraIndex" channel.
constexpr std::int32_t kCameraIndexItemType = 9;

/// Unbound when the camera cannot be had.
CTqUser_Item CameraOf(const CTqUser_Scene& scene, std::int32_t index) {
    CTqUser_Item camera;
    scene.CameraAt(index, camera);
    return camera;
}

/// The indices under which a scene offers its cameras.
struct CameraIndices {
    std::int32_t first;
    std::int32_t count;
};

CameraIndices IndicesOf(const CTqUser_Scene& scene) {
    const std::int32_t count = scene.CameraCount();
    return count != 0 ? CameraIndices{0, count} : CameraIndices{kDefaultCamera, 1};
}

}  // namespace

void RenderCameraList::Collect() {
    cameras_.clear();
    const CTqUser_Scene handle(scene);
    const auto [first, count] = IndicesOf(handle);
    for (std::int32_t i = 0; i < count; ++i) {
        if (CTqUser_Item camera = CameraOf(handle, first + i); camera.IsBound()) cameras_.push_back(std::move(camera));
    }
}

bool RenderCameraList::IsUnchanged() const {
    const CTqUser_Scene handle(scene);
    const auto [first, count] = IndicesOf(handle);
    if (count != Count()) return false;
    for (std::int32_t i = 0; i < count; ++i) {
        if (CameraOf(handle, first + i).RawInterface() != EntryAt(i)->RawInterface()) return false;
    }
    return true;
}

const CTqUser_Item* RenderCameraList::EntryAt(std::int32_t index) const {
    ThrowUnless(index >= 0 && index < Count(), ResultOutOfRange);
    return &cameras_[static_cast<std::size_t>(index)];
}

std::uint32_t RenderCameraList::AddCameraIndexInput(const CTqUser_Evaluation& evaluation) {
    CTqUser_Item item;
    std::uint32_t channel = 0;
    ThrowCodeIfFailed(CTqUser_Scene(scene).ItemOfTypeAt(kCameraIndexItemType, 0, item), ResultNotFound);
    ThrowCodeIfFailed(item.FindChannel("cameraIndex", &channel), ResultNotFound);

    std::uint32_t attribute = 0;
    ThrowIfFailed(evaluation.RequestChannelAt(item.RawInterface(), channel, kRequestRead, &attribute));
    cameraIndexAttribute_ = attribute;
    return attribute;
}

std::int32_t RenderCameraList::ReadCameraIndex(const CTqUser_Attributes& attributes) const {
    return cameraIndexAttribute_ ? attributes.IntOrZero(*cameraIndexAttribute_) : 0;
}

void RenderCameraList::RenderCamera(const CTqUser_Evaluation& evaluation, CTqUser_Item& out) const {
    const CTqUser_Scene handle(scene);
    CTqUser_Item camera = CameraOf(handle, handle.RenderCameraIndex(evaluation));
    if (camera.IsBound()) out = std::move(camera);
}
