/*
 * Walks the items of a scene, hands the host one target at a time, and makes a modifier object for
 * a target on request. `ScanScene` starts the walk by fixing the item type and the count, and
 * `FetchTargetItem` moves the cursor on until it returns null, which also ends the walk. Either
 * each item is itself a target, or the selector is offered the item and may add several targets or
 * none. Those wait in a list that is used up before the next item is looked at.
 */
#include "sdk/meta/modifier_server.h"

#include "sdk/runtime/services.h"
#include "sdk/wrap/scene_services.h"

namespace {

constexpr std::int32_t kEveryItemType = -1;

void SetListTag(CTqMetaServer& node, const char* key, const NameSet& names) {
    std::string list;
    JoinNameSet(names, list);
    if (!list.empty()) node.SetTag(key, list.c_str());
}

}  // namespace

void metaServer_EvalModifier::SetUp(const EvalModifierMetaData& meta, std::unique_ptr<CTqEvalModifier> selector) {
    data_.meta = &meta;
    data_.selector = std::move(selector);
    // This gives the selector its role. It points into this object, so the server must stay at its
    // address while the selector lives.
    data_.selector->server_ = &data_;
}

ResultCode metaServer_EvalModifier::ScanScene(HostObject scene) {
    // Drops what an unfinished walk left. If the scan then fails, the count is still 0 and the
    // next fetch returns null at once.
    EndWalk();
    ThrowUnless(data_.scene.BindByQuery(scene), ResultFailed);
    data_.itemTypeCode = data_.meta->anyItemType
                             ? kEveryItemType
                             : FindService<SceneService>().TypeCodeByName(data_.meta->itemType.c_str());
    std::uint32_t count = 0;
    ThrowIfFailed(data_.scene.ItemCountOfType(data_.itemTypeCode, &count));
    data_.itemCount = count;
    return ResultOk;
}

HostObject metaServer_EvalModifier::FetchTargetItem(std::int32_t* index) {
    // A failure ends the walk as if the scene had no more items. Targets already chosen from the
    // failing item are dropped with it.
    try {
        while (data_.targets.empty() && data_.cursor < data_.itemCount) ChooseFromNextItem();
    } catch (...) {
        data_.targets.clear();
    }
    if (data_.targets.empty()) {
        EndWalk();
        return nullptr;
    }
    // The targets of one item deliberately come last chosen first.
    data_.fetched = std::move(data_.targets.back().item);
    *index = data_.targets.back().first;
    data_.targets.pop_back();
    // `fetched` keeps the item bound while the host works with the raw pointer, until the next
    // target replaces it or the walk ends.
    return data_.fetched.RawInterface();
}

void metaServer_EvalModifier::ChooseFromNextItem() {
    ThrowIfFailed(data_.scene.ItemOfTypeAt(data_.itemTypeCode, data_.cursor++, data_.candidate));
    if (data_.meta->anyItemType) {
        data_.selector->ConsiderItem(data_.candidate);
        // From here on `AddTarget` fails, because there is no candidate to add until the next item
        // is offered.
        data_.candidate.Unbind();
    } else {
        // Without a selector's choice there is one target for each item, and its index is 0.
        data_.targets.push_back({std::move(data_.candidate), 0, 0});
    }
}

void metaServer_EvalModifier::EndWalk() {
    data_.cursor = data_.itemCount = 0;
    data_.targets.clear();
    data_.candidate.Unbind();
    data_.fetched.Unbind();
}

ResultCode metaServer_EvalModifier::CreateModifierNode(HostObject item, std::int32_t index, HostObject evaluation,
                                                       HostObject* node) {
    // From here on the object is the host's to release, even if its set-up fails.
    const auto [entry, modifier] = SpawnFrom(*data_.meta->modifierFactory);
    *node = entry;
    modifier.SetUp(*data_.meta, item, index, evaluation);
    return ResultOk;
}

const MetaTagList& metaServer_EvalModifier::Tags() {
    // The tags are written at this object's first call. Later calls return the same list without
    // reading the settings again.
    if (!data_.tags) {
        const EvalModifierMetaData& meta = *data_.meta;
        SetListTag(*meta.core, "modifier.typeList", meta.typeList);
        SetListTag(*meta.core, "modifier.graphList", meta.graphList);
        // The item type may have come from the package even when the node takes any type, so both
        // flags are tested.
        if (meta.itemTypeSet && !meta.anyItemType) meta.core->SetTag("modifier.required", meta.itemType.c_str());
        data_.tags = &meta.core->Tags();
    }
    return *data_.tags;
}

metaPolymorph_EvalModifier::metaPolymorph_EvalModifier(CTqMeta_EvalModifier_Core& core) : core_(core) {
    RegisterInterfaces<CTqEvalModifierThunks, CTqTagDescriptionThunks>();
}

void* metaPolymorph_EvalModifier::CreateServerObject() {
    auto server = std::make_unique<metaServer_EvalModifier>();
    // Made before the record is completed, so if there is no user object the throw leaves the
    // record alone and the `unique_ptr` frees the server.
    auto selector = RequireUserObject(core_);
    // The record must be complete before the host gets the server, because `CreateModifierNode`
    // uses its factory without a test.
    server->SetUp(core_.CompleteMetaData(), std::move(selector));
    return server.release();
}
