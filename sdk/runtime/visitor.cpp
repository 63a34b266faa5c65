#include "sdk/runtime/visitor.h"

#include <memory>

#include "sdk/runtime/spawner.h"

namespace {

constexpr Spawner<cVisitWrap, CTqVisitorThunks> kAdapters("__visitor");

}  // namespace

CTqVisitor::~CTqVisitor() { Detach(); }

void CTqVisitor::Detach() {
    if (adapter_) adapter_->visitor_ = nullptr;
    adapter_ = nullptr;
    interface_ = nullptr;
    keptAlive_.Unbind();
}

cVisitWrap::~cVisitWrap() {
    if (visitor_ && visitor_->IsOwnedByAdapter()) delete visitor_;
}

ResultCode cVisitWrap::RunVisit(ForwardedArguments arguments) {
    return visitor_ ? visitor_->Visit(arguments) : ResultFailed;
}

CTqUser_Visitor GetVisitorInterface(CTqVisitor& visitor) {
    CTqUser_Visitor handle(visitor.interface_);
    if (handle.IsBound()) return handle;
    visitor.Detach();  // From an adapter that was orphaned.

    const bool owned = visitor.IsOwnedByAdapter();
    std::unique_ptr<CTqVisitor> untilAdopted(owned ? &visitor : nullptr);
    const Spawned<cVisitWrap> adapter = kAdapters.Spawn();
    ThrowUnless(handle.AdoptByQuery(adapter.entry), ResultFailed);

    adapter.object.visitor_ = owned ? untilAdopted.release() : &visitor;
    visitor.adapter_ = &adapter.object;
    visitor.interface_ = handle.RawInterface();
    if (!owned) visitor.keptAlive_ = handle;
    return handle;
}
