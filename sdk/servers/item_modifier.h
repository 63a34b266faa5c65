// A modifier that works on every item of one type. Its author derives a server, which names the type and creates
// elements, and an element, which requests its item's channels and computes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/impl/modifier.h"
#include "sdk/impl/tag_description.h"
#include "sdk/wrap/evaluation.h"
#include "sdk/wrap/item.h"

class CTqItemModifierElement : public CTqObject {
public:
    /// False asks the host for a new element.
    virtual bool IsStillValid(HostObject /*item*/) { return true; }
    virtual void Compute(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& /*attributes*/) {}

    /// An element that makes a cache is computed by `ComputeWithCache` instead, and the host keeps the cache.
    virtual std::unique_ptr<CTqObject> CreateCache() { return nullptr; }
    virtual ResultCode ComputeWithCache(CTqUser_Evaluation& /*evaluation*/, CTqUser_Attributes& /*attributes*/,
                                        CTqObject& /*cache*/, bool /*cameFromHost*/) {
        return ResultFailed;
    }
    virtual bool CacheValidFor(CTqObject* /*cache*/, CTqUser_Item& /*item*/, std::int32_t /*index*/,
                               std::int32_t /*second*/) {
        return false;
    }
};

/// What the host holds for one item: presents an element as an `ITqModifier`. A node whose set-up failed has no
/// element; it fails to compute and asks to be replaced.
class CTqItemModifierNode final : public CTqImpl_Modifier {
public:
    ResultCode Compute() override;
    ResultCode CheckStillValid(HostObject item) override;
    ResultCode CheckCacheFor(HostObject item, std::int32_t index, std::int32_t second) override;
    void ReleaseCache(void* cache) override;

private:
    friend class CTqItemModifierServer;

    CTqUser_Evaluation evaluation_;
    CTqUser_Attributes attributes_;
    std::unique_ptr<CTqItemModifierElement> element_;
    bool triesCache_ = false;
};

/// The host does not overlap calls on one server.
class CTqItemModifierServer : public CTqImpl_EvalModifier, public CTqImpl_TagDescription {
public:
    ResultCode ScanScene(HostObject scene) override;
    HostObject FetchTargetItem(std::int32_t* index) override;
    ResultCode CreateModifierNode(HostObject item, std::int32_t index, HostObject evaluation,
                                  HostObject* node) override;

    virtual const char* TargetItemType() const { return nullptr; }
    /// The item types whose coming and going matters to the modifier; null stands for the target type alone.
    virtual const char* TargetTypeList() const { return nullptr; }
    /// The item graphs whose links matter to the modifier.
    virtual const char* LinkGraphNames() const { return nullptr; }
    virtual bool AcceptItem(CTqUser_Item& /*item*/) { return true; }
    /// Chooses the target items with `AppendItem`: by default, every accepted item of the target type.
    virtual void GatherItems(CTqUser_Scene& scene);
    /// Reports a failure by throwing.
    virtual std::unique_ptr<CTqItemModifierElement> CreateElement(CTqUser_Evaluation& evaluation, HostObject item) = 0;

    /// The tags are built by the first `CountTags`; before that, `GetTag` deliberately finds none.
    std::uint32_t CountTags() override;
    ResultCode GetTag(std::uint32_t index, TagRecord* tag) override;

    /// An unbound handle throws `ResultFailed`, since it would end the host's walk early.
    void AppendItem(CTqUser_Item item, std::int32_t index);

private:
    struct Tag {
        const char* key;
        std::string value;
    };
    struct Target {
        CTqUser_Item item;
        std::int32_t index;
    };

    std::vector<Tag> tags_;
    std::vector<Target> targets_;
    std::size_t cursor_ = 0;
    std::int32_t itemType_ = 0;
};
