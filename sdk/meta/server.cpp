#include "sdk/meta/server.h"

#include <algorithm>
#include <mutex>

void MetaTagList::Set(const char* key, const char* value) {
    const std::lock_guard guard(mutex_);
    // Each text is kept once, so equal keys have one address.
    const TagRecord tag{texts_.insert(key).first->c_str(), texts_.insert(value).first->c_str()};
    if (const auto found = std::ranges::find(tags_, tag.key, &TagRecord::key); found != tags_.end()) {
        *found = tag;
    } else {
        tags_.push_back(tag);
    }
}

std::uint32_t MetaTagList::Count() const {
    const std::lock_guard guard(mutex_);
    return static_cast<std::uint32_t>(tags_.size());
}

ResultCode MetaTagList::Get(std::uint32_t index, TagRecord* tag) const {
    const std::lock_guard guard(mutex_);
    if (index >= tags_.size()) return ResultOutOfRange;
    tag->key = tags_[index].key;
    tag->value = tags_[index].value;
    return ResultOk;
}

void CTqMetaServer::SetUserName(const char* table, const char* key) {
    const std::string value = key ? '@' + (table ? table : Name()) + '@' + key + '@' : table;
    SetTag("server.username", value.c_str());
}
