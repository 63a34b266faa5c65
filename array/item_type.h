#pragma once

#include <atomic>
#include <cstdint>

#include "sdk/runtime/services.h"
#include "sdk/wrap/item.h"
#include "sdk/wrap/scene_services.h"

namespace Array {

/// The host's code for an item type, looked up when first needed and kept once found. Safe from several threads.
class ItemTypeHolder {
public:
    constexpr explicit ItemTypeHolder(const char* name) : name_(name) {}

    /// 0 while the host does not know the type.
    std::int32_t Code() {
        if (const std::int32_t known = code_; known != 0) return known;
        const std::int32_t found = FindService<SceneService>().TypeCodeByName(name_);
        if (found != 0) code_ = found;
        return found;
    }

    bool Includes(const CTqUser_Item& item) { return item.IsBound() && item.IsOfType(Code()); }

private:
    const char* name_;
    std::atomic<std::int32_t> code_ = 0;
};

}  // namespace Array
