// What the objects that join a package instance have in common.
#pragma once

#include "sdk/meta/package.h"

/// The state of such an object: its node's record, a user object of its own, and the item that the instance had when
/// the two joined. Until then every use throws `ResultFailed`.
template <class NodeData, class UserClass>
class PackagePart {
public:
    using UserObject = UserClass;

    UserObject& Attach(const NodeData& data, const CTqPackage& package) {
        item_ = package.Item();
        data_ = &data;
        user_ = RequireUserObject(data.core);
        return *user_;
    }

protected:
    const NodeData& Data() const { return Attached(data_); }
    UserObject& User() const { return Attached(user_.get()); }
    const CTqUser_Item& Item() const { return item_; }

private:
    template <class T>
    static T& Attached(T* field) {
        if (!field) ThrowResult(ResultFailed);
        return *field;
    }

    const NodeData* data_ = nullptr;
    CTqUser_Item item_;
    std::unique_ptr<UserObject> user_;
};

/// The factory of such objects. It hears of the instance's user object when one of them joins.
template <class T, class Package>
class CTqMetaPackagePolymorph : public CTqPolymorph<T> {
public:
    void ReceiveOuterLink(void* object, void* value) override {
        if (value) AttachToPackage(*static_cast<T*>(object), *static_cast<Package*>(value));
    }

    /// Returns the object's new user object.
    virtual typename T::UserObject& AttachToPackage(T& object, Package& package) = 0;
};
