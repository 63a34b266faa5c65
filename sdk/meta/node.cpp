#include "sdk/meta/node.h"

#include <cstdio>
#include <utility>

#include "sdk/wrap/interface_view.h"

CTqMeta::CTqMeta(const char* type, const char* name, const Guid* guid) : type_(type), name_(name), guid_(guid) {}

void CTqMeta::AddChild(CTqMeta& child) {
    children_.push_back(&child);
    child.parent_ = this;
}

void CTqMeta::AdoptChild(std::unique_ptr<CTqMeta> child) {
    // Owned before it is linked, so that a failure leaves no dangling link.
    AddChild(*adopted_.emplace_back(std::move(child)));
}

bool CTqMeta::Matches(const char* type, const Guid* guid) const {
    return (!type || type_ == type) && (!guid || (guid_ && CompareGuids(guid_, guid) == 0));
}

CTqMeta* CTqMeta::FindBelow(const char* type, const Guid* guid) {
    for (CTqMeta* child : children_) {
        if (child->Matches(type, guid)) return child;
    }
    for (CTqMeta* child : children_) {
        if (CTqMeta* found = child->FindBelow(type, guid)) return found;
    }
    return nullptr;
}

CTqMeta* CTqMeta::FindNearest(const char* type, const Guid* guid, const CTqMeta* skip) {
    if (Matches(type, guid)) return this;
    for (CTqMeta* child : children_) {
        if (child == skip) continue;
        if (CTqMeta* found = child->Matches(type, guid) ? child : child->FindBelow(type, guid)) return found;
    }
    return parent_ ? parent_->FindNearest(type, guid, this) : nullptr;
}

CTqAttributeDescription* CTqMeta::NearestDescription() {
    CTqMeta* node = FindNearest(kDescriptionNode, nullptr);
    return node ? node->MakeObjectOfKind<CTqAttributeDescription*>() : nullptr;
}

void CTqMeta::Describe(std::string& text) const {
    char part[32];
    std::snprintf(part, sizeof part, "%p ", static_cast<const void*>(this));
    text = part + type_;
    if (guid_) {
        const auto& bytes = guid_->data4;
        std::snprintf(part, sizeof part, "[%02X%02X%02X%02X%02X%02X]", bytes[2], bytes[3], bytes[4], bytes[5], bytes[6],
                      bytes[7]);
        text += part;
    }
    if (!name_.empty()) text += " \"" + name_ + '"';
}

void CTqMeta::DumpTree(const std::string& prefix, std::string& out) const {
    std::string line;
    Describe(line);
    out += prefix + line + '\n';
    for (const CTqMeta* child : children_) child->DumpTree(prefix + "    ", out);
}

CTqGenericPolymorph& CTqMeta::KeepFactoryOf(CTqMeta& node) {
    return *factories_.emplace_back(node.MakeObjectOfKind<MetaFactory>());
}

MetaFactoryList CTqMeta::CollectInterfaceFactories(const Guid* guid) {
    if (!guid) guid = guid_;
    MetaFactoryList collected;
    for (CTqMeta* child : children_) {
        if (guid && child->Matches(kInterfaceNode, guid)) collected.push_back(&KeepFactoryOf(*child));
    }
    return collected;
}

CTqObject* CTqMeta::GetOrMakeInterfaceObject() {
    if (!interfaceObject_) interfaceObject_ = MakeInterfaceObject(CollectInterfaceFactories(nullptr));
    return interfaceObject_.get();
}

void CTqMeta::SpawnFromFactory(HostObject* out) {
    *out = NewInstance(KeepFactoryOf(*this), nullptr);
    ThrowUnless(*out != nullptr, ResultFailed);
    try {
        ReceiveSpawnedObject(*out);
    } catch (...) {
        ReleaseInterface(std::exchange(*out, nullptr));
        throw;
    }
}
