// Every other test relies on the stand-in noticing these.
#include <algorithm>
#include <functional>
#include <tuple>

#include "sdk/abi/channels.h"
#include "sdk/abi/evaluation.h"
#include "sdk/abi/message.h"
#include "sdk/abi/particles.h"
#include "sdk/abi/scene.h"
#include "sdk/abi/services.h"
#include "sdk/abi/values.h"
#include "tests/support/host_test.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// The problems that `action` adds to those that the host had before: a complaint that repeats an earlier one counts.
template <class Action>
std::vector<std::string> ProblemsAddedBy(const host::Monitor& monitor, Action action) {
    // The list also names objects that are still held, as leaks, so a plain count of problems
    // would not do.
    const std::vector<std::string> before = monitor.Problems();
    action();
    std::vector<std::string> added = monitor.Problems();
    for (const std::string& problem : before) {
        // Each earlier problem cancels one equal entry at most. If the list goes from {a} to {a,
        // a}, one a is left and counts as new.
        if (const auto found = std::ranges::find(added, problem); found != added.end()) added.erase(found);
    }
    return added;
}

TEST(StandInHost, NoticesALeakASecondReleaseAndAUseAfterRelease) {
    host::Host host;
    // The caller owns the reference that Lend hands out and has to release it.
    HostObject value = host.values.Int(1)->Lend();
    EXPECT_THAT(host.monitor.Problems(), ElementsAre(StartsWith("leaked")));
    value->table->Release(value);
    // A leak is a state and not a record: it leaves the list as soon as the reference is released.
    EXPECT_THAT(host.monitor.Problems(), IsEmpty());

    // The pointer is used on purpose after its last reference is gone. The host has to recognise
    // the object still, and reports both misuses in the order in which they happen.
    value->table->Release(value);
    host::ModuleRef<vt_ITqValue>::Query(value);
    EXPECT_THAT(host.monitor.Problems(),
                ElementsAre(StartsWith("released twice"), StartsWith("used after its release")));
}

TEST(StandInHost, StopsAtAReservedSlotAndAtAnObjectThatWasNotQueried) {
    host::Host host;
    // A Loan gives its reference back when it goes out of scope, so this pointer needs no release
    // by hand.
    const host::Loan bare(*host.values.Int(1));
    const auto value = host::ModuleRef<vt_ITqValue>::Query(bare);
    // EXPECT_DEATH runs the statement in a child process, so the test goes on to the second call.
    EXPECT_DEATH(TableOf<vt_ITqValue>(value.Raw()).reserved5.slots[0](), "reserved slot");
    // ValueTypeCode belongs to the value interface, and the object does support it, but the
    // pointer did not come from a query for that interface. Calling through it must stop the
    // process instead of appearing to work.
    EXPECT_DEATH(TableOf<vt_ITqValue>(bare).ValueTypeCode(bare), "reserved slot");
}

TEST(StandInHost, NoticesABindingOrAFetchOnOtherTermsThanTheModuleWasGiven) {
    host::Host host;
    host::Item& item = host.scene->Add("mesh", "animated");
    item.AddChannel("size.x", host.values.Float(1)).animation = [&](double) { return host.values.Float(2); };
    {
        // The scope ends before the problems are read, because references held here would be
        // listed as leaks too.
        const host::Loan given(item);
        const auto binding = host::ModuleRef<vt_ITqChannelBindingService>::Query(host::Loan(host.binding));
        // This is the same item reached through a queried interface, which the host tells apart
        // from the pointer that was lent.
        const auto queried = host::ModuleRef<vt_ITqItem>::Query(given);
        host::ChannelBindings bindings;
        std::int32_t indices[] = {-1};
        // This call keeps to the terms, with flags 1 and the lent pointer, and draws no complaint.
        // The next changes only the flags, the one after it only the pointer.
        binding.Call(&vt_ITqChannelBindingService::BindChannel, &bindings, given, 0, indices, 1);
        binding.Call(&vt_ITqChannelBindingService::BindChannel, &bindings, given, 0, indices, 2);
        binding.Call(&vt_ITqChannelBindingService::BindChannel, &bindings, queried.Raw(), 0, indices, 1);
    }
    EXPECT_THAT(host.monitor.Problems(), ElementsAre(StartsWith("a channel was bound with flags"),
                                                     StartsWith("a channel was bound on an interface")));

    // A second host starts with an empty list of problems, so the two halves of the test don't
    // mix.
    host::Host other;
    host::Item& modified = other.scene->Add("mesh", "modified");
    modified.AddChannel("size.x", other.values.Float(1));
    {
        const auto setup = host::ModuleRef<vt_ITqChannelModSetup>::Query(
            host::Loan(*other.monitor.Make<host::ChannelModSetup>(modified, 0.0)));
        host::ModuleRef<vt_ITqValue> value;
        // The 2 decides which method may fetch the channel later, here ChannelValueWithFlag2.
        setup.Call(&vt_ITqChannelModSetup::AddChannel, "size.x", 2);
        EXPECT_EQ(setup.Call(&vt_ITqChannelModSetup::ChannelValueWithFlag2, "size.x", value.Out()), ResultOk);
        // Fetching the parent of the added component, size for size.x, is allowed with the same
        // method.
        EXPECT_EQ(setup.Call(&vt_ITqChannelModSetup::ChannelValueWithFlag2, "size", value.Out()), ResultOk);
        // Both remaining fetches use a method that doesn't match the 2, one for the component and
        // one for its parent, and each draws its own complaint.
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
        // The storage type applies to the channel declared last, and here it equals the declared
        // one.
        declarations.Call(&vt_ITqAddChannel::SetStorageType, "+array");
        // This is the one breach in the test: points was declared as +array.
        declarations.Call(&vt_ITqAddChannel::SetStorageType, "+generic");
        declarations.Call(&vt_ITqAddChannel::DeclareChannel, "odd", "no such type");
        // With a declared type that the host does not know there is nothing to compare, so no
        // complaint follows.
        declarations.Call(&vt_ITqAddChannel::SetStorageType, "+generic");
    }
    EXPECT_THAT(host.monitor.Problems(), ElementsAre(StartsWith("a channel was given another storage type")));
}

