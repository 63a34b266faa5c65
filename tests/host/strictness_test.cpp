// Every other test relies on the stand-in noticing these.
#include "sdk/abi/values.h"
#include "tests/support/host_test.h"

namespace {

using testing::StartsWith;

TEST(StandInHost, NoticesALeakASecondReleaseAndAUseAfterRelease) {
    host::Host host;
    HostObject value = host.values.Int(1)->Lend();
    EXPECT_THAT(host.monitor.Problems(), ElementsAre(StartsWith("leaked")));
    value->table->Release(value);
    EXPECT_THAT(host.monitor.Problems(), IsEmpty());

    value->table->Release(value);
    host::ModuleRef<vt_ITqValue>::Query(value);
    EXPECT_THAT(host.monitor.Problems(),
                ElementsAre(StartsWith("released twice"), StartsWith("used after its release")));
}

TEST(StandInHost, StopsAtAReservedSlotAndAtAnObjectThatWasNotQueried) {
    host::Host host;
    const host::Loan bare(*host.values.Int(1));
    const auto value = host::ModuleRef<vt_ITqValue>::Query(bare);
    EXPECT_DEATH(TableOf<vt_ITqValue>(value.Raw()).reserved5.slots[0](), "reserved slot");
    EXPECT_DEATH(TableOf<vt_ITqValue>(bare).ValueTypeCode(bare), "reserved slot");
}

}  // namespace
