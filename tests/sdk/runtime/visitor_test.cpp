#include "sdk/runtime/visitor.h"

#include "tests/support/counted.h"
#include "tests/support/library_test.h"
#include "tests/support/thrown.h"

namespace {

using Visitor = LibraryTest;

struct Summing final : CTqVisitor, Counted<Summing> {
    explicit Summing(bool isOwned) : owned(isOwned) {}
    ResultCode Visit(ForwardedArguments a) override {
        return static_cast<ResultCode>(100 * a.first + 10 * a.second + a.third);
    }
    bool IsOwnedByAdapter() const override { return owned; }
    bool owned;
};

auto HandToHost(CTqVisitor& visitor) {
    return host::ModuleRef<vt_ITqVisitor>::Query(GetVisitorInterface(visitor).RawInterface());
}

TEST_F(Visitor, AnOwnedOneGoesWithTheLastReference) {
    auto* visitor = new Summing(true);
    auto held = HandToHost(*visitor);
    EXPECT_EQ(HandToHost(*visitor).Raw(), held.Raw());
    EXPECT_EQ(held.Call(&vt_ITqVisitor::RunVisit, 1, 2, 3), 123U);
    held = {};
    EXPECT_EQ(Summing::alive, 0);

    module.reset();
    EXPECT_EQ(ThrownBy([] { HandToHost(*new Summing(true)); }), ResultFailed);
    EXPECT_EQ(Summing::alive, 0);
}

TEST_F(Visitor, AnUnownedOneKeepsItsInterfaceAndDetachesItWhenItDies) {
    std::optional<Summing> visitor(std::in_place, false);
    HostObject first = HandToHost(*visitor).Raw();
    const auto held = HandToHost(*visitor);
    EXPECT_EQ(held.Raw(), first);
    EXPECT_EQ(held.Call(&vt_ITqVisitor::RunVisit, 3, 2, 1), 321U);
    visitor.reset();
    EXPECT_EQ(held.Call(&vt_ITqVisitor::RunVisit, 3, 2, 1), ResultFailed);
}

}  // namespace
