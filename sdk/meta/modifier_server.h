// The server of a meta eval modifier, as the host sees it. Plug-in code does not need this header.
#pragma once

#include <vector>

#include "sdk/impl/modifier.h"
#include "sdk/impl/tag_description.h"
#include "sdk/meta/modifier_object.h"

/// The state of one server object: mostly its walk over the scene.
struct EvalModifierServerData {
    const EvalModifierMetaData* meta = nullptr;
    /// The node's own list, once this server has put the modifier's tags into it.
    const MetaTagList* tags = nullptr;

    CTqUser_Scene scene;
    std::int32_t itemTypeCode = 0;
    std::uint32_t itemCount = 0;
    std::uint32_t cursor = 0;
    /// Chosen, and not fetched yet.
    std::vector<ChannelBinding> targets;
    /// Bound only while the selector considers it.
    CTqUser_Item candidate;
    /// Keeps alive the item that the host was last given without a reference.
    CTqUser_Item fetched;

    std::unique_ptr<CTqEvalModifier> selector;
};

/// The host does not overlap calls on one server.
class metaServer_EvalModifier final : public CTqImpl_EvalModifier, public CTqImpl_TagDescription, public CTqObject {
public:
    void SetUp(const EvalModifierMetaData& meta, std::unique_ptr<CTqEvalModifier> selector);

    ResultCode ScanScene(HostObject scene) override;
    /// Any failure ends the walk, since there is no way to report it.
    HostObject FetchTargetItem(std::int32_t* index) override;
    ResultCode CreateModifierNode(HostObject item, std::int32_t index, HostObject evaluation,
                                  HostObject* node) override;

    std::uint32_t CountTags() override { return Tags().Count(); }
    ResultCode GetTag(std::uint32_t index, TagRecord* tag) override { return Tags().Get(index, tag); }

private:
    void ChooseFromNextItem();
    void EndWalk();
    const MetaTagList& Tags();

    EvalModifierServerData data_;
};

class metaPolymorph_EvalModifier final : public CTqPolymorph<metaServer_EvalModifier> {
public:
    explicit metaPolymorph_EvalModifier(CTqMeta_EvalModifier_Core& core);

    void* CreateServerObject() override;

private:
    CTqMeta_EvalModifier_Core& core_;
};
