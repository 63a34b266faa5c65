// Every other test relies on the stand-in noticing these.
#include "sdk/abi/channels.h"
#include "sdk/abi/evaluation.h"
#include "sdk/abi/message.h"
#include "sdk/abi/scene.h"
#include "sdk/abi/services.h"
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

TEST(StandInHost, NoticesABindingOrAFetchOnOtherTermsThanTheModuleWasGiven) {
    host::Host host;
    host::Item& item = host.scene->Add("mesh", "animated");
    item.AddChannel("size.x", host.values.Float(1)).animation = [&](double) { return host.values.Float(2); };
    {
        const host::Loan given(item);
        const auto binding = host::ModuleRef<vt_ITqChannelBindingService>::Query(host::Loan(host.binding));
        const auto queried = host::ModuleRef<vt_ITqItem>::Query(given);
        host::ChannelBindings bindings;
        std::int32_t indices[] = {-1};
        binding.Call(&vt_ITqChannelBindingService::BindChannel, &bindings, given, 0, indices, 1);
        binding.Call(&vt_ITqChannelBindingService::BindChannel, &bindings, given, 0, indices, 2);
        binding.Call(&vt_ITqChannelBindingService::BindChannel, &bindings, queried.Raw(), 0, indices, 1);
    }
    EXPECT_THAT(host.monitor.Problems(), ElementsAre(StartsWith("a channel was bound with flags"),
                                                     StartsWith("a channel was bound on an interface")));

    host::Host other;
    host::Item& modified = other.scene->Add("mesh", "modified");
    modified.AddChannel("size.x", other.values.Float(1));
    {
        const auto setup = host::ModuleRef<vt_ITqChannelModSetup>::Query(
            host::Loan(*other.monitor.Make<host::ChannelModSetup>(modified, 0.0)));
        host::ModuleRef<vt_ITqValue> value;
        setup.Call(&vt_ITqChannelModSetup::AddChannel, "size.x", 2);
        EXPECT_EQ(setup.Call(&vt_ITqChannelModSetup::ChannelValueWithFlag2, "size.x", value.Out()), ResultOk);
        EXPECT_EQ(setup.Call(&vt_ITqChannelModSetup::ChannelValueWithFlag2, "size", value.Out()), ResultOk);
        setup.Call(&vt_ITqChannelModSetup::ChannelValue, "size.x", value.Out());
        setup.Call(&vt_ITqChannelModSetup::ChannelValueWithFlag4, "size", value.Out());
    }
    EXPECT_THAT(other.monitor.Problems(), ElementsAre(StartsWith("a channel was fetched by another method"),
                                                      StartsWith("a channel was fetched by another method")));
}

TEST(StandInHost, NoticesAChannelStoredAsAnotherTypeThanItsOwn) {
    host::Host host;
    {
        const auto declarations =
            host::ModuleRef<vt_ITqAddChannel>::Query(host::Loan(*host.monitor.Make<host::ChannelDeclarations>()));
        declarations.Call(&vt_ITqAddChannel::DeclareChannel, "points", "+array");
        declarations.Call(&vt_ITqAddChannel::SetStorageType, "+array");
        declarations.Call(&vt_ITqAddChannel::SetStorageType, "+generic");
        declarations.Call(&vt_ITqAddChannel::DeclareChannel, "odd", "no such type");
        declarations.Call(&vt_ITqAddChannel::SetStorageType, "+generic");
    }
    EXPECT_THAT(host.monitor.Problems(), ElementsAre(StartsWith("a channel was given another storage type")));
}

TEST(StandInHost, NoticesAMessageThatIsNotReadAsModulesReadIt) {
    host::Host host;
    host.messages.texts = {{"tqresult/80000015", "text"}};
    const auto read = [&](std::uint32_t id, std::uint32_t length) {
        const auto catalog = host::ModuleRef<vt_ITqMessageCatalog>::Query(host::Loan(*host.context));
        HostObject made = nullptr;
        EXPECT_EQ(catalog.Call(&vt_ITqMessageCatalog::MakeMessage, &made), ResultOk);
        const auto message = host::ModuleRef<vt_ITqMessage>::Query(made);
        made->table->Release(made);
        std::vector<char> buffer(length);
        message.Call(&vt_ITqMessage::SelectMessage, "tqresult", "80000015", id);
        return catalog.Call(&vt_ITqMessageCatalog::MessageText, message.Raw(), buffer.data(), length);
    };
    EXPECT_EQ(read(0, 1024), ResultOk);
    EXPECT_EQ(read(0, 4096), ResultOk);
    EXPECT_THAT(host.monitor.Problems(), IsEmpty());

    read(1, 1024);
    read(0, 1000);
    read(0, 1536);
    EXPECT_THAT(host.monitor.Problems(),
                ElementsAre("a message selected with the id 1", "a message text read into 1000 bytes",
                            "a message text read into 1536 bytes"));
}

TEST(StandInHost, NoticesAValueObjectAskedForNeitherToReadNorToWrite) {
    host::Host host;
    const auto evaluation = host.monitor.Make<host::Evaluation>();
    std::uint32_t attribute = 0;
    ASSERT_EQ(evaluation->RequestChannelAt(host::Loan(host.scene->Add("locator", "a")), 0, kRequestWrite, &attribute),
              ResultOk);
    for (const std::int32_t access : {0, 1, 2}) {
        HostObject value = nullptr;
        ASSERT_EQ(evaluation->AttrValueObject(attribute, &value, access), ResultOk);
        value->table->Release(value);
    }
    EXPECT_THAT(host.monitor.Problems(), ElementsAre(StartsWith("a value object was asked for neither")));
}

}  // namespace
