#pragma once

#include <map>
#include <string>
#include <vector>

#include "host/channels.h"

namespace host {

class Scene;

/// Knows the item types. "curves" items are locators whose channel of that name holds a curve group. "render" has
/// the fixed code by which modules look for the item with the "cameraIndex" channel.
class SceneService : public Object {
public:
    explicit SceneService(Monitor& monitor);

    /// Adds the type when it is new.
    std::int32_t CodeOf(const std::string& type);
    static bool IsKindOf(std::int32_t type, std::int32_t ancestor);

    ResultCode TypeCodeByName(const char* name, std::int32_t* type);
    ResultCode TypeTagValue(std::int32_t type, const char* key, std::uint32_t flags, const char** value);

private:
    static constexpr std::int32_t kRender = 9;
    static constexpr std::int32_t kLocator = 101;
    static constexpr std::int32_t kCurves = 102;
    /// The only flags with which modules look up a tag.
    static constexpr std::uint32_t kTagLookupFlags = 1;

    std::map<std::string, std::int32_t> codes_ = {{"locator", kLocator}, {"curves", kCurves}};
};

class Item : public Object {
public:
    Item(Monitor& monitor, Scene& scene, std::string itemType, std::string itemIdent);

    /// The channel that a module names by item and index. A wrong one stops the run.
    static Channel& ChannelOf(HostObject item, std::uint32_t index);

    /// Throws when the item has no such channel.
    Channel& operator[](const std::string& name);
    Channel& AddChannel(std::string name, ValuePtr value) {
        return channels.emplace_back(Channel{std::move(name), std::move(value)});
    }

    const std::string type;
    const std::string ident;
    Channels channels;
    /// The items linked to this one, by the name of the graph.
    std::map<std::string, std::vector<Item*>> links;

    std::int32_t TypeCode() { return typeCode_; }
    ResultCode IsOfType(std::int32_t code);
    ResultCode IdentText(const char** text);
    ResultCode OwningScene(HostObject* scene);
    ResultCode FindChannel(const char* name, std::uint32_t* channel);

private:
    Scene& scene_;
    std::int32_t typeCode_;
};

class Scene : public Object {
public:
    Scene(Monitor& monitor, SceneService& itemTypes);

    template <class T = Item>
    T& Add(std::string type, std::string ident) {
        auto item = Watcher().Make<T>(*this, std::move(type), std::move(ident));
        items.push_back(item);
        return *item;
    }

    SceneService& types;
    std::vector<std::shared_ptr<Item>> items;
    std::vector<Item*> cameras;
    /// The camera at index -1, which is not counted.
    Item* defaultCamera = nullptr;
    std::int32_t renderCameraIndex = 0;

    /// Knows only the action "setup", in which items are set up.
    ResultCode ChannelAccess(const char* action, double time, HostObject* channels);
    ResultCode ItemCountOfType(std::int32_t type, std::uint32_t* count);
    ResultCode ItemOfTypeAt(std::int32_t type, std::uint32_t index, HostObject* item);
    ResultCode FindGraph(const char* name, HostObject* graph);
    /// Neither does anything: the monitor's record of calls shows them.
    ResultCode ModifierNameCallA(const char* /*serverName*/) { return ResultOk; }
    ResultCode ModifierNameCallB(const char* /*serverName*/) { return ResultOk; }
    ResultCode CameraCount(std::int32_t* count);
    ResultCode CameraAt(std::int32_t index, HostObject* camera);
    ResultCode RenderCameraIndex(HostObject evaluation, std::int32_t* index);

private:
    std::vector<Item*> ItemsOfType(std::int32_t type) const;
};

}  // namespace host
