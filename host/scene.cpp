/*
 * Holds the items, cameras and item types that a module sees as a scene. `SceneService` gives each
 * type name a number, an `Item` fixes its number when it is made, and the scene's queries filter
 * its items by that number. Links between items are stored in the items themselves; a graph object
 * merely picks them by name. Methods served to modules report through result codes, while misuse
 * that a module cannot sensibly recover from stops the run.
 */
#include "host/scene.h"

#include <algorithm>
#include <stdexcept>

#include "host/evaluation.h"
#include "host/module_ref.h"
#include "host/table.h"
#include "sdk/abi/evaluation.h"
#include "sdk/abi/scene.h"
#include "sdk/abi/services.h"

namespace host {
namespace {

// A graph is no more than a name. The links are looked up in the item at each call, so links that
// are added after the graph was handed out are seen too.
class ItemGraph : public Object {
public:
    ItemGraph(Monitor& monitor, std::string name) : Object(monitor), name_(std::move(name)) {
        static const auto table = MakeTable<vt_ITqItemGraph>([](auto& t) {
            HOST_SERVE(t, ItemGraph, LinkCount);
            HOST_SERVE(t, ItemGraph, LinkAt);
        });
        Offer(table);
    }

    ResultCode LinkCount(HostObject item, std::uint32_t* count) {
        const auto& links = From<Item>(item)->links;
        *count = links.contains(name_) ? static_cast<std::uint32_t>(links.at(name_).size()) : 0;
        return ResultOk;
    }

