// What the objects that join a package instance have in common.
#pragma once

#include "sdk/meta/package.h"

/// The state of such an object: its node's record, a user object of its own, and the item that the instance had when
/// the two joined. Until then every use throws `ResultFailed`.
template <class NodeRecord, class UserClass>
class PackagePart {
public:
    using NodeData = NodeRecord;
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

/// A factory that hears of the instance's user object when one of its objects joins.
template <class T, class Package>
class CTqMetaPackagePolymorph : public CTqPolymorph<T> {
public:
    void ReceiveOuterLink(void* object, void* value) override {
        if (value) AttachToPackage(*static_cast<T*>(object), *static_cast<Package*>(value));
    }

    /// Returns the object's new user object.
    virtual typename T::UserObject& AttachToPackage(T& object, Package& package) = 0;
};

/// The factory of a `PackagePart` that has one interface. The node's record must outlive it.
template <class T, template <class> class Thunks>
class PackagePartPolymorph final : public CTqMetaPackagePolymorph<T, CTqPackage> {
public:
    explicit PackagePartPolymorph(const typename T::NodeData& data) : data_(data) {
        this->template RegisterInterfaces<Thunks>();
    }

    typename T::UserObject& AttachToPackage(T& object, CTqPackage& package) override {
        return object.Attach(data_, package);
    }

private:
    const typename T::NodeData& data_;
};
