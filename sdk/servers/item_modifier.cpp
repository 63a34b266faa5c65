#include "sdk/servers/item_modifier.h"

#include "sdk/base/text.h"
#include "sdk/runtime/services.h"
#include "sdk/runtime/spawner.h"
#include "sdk/wrap/scene_services.h"

namespace {

constexpr Spawner<CTqItemModifierNode, CTqModifierThunks> kNodes("CTqItemModifierServer");

}  // namespace

ResultCode CTqItemModifierNode::Compute() {
    if (!element_) return ResultFailed;
    if (triesCache_) {
        if (CTqObject* kept = evaluation_.FetchCache())
            return element_->ComputeWithCache(evaluation_, attributes_, *kept, true);
        if (std::unique_ptr<CTqObject> made = element_->CreateCache()) {
            // A cache that the host does not take serves this one computation.
            CTqObject& cache = Succeeded(evaluation_.StoreCache(made.get())) ? *made.release() : *made;
            return element_->ComputeWithCache(evaluation_, attributes_, cache, false);
        }
        triesCache_ = false;
    }
    element_->Compute(evaluation_, attributes_);
    return ResultOk;
}

ResultCode CTqItemModifierNode::CheckStillValid(HostObject item) {
    return YesOrNo(element_ && element_->IsStillValid(item));
}

ResultCode CTqItemModifierNode::CheckCacheFor(HostObject item, std::int32_t index, std::int32_t second) {
    if (!element_) return ResultNotImplemented;
    CTqObject* cache = evaluation_.FetchCache();
    CTqUser_Item handle(item);
    return element_->CacheValidFor(cache, handle, index, second) ? ResultOk : ResultNotImplemented;
}

void CTqItemModifierNode::ReleaseCache(void* cache) { delete static_cast<CTqObject*>(cache); }

ResultCode CTqItemModifierServer::ScanScene(HostObject scene) {
    CTqUser_Scene handle(scene);
    targets_.clear();
    ThrowUnless(handle.IsBound(), ResultFailed);
    GatherItems(handle);
    cursor_ = 0;
    return ResultOk;
}

void CTqItemModifierServer::GatherItems(CTqUser_Scene& scene) {
    if (const char* name = TargetItemType(); itemType_ == 0 && name)
        itemType_ = FindService<SceneService>().TypeCodeByName(name);

    std::uint32_t count = 0;
    ThrowIfFailed(scene.ItemCountOfType(itemType_, &count));
    for (std::uint32_t i = 0; i < count; ++i) {
        CTqUser_Item item;
        ThrowCodeIfFailed(scene.ItemOfTypeAt(itemType_, i, item), ResultFailed);
        if (AcceptItem(item)) AppendItem(std::move(item), 0);
    }
}

void CTqItemModifierServer::AppendItem(CTqUser_Item item, std::int32_t index) {
    ThrowUnless(item.IsBound(), ResultFailed);
    targets_.push_back({std::move(item), index});
}

HostObject CTqItemModifierServer::FetchTargetItem(std::int32_t* index) {
    if (cursor_ >= targets_.size()) return nullptr;
    const Target& target = targets_[cursor_++];
    *index = target.index;
    return target.item.RawInterface();
}

ResultCode CTqItemModifierServer::CreateModifierNode(HostObject item, std::int32_t /*index*/, HostObject evaluation,
                                                     HostObject* node) {
    // From here on the node is the host's to release, even if its set-up fails.
    const auto [entry, made] = kNodes.Spawn();
    *node = entry;

    ThrowUnless(made.evaluation_.BindByQuery(evaluation) && made.attributes_.BindByQuery(evaluation), ResultFailed);
    made.triesCache_ = true;
    made.element_ = CreateElement(made.evaluation_, item);
    return made.element_ ? ResultOk : ResultFailed;
}

std::uint32_t CTqItemModifierServer::CountTags() {
    if (tags_.empty()) {
        const char* itemType = TargetItemType();
        const char* typeList = TargetTypeList();
        if (!typeList) typeList = TextOrEmpty(itemType);

        std::vector<Tag> tags{{"modifier.typeList", typeList}};
        if (itemType) tags.push_back({"modifier.required", itemType});
        if (const char* graphs = LinkGraphNames()) tags.push_back({"modifier.graphList", graphs});
        tags_ = std::move(tags);
    }
    return static_cast<std::uint32_t>(tags_.size());
}

ResultCode CTqItemModifierServer::GetTag(std::uint32_t index, TagRecord* tag) {
    ThrowUnless(index < tags_.size(), ResultOutOfRange);
    tag->key = tags_[index].key;
    tag->value = tags_[index].value.c_str();
    return ResultOk;
}