    ResultCode LinkAt(HostObject item, std::uint32_t index, HostObject* linked) {
        // `at` throws for an item without links in this graph or for an index beyond them, and as
        // `Served::Call` is `noexcept`, that ends the run. A module has to stay below `LinkCount`.
        return HandOut(From<Item>(item)->links.at(name_).at(index), linked);
    }

private:
    std::string name_;
};

}  // namespace

SceneService::SceneService(Monitor& monitor) : Object(monitor) {
    static const auto table = MakeTable<vt_ITqSceneService>([](auto& t) {
        HOST_SERVE(t, SceneService, TypeCodeByName);
        HOST_SERVE(t, SceneService, TypeTagValue);
    });
    Offer(table);
}

std::int32_t SceneService::CodeOf(const std::string& type) {
    // New codes count on from the number of known types: there are two at first, so the first new
    // type gets 101 + 2 = 103. "render" takes up a place in the count as well, which leaves a gap
    // but no duplicate.
    const std::int32_t code = type == "render" ? kRender : kLocator + static_cast<std::int32_t>(codes_.size());
    // `try_emplace` keeps the code of a known type, and the one computed above is then dropped.
    return codes_.try_emplace(type, code).first->second;
}

bool SceneService::IsKindOf(std::int32_t type, std::int32_t ancestor) {
    return type == ancestor || (type == kCurves && ancestor == kLocator);
}

ResultCode SceneService::TypeCodeByName(const char* name, std::int32_t* type) {
    // Unlike `CodeOf`, this adds nothing. Even "render" is not found until `CodeOf` has been asked
    // for it.
    const auto found = codes_.find(name);
    if (found == codes_.end()) return ResultNotFound;
    *type = found->second;
    return ResultOk;
}

ResultCode SceneService::TypeTagValue(std::int32_t type, const char* key, std::uint32_t flags, const char** value) {
    if (flags != kTagLookupFlags) {
        Watcher().Complain("an item type's tag was asked for with flags other than 1");
        return ResultInvalidArgument;
    }
    if (type != kCurves || key != std::string_view("curveGroup.channel")) return ResultNotFound;
    *value = "curves";
    return ResultOk;
}

// `typeCode_` is computed from the member `type`, as the parameter has been moved from by then.
// That relies on `type` being declared before `typeCode_`.
Item::Item(Monitor& monitor, Scene& scene, std::string itemType, std::string itemIdent)
    : Object(monitor),
      type(std::move(itemType)),
      ident(std::move(itemIdent)),
      scene_(scene),
      typeCode_(scene.types.CodeOf(type)) {
    static const auto table = MakeTable<vt_ITqItem>([](auto& t) {
        HOST_SERVE(t, Item, TypeCode);
        HOST_SERVE(t, Item, IsOfType);
        HOST_SERVE(t, Item, IdentText);
        HOST_SERVE(t, Item, OwningScene);
        HOST_SERVE(t, Item, FindChannel);
    });
    Offer(table);
    // The test is for the kind, not the name, so "curves" items get the matrix as well. For both
    // it is the first channel.
    if (IsOfType(scene.types.CodeOf("locator")) == ResultOk)
        AddChannel("worldMatrix", MakeValueOfType(monitor, "matrix4"));
}

Channel& Item::ChannelOf(HostObject item, std::uint32_t index) {
    auto* owner = From<Item>(item);
    if (!owner || index >= owner->channels.size()) Stop("a module named a channel that does not exist");
    return owner->channels[index];
}

Channel& Item::operator[](const std::string& name) {
    std::uint32_t index = 0;
    // Called directly and not through the table, so the monitor neither records this lookup nor
    // makes it fail.
    if (Failed(FindChannel(name.c_str(), &index))) throw std::out_of_range(ident + " has no channel " + name);
    return channels[index];
}

ResultCode Item::IsOfType(std::int32_t code) { return YesOrNo(SceneService::IsKindOf(typeCode_, code)); }

ResultCode Item::IdentText(const char** text) {
    *text = ident.c_str();
    return ResultOk;
}

ResultCode Item::OwningScene(HostObject* scene) { return HandOut(&scene_, scene); }

ResultCode Item::FindChannel(const char* name, std::uint32_t* channel) {
    // When two channels share a name, the first one is found.
    const auto found = std::ranges::find(channels, name, &Channel::name);
    if (found == channels.end()) return ResultNotFound;
    *channel = static_cast<std::uint32_t>(found - channels.begin());
    return ResultOk;
}

// The scene keeps a reference to `itemTypes`, which must outlive it. Items ask it for their codes
// while they are being made.
Scene::Scene(Monitor& monitor, SceneService& itemTypes) : Object(monitor), types(itemTypes) {
    static const auto table = MakeTable<vt_ITqScene>([](auto& t) {
        HOST_SERVE(t, Scene, ChannelAccess);
        HOST_SERVE(t, Scene, ItemCountOfType);
        HOST_SERVE(t, Scene, ItemOfTypeAt);
        HOST_SERVE(t, Scene, FindGraph);
        HOST_SERVE(t, Scene, ModifierNameCallA);
        HOST_SERVE(t, Scene, ModifierNameCallB);
        HOST_SERVE(t, Scene, CameraCount);
        HOST_SERVE(t, Scene, CameraAt);
        // The reference to the evaluation is consumed even by a call that is made to fail.
        t.RenderCameraIndex = [](HostObject self, HostObject evaluation, std::int32_t* index) {
            // Lives until the lambda returns, so the evaluation is still held while `Served` uses
            // it.
            const ModuleRef<vt_ITqEvaluation> consumed(evaluation);
            return Served<"RenderCameraIndex", &Scene::RenderCameraIndex>::Call(self, evaluation, index);
        };
    });
    Offer(table);
}

// The type -1 stands for all items. The result is in the order in which items were added, and
// `ItemOfTypeAt` counts in it, so a module's index keeps its meaning as long as no items come or
// go.
std::vector<Item*> Scene::ItemsOfType(std::int32_t type) const {
    std::vector<Item*> found;
    for (const auto& item : items) {
        if (type == -1 || item->IsOfType(type) == ResultOk) found.push_back(item.get());
    }
    return found;
}

ResultCode Scene::ChannelAccess(const char* action, double time, HostObject* channels) {
    if (action != std::string_view("setup")) return ResultNotFound;
    // The qualifier is needed because inside `Scene` the plain name means this method, not the
    // class.
    return HandOut(Watcher().Make<host::ChannelAccess>(time), channels);
}

ResultCode Scene::ItemCountOfType(std::int32_t type, std::uint32_t* count) {
    *count = static_cast<std::uint32_t>(ItemsOfType(type).size());
    return ResultOk;
}

ResultCode Scene::ItemOfTypeAt(std::int32_t type, std::uint32_t index, HostObject* item) {
    const std::vector<Item*> found = ItemsOfType(type);
    return index < found.size() ? HandOut(found[index], item) : ResultOutOfRange;
}

ResultCode Scene::FindGraph(const char* name, HostObject* graph) {
    // Any name gives a graph. If no item has links under it, `LinkCount` is 0 for each of them.
    return HandOut(Watcher().Make<ItemGraph>(name), graph);
}

ResultCode Scene::CameraCount(std::int32_t* count) {
    *count = static_cast<std::int32_t>(cameras.size());
    return ResultOk;
}

ResultCode Scene::CameraAt(std::int32_t index, HostObject* camera) {
    if (index == -1) return HandOut(defaultCamera, camera);
    // A negative index other than -1 becomes a huge unsigned number, so the check against the size
    // refuses it too.
    const auto position = static_cast<std::size_t>(index);
    return position < cameras.size() ? HandOut(cameras[position], camera) : ResultOutOfRange;
}

ResultCode Scene::RenderCameraIndex(HostObject evaluation, std::int32_t* index) {
    // The evaluation has to be one of the host's, but the answer does not depend on it.
    if (!From<Evaluation>(evaluation)) return ResultInvalidArgument;
    *index = renderCameraIndex;
    return ResultOk;
}

}  // namespace host
