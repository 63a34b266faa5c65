#pragma once

#include <optional>
#include <vector>

#include "sdk/wrap/evaluation.h"
#include "sdk/wrap/item.h"

/// The cameras of a scene, for a modifier that depends on them.
class RenderCameraList {
public:
    /// Set and kept alive by the list's owner. An object that is no scene has no cameras.
    HostObject scene = nullptr;

    /// Leaves out a camera that cannot be had. A scene that counts none may still yield its one default camera.
    void Collect();
    /// Whether the scene's cameras are the very ones collected, in that order.
    bool IsUnchanged() const;

    std::int32_t Count() const { return static_cast<std::int32_t>(cameras_.size()); }
    /// Valid until the next `Collect`. Throws `ResultOutOfRange`.
    const CTqUser_Item* EntryAt(std::int32_t index) const;

    /// Requests the scene's "cameraIndex" channel and returns its attribute index. Throws `ResultNotFound` when the
    /// scene has no such channel, and the host's code when the request fails.
    std::uint32_t AddCameraIndexInput(const CTqUser_Evaluation& evaluation);
    /// 0 when the channel was not requested or cannot be read.
    std::int32_t ReadCameraIndex(const CTqUser_Attributes& attributes) const;

    /// When no camera can be had, `out` keeps what it held.
    void RenderCamera(const CTqUser_Evaluation& evaluation, CTqUser_Item& out) const;

private:
    std::optional<std::uint32_t> cameraIndexAttribute_;
    std::vector<CTqUser_Item> cameras_;
};
