#pragma once

#include <set>
#include <string>
#include <vector>

#include "sdk/abi/records.h"
#include "sdk/meta/node.h"
#include "sdk/runtime/first_use_mutex.h"

/// A server's tags, in the order in which they were first set. All server objects of a node share the list, from any
/// thread, and the host keeps the texts that it is given: so no text moves or goes while the list lives.
class MetaTagList {
public:
    /// Copies both texts. A key that is already there keeps its place.
    void Set(const char* key, const char* value);

    std::uint32_t Count() const;
    /// Writes the key and the value, and leaves the third field as it is.
    ResultCode Get(std::uint32_t index, TagRecord* tag) const;

private:
    mutable FirstUseMutex mutex_;
    std::set<std::string> texts_;
    std::vector<TagRecord> tags_;
};

/// A node whose factory is registered under its name when the tree starts.
class CTqMetaServer : public CTqMeta {
public:
    void SetTag(const char* key, const char* value) { tags_.Set(key, value); }
    /// Names the server by an entry of a message table; a null table is the one of the server's own name. Without a
    /// key, `table` is the name itself.
    void SetUserName(const char* table, const char* key);

    const MetaTagList& Tags() const { return tags_; }

protected:
    explicit CTqMetaServer(const char* name, const Guid* guid = nullptr) : CTqMeta(kServerNode, name, guid) {}

private:
    MetaTagList tags_;
};
