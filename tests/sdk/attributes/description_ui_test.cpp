/*
 * Checks what a CTqAttributeDescription tells the user interface about its channels: whether they
 * are enabled, what they depend on, their hints and their UI values. The fixture appends a size
 * attribute carrying both kinds of callbacks, one reached by channel name and the other by
 * attribute index. Both kinds follow a shared takeOver switch. While it is off, the description
 * answers from its own settings; once it is on, the callbacks' answers replace them. Attributes
 * without callbacks serve as the contrast.
 */
#include "tests/sdk/attributes/emitter.h"

namespace {

using host::Loan;

/// Callbacks of both kinds that take over when they are told to.
struct Switched {
    bool takeOver = false;
    int alive = 0;

    std::unique_ptr<CTqDynamicUIValue> Value() {
        return takeOver ? std::make_unique<CountedValue>(alive, "made") : nullptr;
    }
};

struct ChannelCallbacks : ChannelUICallbacks {
    explicit ChannelCallbacks(Switched& switched) : state(switched) {}
    bool TestChannelEnabled(CTqUser_Item&, CTqUser_ChannelRead&, CTqUser_Message& message) override {
        // The message is selected even if the channel turns out to be enabled; the return value
        // alone decides that.
        message.SelectMessage("why", channelName, 0);
        return !state.takeOver;
    }
    // True means that the callbacks have dealt with the hints, and the description then adds none
    // of its own.
    bool FillChannelHints(CTqUser_UIHints&) override { return state.takeOver; }
    std::unique_ptr<CTqDynamicUIValue> GetChannelValueObject() override { return state.Value(); }
    Switched& state;
};

struct IndexCallbacks : AttributeCallbacks {
    // The cast is unchecked, so an argument that reaches these callbacks must point to a Switched
    // and must not be null.
    static Switched& State(void* argument) { return *static_cast<Switched*>(argument); }
    void OnChanged(void* argument) override { State(argument).takeOver = true; }
    std::uint32_t Flags(void* argument) override { return State(argument).takeOver ? 9 : 1; }
    bool IsEnabled(void* argument) override { return !State(argument).takeOver; }
    bool FillUIHints(void* argument, CTqUser_UIHints&) override { return State(argument).takeOver; }
    std::unique_ptr<CTqDynamicUIValue> MakeUIValue(void* argument) override { return State(argument).Value(); }
};

/// The state comes first, because the description's UI value refers to it until the end.
class DescribedUI : protected Switched, public EmitterTest {
protected:
    static constexpr std::uint32_t kSize = kEmitterAttributes;

    DescribedUI() {
        description.AddAttribute("size", "float");
        description.SetVectorComponents("UV");
        description.SetMinFloat(0.5, false);
        // Replaces the 0.5 set just before: a limit is kept in the form given last, so the hints
        // show SetMinInt(1) and no float minimum.
        description.SetMinInt(1, false);
        description.SetMaxFloat(2.5, false);
        description.SetUIFlags(2);
        description.AddDependency("on");
        description.AddDependency("visible", "locator");
        description.SetChannelUICallbacks(std::make_unique<ChannelCallbacks>(state));
        description.SetAttributeCallbacks(std::make_unique<IndexCallbacks>());
        description.SetUIValue(std::make_unique<CountedValue>(alive, "own"));
    }