TEST(StandInHost, NoticesAMessageThatIsNotReadAsModulesReadIt) {
    host::Host host;
    host.messages.texts = {{"tqresult/80000015", "text"}};
    // Goes through the whole sequence of making a message, selecting it by facility and code, and
    // fetching its text. Only the id and the buffer length vary.
    const auto read = [&](std::uint32_t id, std::uint32_t length) {
        const auto catalog = host::ModuleRef<vt_ITqMessageCatalog>::Query(host::Loan(*host.context));
        HostObject made = nullptr;
        EXPECT_EQ(catalog.Call(&vt_ITqMessageCatalog::MakeMessage, &made), ResultOk);
        const auto message = host::ModuleRef<vt_ITqMessage>::Query(made);
        // Query holds its own reference, so the one from MakeMessage is given back at once and the
        // message lives on.
        made->table->Release(made);
        std::vector<char> buffer(length);
        message.Call(&vt_ITqMessage::SelectMessage, "tqresult", "80000015", id);
        return catalog.Call(&vt_ITqMessageCatalog::MessageText, message.Raw(), buffer.data(), length);
    };
    EXPECT_EQ(read(0, 1024), ResultOk);
    EXPECT_EQ(read(0, 4096), ResultOk);
    EXPECT_THAT(host.monitor.Problems(), IsEmpty());

    // Each of these calls breaks one rule only. The last shows that 1024 is not merely a lower
    // limit: 1536 bytes are more and still draw a complaint.
    read(1, 1024);
    read(0, 1000);
    read(0, 1536);
    EXPECT_THAT(host.monitor.Problems(),
                ElementsAre("a message selected with the id 1", "a message text read into 1000 bytes",
                            "a message text read into 1536 bytes"));
}

