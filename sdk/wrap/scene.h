/*
 * Gives access to a scene's graphs, cameras, items by type and channel writing. Single objects are
 * reached by index, after a count from the same class, or by name. Lookups that return a handle
 * drop the host's code, while those that fill a caller's handle return it and unbind that handle
 * on failure.
 */
#pragma once

#include "sdk/abi/scene.h"
#include "sdk/wrap/channels.h"
#include "sdk/wrap/handle.h"

using CTqLoc_ItemGraph = ClientHandle<vt_ITqItemGraph>;

class CTqUser_ItemGraph : public CTqLoc_ItemGraph {
public:
    using CTqLoc_ItemGraph::CTqLoc_ItemGraph;

    /// 0 when the host cannot say.
    std::uint32_t LinkCount(HostObject item) const {
        return Held().Get<std::uint32_t>(&vt_ITqItemGraph::LinkCount, item);
    }
    // `linked` may be the same handle that supplied `item`: the host call is over before the
    // handle is rebound, and the old reference is released only after the new object has been
    // queried. This lets one handle walk along a graph.
    ResultCode LinkAt(HostObject item, std::uint32_t index, CTqLocalizedObject& linked) const {
        return Held().TakeInto(linked, &vt_ITqItemGraph::LinkAt, item, index);
    }
};

using CTqLoc_Scene = ClientHandle<vt_ITqScene>;

class CTqUser_Scene : public CTqLoc_Scene {
public:
    using CTqLoc_Scene::CTqLoc_Scene;

    CTqUser_ChannelWrite ChannelAccess(const char* action, double time) const {
        return Held().Take<CTqUser_ChannelWrite>(&vt_ITqScene::ChannelAccess, action, time);
    }
    ResultCode ItemCountOfType(std::int32_t type, std::uint32_t* count) const {
        return Held().Call(&vt_ITqScene::ItemCountOfType, type, count);
    }
    ResultCode ItemOfTypeAt(std::int32_t type, std::uint32_t index, CTqLocalizedObject& item) const {
        return Held().TakeInto(item, &vt_ITqScene::ItemOfTypeAt, type, index);
    }
    CTqUser_ItemGraph FindGraph(const char* name) const {
        return Held().Take<CTqUser_ItemGraph>(&vt_ITqScene::FindGraph, name);
    }

    ResultCode ModifierNameCallA(const char* serverName) const {
        return Held().Call(&vt_ITqScene::ModifierNameCallA, serverName);
    }
    ResultCode ModifierNameCallB(const char* serverName) const {
        return Held().Call(&vt_ITqScene::ModifierNameCallB, serverName);
    }

    /// 0 when the host cannot say.
    std::int32_t CameraCount() const { return Held().Get<std::int32_t>(&vt_ITqScene::CameraCount); }
    ResultCode CameraAt(std::int32_t index, CTqLocalizedObject& camera) const {
        return Held().TakeInto(camera, &vt_ITqScene::CameraAt, index);
    }
    /// 0 when the host cannot say. The host consumes a reference to the evaluation, which is added here.
    std::int32_t RenderCameraIndex(const CTqLocalizedObject& evaluation) const {
        HostObject handedOver = nullptr;
        // The reference is added only when the scene is bound. On an unbound scene the `Get` below
        // never reaches the host, so nothing would consume the reference and it would leak. An
        // unbound evaluation leaves `handedOver` null, and the host is called with that.
        if (IsBound()) evaluation.ShareInterface(&handedOver);
        return Held().Get<std::int32_t>(&vt_ITqScene::RenderCameraIndex, handedOver);
    }
};