    Switched& state = *this;
    const Loan hints{*monitor.Make<host::UIHints>()};
};

TEST_F(DescribedUI, AsksTheCallbacksWhetherAChannelIsEnabled) {
    const auto message = monitor.Make<host::Message>();
    const auto test = [&](const char* channel) {
        return description.TestChannelEnabled(channel, stranger, nullptr, Loan(*message));
    };
    EXPECT_THAT(monitor.CallsDuring([&] { EXPECT_EQ(test("count"), ResultOk); }), IsEmpty());
    EXPECT_EQ(test("size.U"), ResultOk);
    EXPECT_EQ(message->code, ResultOk);

    takeOver = true;
    EXPECT_EQ(test("size.U"), ResultChannelDisabled);
    EXPECT_EQ(message->code, ResultChannelDisabled);
    // The question was about size.U, but the callbacks know the attribute by its bare name.
    EXPECT_EQ(message->selected, "why/size");
    EXPECT_EQ(description.TestChannelEnabled("size", nullptr, nullptr, nullptr), ResultChannelDisabled);
    EXPECT_EQ(ThrownBy([&] { test("unknown"); }), ResultNotImplemented);
}

TEST_F(DescribedUI, ListsDependencies) {
    EXPECT_EQ(description.CountDependencies("rate"), 0);
    EXPECT_EQ(description.CountDependencies("size.V"), 2);
    const char *channel = nullptr, *type = nullptr;
    description.GetDependency("size", 1, &channel, &type);
    EXPECT_STREQ(channel, "visible");
    EXPECT_STREQ(type, "locator");
    // Asked after the typed dependency, so the null shows that type is overwritten even when a
    // dependency has none.
    description.GetDependency("size", 0, &channel, &type);
    EXPECT_STREQ(channel, "on");
    EXPECT_EQ(type, nullptr);
    EXPECT_EQ(ThrownBy([&] { description.GetDependency("size", 2, &channel, &type); }), ResultOutOfRange);
}

TEST_F(DescribedUI, SetsEachLimitInItsOwnFormUnlessTheCallbacksTakeOver) {
    const auto byName = [&](const char* channel, HostObject on) {
        return monitor.CallsDuring([&] { EXPECT_EQ(description.FillChannelHints(channel, on), ResultOk); });
    };
    const auto byIndex = [&](std::uint32_t index, HostObject on, void* argument) {
        CTqUser_UIHints handle(on);
        return monitor.CallsDuring([&] { description.AttrUIHints(index, handle, argument); });
    };
    // Filling by name also passes on the UI flags as SetChannelUsage(2); filling by index sets the
    // limits alone.
    EXPECT_THAT(byName("size", hints), ElementsAre("SetMinInt(1)", "SetMaxFloat(2.5)", "SetChannelUsage(2)"));
    EXPECT_THAT(byIndex(kSize, hints, &state), ElementsAre("SetMinInt(1)", "SetMaxFloat(2.5)"));
    EXPECT_THAT(byIndex(kCount, hints, nullptr), ElementsAre("SetMinFloat(5)", "SetMaxInt(50)"));
    EXPECT_THAT(byName("label", hints), IsEmpty());
    EXPECT_THAT(byName("size", stranger), IsEmpty());
    // FillUIHints would dereference the null argument, so this relies on the description not
    // asking the callbacks when it has no hints to fill.
    EXPECT_THAT(byIndex(kSize, stranger, nullptr), IsEmpty());

    takeOver = true;
    EXPECT_THAT(byName("size", hints), IsEmpty());
    EXPECT_THAT(byIndex(kSize, hints, &state), IsEmpty());
}

TEST_F(DescribedUI, LendsItsOwnUIValueAndGivesAwayThatOfTheCallbacks) {
    // In the first round the callbacks return null and the description lends its own value, which
    // must survive the release. In the second they make a new one, which must die with its last
    // reference. Either way one object is left.
    for (const char* expected : {"own", "made"}) {
        ValueHints value;
        ASSERT_EQ(description.GetChannelValueObject("size.U", value.Out()), ResultOk);
        EXPECT_STREQ(value.Call(&vt_ITqUIValueHints::ChoiceLabel, 0), expected);
        value = {};
        EXPECT_EQ(alive, 1);
        takeOver = true;
    }
    HostObject none = nullptr;
    EXPECT_EQ(description.GetChannelValueObject("count", &none), ResultNotFound);
    // The callbacks still make a value here, but it cannot be handed out without the module. It
    // must be deleted, so the count stays at 1.
    module.reset();
    EXPECT_EQ(ThrownBy([&] { description.GetChannelValueObject("size", &none); }), ResultFailed);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(alive, 1);
}

TEST_F(DescribedUI, DispatchesByIndex) {
    const auto answersAfterAChange = [&](std::uint32_t index) {
        // Stands as its own statement because the order in which the tuple's arguments are
        // evaluated is unspecified, and the change must flip the switch before they are asked. For
        // count there are no callbacks, so nothing flips.
        description.AttrChanged(index, &state);
        return std::tuple(description.AttrFlags(index, &state), description.AttrEnabled(index, &state),
                          description.AttrUIValue(index, &state) != nullptr);
    };
    EXPECT_EQ(answersAfterAChange(kCount), std::tuple(0U, true, false));
    EXPECT_EQ(answersAfterAChange(kSize), std::tuple(9U, false, true));
    EXPECT_EQ(ThrownBy([&] { answersAfterAChange(kSize + 1); }), ResultOutOfRange);
}

}  // namespace
