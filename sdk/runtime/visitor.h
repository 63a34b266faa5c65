#pragma once

#include "sdk/base/object.h"
#include "sdk/impl/visitor.h"
#include "sdk/wrap/visitor.h"

class cVisitWrap;

/// A callback that can be handed to the host as an `ITqVisitor`: see `GetVisitorInterface`.
class CTqVisitor : public CTqObject {
public:
    CTqVisitor() = default;
    CTqVisitor(const CTqVisitor&) = delete;
    CTqVisitor& operator=(const CTqVisitor&) = delete;
    /// An interface that the host still holds answers `ResultFailed` from here on.
    ~CTqVisitor() override;

    virtual ResultCode Visit(ForwardedArguments arguments) = 0;
    /// True for a visitor made with `new` that is to be deleted with the last reference to its interface.
    virtual bool IsOwnedByAdapter() const { return false; }

private:
    friend CTqUser_Visitor GetVisitorInterface(CTqVisitor& visitor);

    void Detach();

    cVisitWrap* adapter_ = nullptr;
    HostObject interface_ = nullptr;
    /// Unbound in an owned visitor, which would otherwise keep its own owner alive.
    CTqUser_Visitor keptAlive_;
};

/// The adapter behind a visitor's interface.
class cVisitWrap final : public CTqImpl_Visitor {
public:
    cVisitWrap() = default;
    cVisitWrap(const cVisitWrap&) = delete;
    cVisitWrap& operator=(const cVisitWrap&) = delete;
    ~cVisitWrap() override;

    ResultCode RunVisit(ForwardedArguments arguments) override;

private:
    friend class CTqVisitor;
    friend CTqUser_Visitor GetVisitorInterface(CTqVisitor& visitor);

    CTqVisitor* visitor_ = nullptr;
};

/// The visitor's interface, the same one on every call. Throws when none can be made, and then deletes a visitor
/// that the adapter was to own.
[[nodiscard]] CTqUser_Visitor GetVisitorInterface(CTqVisitor& visitor);