TEST(StandInHost, RefusesArgumentsOtherThanTheOnesThatModulesPass) {
    host::Host host;
    auto& source = host.scene->Add<host::ParticleSource>("locator", "source");
    source.particles = [](const std::string& /*feature*/, double /*time*/) { return std::vector<float>(3); };
    const host::Loan item(source);
    const auto evaluationObject = host.monitor.Make<host::Evaluation>();
    const auto evaluation = host::ModuleRef<vt_ITqEvaluation>::Query(host::Loan(*evaluationObject));
    const auto attributes = evaluation.As<vt_ITqAttributes>();
    std::uint32_t attribute = 0;
    // The cases below need a valid attribute, so that their flags or buffer length is the only
    // thing wrong.
    ASSERT_EQ(evaluation.Call(&vt_ITqEvaluation::RequestChannel, item, "worldMatrix", kRequestRead, &attribute),
              ResultOk);

    const auto particles = host::ModuleRef<vt_ITqParticleItem>::Query(item);
    std::int32_t index = 0;
    ASSERT_EQ(particles.Call(&vt_ITqParticleItem::PrepareSource, evaluation.Raw(), &index), ResultOk);
    host::ModuleRef<vt_ITqTableauSurface> bare;
    ASSERT_EQ(particles.Call(&vt_ITqParticleItem::SourceSurface, attributes.Raw(), index, bare.Out()), ResultOk);
    // The surface arrives through a pointer that was not queried, and its methods can be called
    // only after As has asked for the interface. The vertex layout below needs the same step.
    const auto surface = bare.As<vt_ITqTableauSurface>();
    host::ModuleRef<vt_ITqTableauVertex> layout;
    ASSERT_EQ(host::ModuleRef<vt_ITqTableauService>::Query(host::Loan(host.tableau))
                  .Call(&vt_ITqTableauService::MakeVertexLayout, layout.Out()),
              ResultOk);
    layout = layout.As<vt_ITqTableauVertex>();
    const auto types = host::ModuleRef<vt_ITqSceneService>::Query(host::Loan(host.types));
    const auto directory = host::ModuleRef<vt_ITqServerDirectory>::Query(host::Loan(host.directory));
    // The int array holds one element, which makes 1 the first index beyond its end. The float
    // array is there to be offered an int.
    const host::ValuePtr one = host.values.Int(1), ints = host.values.Ints({1}), floats = host.values.ArrayOf("float");
    const auto intArray = host::ModuleRef<vt_ITqValueArray>::Query(host::Loan(*ints));
    const auto floatArray = host::ModuleRef<vt_ITqValueArray>::Query(host::Loan(*floats));

    // These only give the refused calls somewhere to write. No row is expected to hand out an
    // object, so value is not released.
    HostObject value = nullptr;
    char text[100];
    const char* tag = nullptr;
    std::int32_t position = 0;
    const double bounds[6] = {};
    // Each row holds a part of the expected complaint, the expected result and the call itself.
    // The calls capture the locals above by reference, so they must run within this test. A row
    // departs from the accepted arguments in one place, as with SampleInto, which gets bounds in
    // one row and a scale other than -1 in the next.
    const std::tuple<const char*, ResultCode, std::function<ResultCode()>> cases[] = {
        {"neither for reading nor for writing", ResultInvalidArgument,
         [&] { return evaluation.Call(&vt_ITqEvaluation::RequestChannel, item, "worldMatrix", 0, &attribute); }},
        {"neither for reading nor for writing", ResultInvalidArgument,
         [&] { return evaluation.Call(&vt_ITqEvaluation::RequestChannel, item, "worldMatrix", 5, &attribute); }},
        {"neither read-only (0) nor writable (1)", ResultInvalidArgument,
         [&] { return attributes.Call(&vt_ITqAttributes::AttrValueObject, attribute, &value, 2); }},
        {"not 1024 bytes", ResultInvalidArgument,
         [&] { return attributes.Call(&vt_ITqAttributes::ReadText, attribute, text, 100); }},
        {"flags other than 1", ResultInvalidArgument,
         [&] { return types.Call(&vt_ITqSceneService::TypeTagValue, 102, "curveGroup.channel", 0, &tag); }},
        {"type code other than the particles'", ResultInvalidArgument,
         [&] { return layout.Call(&vt_ITqTableauVertex::AppendFeature, kParticleFeatureType + 1, "pos", &position); }},
        {"bounds or a scale", ResultInvalidArgument,
         [&] { return surface.Call(&vt_ITqTableauSurface::SampleInto, bounds, -1.0F, nullptr); }},
        {"bounds or a scale", ResultInvalidArgument,
         [&] { return surface.Call(&vt_ITqTableauSurface::SampleInto, nullptr, 1.0F, nullptr); }},
        {"beyond an array's ends", ResultOutOfRange,
         [&] { return intArray.Call(&vt_ITqValueArray::ValueAt, 1, &value); }},
        {"another type than the one it reports", ResultInvalidArgument,
         [&] { return floatArray.Call(&vt_ITqValueArray::AppendValue, host::Loan(*one)); }},
        {"a server factory was looked for with flags other than 1", ResultInvalidArgument,
         [&] { return directory.Call(&vt_ITqServerDirectory::FindServerFactory, "saver", "$TQOB", 0, &value); }},
    };
    int row = 0;
    for (const auto& [complaint, result, call] : cases) {
        // Some rows expect the same complaint, so the row number is what identifies a failing one.
        SCOPED_TRACE(testing::Message() << "row " << ++row);
        // Counting only what the call adds matters twice here: the objects held above are listed
        // as leaks throughout, and a repeated complaint must still be found.
        const auto added = ProblemsAddedBy(host.monitor, [&] { EXPECT_EQ(call(), result); });
        // Exactly one new problem is allowed, so a call that also trips another check fails the
        // row.
        EXPECT_THAT(added, ElementsAre(HasSubstr(complaint)));
    }

    // An action that the host does not know is not found, and is no breach.
    const auto scene = host::ModuleRef<vt_ITqScene>::Query(host::Loan(*host.scene));
    const auto unknown = [&] {
        EXPECT_EQ(scene.Call(&vt_ITqScene::ChannelAccess, "edit", 0.0, &value), ResultNotFound);
    };
    EXPECT_THAT(ProblemsAddedBy(host.monitor, unknown), IsEmpty());
}

}  // namespace
