/*
 * Checks how a CTqAttributeDescription moves attributes between host channels and a record. It
 * declares the channels on a new item, then fills an Emitter through evaluation inputs, direct
 * item access or resolved channel indices. The shared item holds some values outside the described
 * limits, so the expected texts also show where clamping took place. The monitor records the host
 * calls and injects failures into them. Reading by index sees the item only after its channels
 * were resolved, and a modifier's values are bound after its inputs were added.
 */
#include <thread>

#include "tests/sdk/attributes/emitter.h"

namespace {

using host::Loan;

class DescribedChannels : public EmitterTest {
protected:
    // Limits turn 500 into 100 and -3 into -1, while 70 stays 70, and 256 must read as true
    // although its low byte is zero. The record starts with an empty array bound, so points shown
    // as 0, 2 or unbound tells untouched, read and cleared apart.
    DescribedChannels() {
        item["pos.Y"].Set(values.Float(500));
        item["count"].Set(values.Int(70));
        item["on"].Set(values.Int(256));
        item["rate"].Set(values.Float(-3));
        item["points"].Set(values.Ints({1, 2}));
        record.points.BindByQuery(Loan(*values.Ints({})));
    }

    std::vector<std::string> Declarations(const CTqAttributeDescription& declared) {
        return monitor.CallsDuring([&] { NewItem(declared); });
    }

    host::Item& item = NewItem(description);
    const std::shared_ptr<host::Evaluation> evaluation = monitor.Make<host::Evaluation>();
    const std::shared_ptr<host::ChannelAccess> access = monitor.Make<host::ChannelAccess>(0.0);
};

TEST_F(DescribedChannels, DeclaresEachChannelWithItsDefault) {
    EXPECT_THAT(Declarations(description),
                ElementsAreArray({"DeclareChannel(pos, float)", "SetVectorKind(XYZ)", "SetDefaultVector()",
                                  "DeclareChannel(count, integer)", "SetHintTable(5=few, -1)",
                                  "SetDefaultNumbers(0, 8)", "DeclareChannel(on, boolean)", "SetDefaultNumbers(0, 1)",
                                  "DeclareChannel(rate, float)", "SetDefaultNumbers(0.5, 0)",
                                  "DeclareChannel(label, string)", "SetStorageType(string)", "DefaultValueObject()",
                                  "WriteText(sparks)", "DeclareChannel(points, +array)", "SetStorageType(+array)"}));
    // A default text that cannot be made does not stop the declaration: the label channel still
    // exists and holds an empty text.
    monitor.Fail("DefaultValueObject");
    EXPECT_EQ(NewItem(description)["label"].value->Describe(), "\"\"");
    EXPECT_EQ(description.DeclareChannels(stranger), ResultFailed);
}

TEST_F(DescribedChannels, DeclaresStorageOnlyWithoutADefault) {
    CTqAttributeDescription stored;
    stored.AddAttribute("a", "integer");
    stored.SetStorage();
    // The default set last wins even though its kind differs, so 3 is declared and 2.5 is gone.
    stored.SetDefaultFloat(2.5);
    stored.SetDefaultInt(3);
    stored.AddAttribute("b", "matrix4");
    // Binding the whole channel brings a storage call for matrix4 but not for matrix4x, so the
    // type name must match in full and not just by its beginning.
    for (const char* type : {"matrix4", "matrix4x"}) {
        stored.AddAttribute("c", type);
        stored.BindChanModWhole(1, 0);
    }
    EXPECT_THAT(Declarations(stored),
                ElementsAre("DeclareChannel(a, integer)", "SetDefaultNumbers(0, 3)", "DeclareChannel(b, matrix4)",
                            "DeclareChannel(c, matrix4)", "SetStorageType(matrix4)", "DeclareChannel(c, matrix4x)"));
}

TEST_F(DescribedChannels, PadsAShortDefaultVectorWithZeros) {
    // Letters and defaults may arrive in either order. Ten letters with two defaults make ten
    // channels of one digit each, hence 45 and eight zeros.
    for (const bool lettersFirst : {false, true}) {
        CTqAttributeDescription wide;
        wide.AddAttribute("v", "float");
        if (lettersFirst) wide.SetVectorComponents("abcdefghij");
        wide.SetDefaultVector(std::array{4.0, 5.0});
        if (!lettersFirst) wide.SetVectorComponents("abcdefghij");
        std::string defaults;
        for (const host::Channel& channel : NewItem(wide).channels) defaults += channel.value->Describe();
        EXPECT_EQ(defaults, "4500000000") << lettersFirst;
    }
}

TEST_F(DescribedChannels, ReadsEvaluationInputsOrTheirFallbacks) {
    // The inputs are added before the time and the label change, yet the read returns the new
    // values, because they are fetched in ReadEvalInputs and not here.
    const std::int32_t first = description.AddEvalInputs(Loan(*evaluation), Loan(item));
    evaluation->time = 2;
    const std::string longLabel(3000, 'x');
    item["label"].Set(values.String(longLabel));
    description.ReadEvalInputs(Loan(*evaluation), first, &record);
    EXPECT_EQ(record.Describe(), "2 (1 100 3) 70 true -1 '" + longLabel + "' 2");

    Emitter withoutAttributes = record;
    description.ReadEvalInputs(stranger, first, &withoutAttributes);
    // The handle is made before the failures are switched on, so they strike the read itself.
    // Fallbacks are zeros rather than the declared defaults, but they are clamped as well: count
    // falls back to 0 and is lifted to its minimum of 5, not to its default of 8.
    const CTqUser_Attributes attributes{Loan(*evaluation)};
    monitor.Fail("");
    description.ReadEvalInputs(attributes, first, &record);
    for (const Emitter* read : {&record, &withoutAttributes})
        EXPECT_EQ(read->Describe(), "0 (0 0 0) 5 false 0 '' unbound");
}

TEST_F(DescribedChannels, RequestsOutputsWithoutReadingThem) {
    CTqAttributeDescription mixed;
    EXPECT_EQ(mixed.AddEvalInputs(Loan(*evaluation), Loan(item)), 0);
    // Has a field but no SetEvalInput, so it is neither requested nor read.
    mixed.AddAttribute("on", "boolean");
    mixed.BindBoolField(offsetof(Emitter, on));
    mixed.AddAttribute("pos", "float");
    mixed.SetVectorComponents("XY");
    mixed.SetEvalInput(kRequestWrite);
    mixed.BindVectorField(offsetof(Emitter, pos));
    mixed.AddAttribute("count", "integer");
    mixed.SetEvalInput(kRequestRead | kRequestWrite);
    mixed.BindIntField(offsetof(Emitter, count));

    EXPECT_THAT(
        monitor.CallsDuring([&] {
            // The nested call finishes before the read begins, since arguments are evaluated
            // first. The components of pos are requested for writing alone and cause no read call,
            // whereas count is requested for both and is read.
            mixed.ReadEvalInputs(Loan(*evaluation), mixed.AddEvalInputs(Loan(*evaluation), Loan(item)), &record);
        }),
        ElementsAre("RequestChannel(pos.X, 2)", "RequestChannel(pos.Y, 2)", "RequestChannel(count, 3)", "ReadInt(12)"));

    // ReadEvalInputs falls back when given the stranger, but AddEvalInputs throws, and it passes a
    // host error code on unchanged.
    EXPECT_EQ(ThrownBy([&] { mixed.AddEvalInputs(stranger, Loan(item)); }), ResultFailed);
    for (const char* call : {"RequestChannel(pos.Y", "RequestTime"}) {
        monitor.Fail(call, 0, 1);
        EXPECT_EQ(ThrownBy([&] { description.AddEvalInputs(Loan(*evaluation), Loan(item)); }), host::kInjectedFailure);
    }
}

TEST_F(DescribedChannels, ServesSeveralThreadsAtOnce) {
    // Each thread has its own evaluation, bindings, indices and record, while the description and
    // the item are shared. State kept in the description between these calls would let the threads
    // disturb each other.
    const auto modifier = [&] {
        const auto own = monitor.Make<host::Evaluation>();
        host::ChannelBindings bindings;
        std::vector<std::int32_t> indices(item.channels.size(), -1);
        double time = 0;
        for (int round = 0; round < 20; ++round) {
            Emitter read;
            description.ReadEvalInputs(Loan(*own), description.AddEvalInputs(Loan(*own), Loan(item)), &read);
            description.ResolveChannelIndices(&bindings, Loan(item), indices.data());
            // Nothing is animated, so no index is set and the values come from the input, which
            // here is the output record itself. Clamping them a second time changes nothing.
            description.ReadByChannelIndex(&bindings, &time, &read, &read);
            EXPECT_EQ(read.Describe(), "0 (1 100 3) 70 true -1 'sparks' 2");
        }
    };
    // The destructors join the threads at the end of this scope, so the fixture outlives their
    // work.
    const std::jthread threads[] = {std::jthread(modifier), std::jthread(modifier), std::jthread(modifier)};
}

TEST_F(DescribedChannels, ReadsAnItemOrItsFallbacks) {
    description.ReadItemChannels(Loan(*access), Loan(item), &record);
    EXPECT_EQ(record.Describe(), "-7 (1 100 3) 70 true -1 'sparks' 2");

    const auto expectFallbacks = [&](HostObject channels, HostObject owner) {
        // Starts from a record that a good read has filled, so a field skipped by the failing read
        // would still show its old value, such as 70 or 'sparks'. Time is not read from an item
        // and keeps -7.
        Emitter read = record;
        description.ReadItemChannels(channels, owner, &read);
        EXPECT_EQ(read.Describe(), "-7 (0 0 0) 5 false 0 '' unbound");
    };
    expectFallbacks(Loan(*access), Loan(host.scene->Add("mesh", "without channels")));
    expectFallbacks(stranger, Loan(item));
    expectFallbacks(Loan(*access), nullptr);
    for (const char* call : {"ReadIntChannel", "ReadFloatChannel", "ReadTextChannel", "ReadObjectChannel"})
        monitor.Fail(call);
    expectFallbacks(Loan(*access), Loan(item));
}

TEST_F(DescribedChannels, AVectorFieldWithoutLettersIsLeftAlone) {
    // Null and empty letters both leave the vector without components. No way of reading then has
    // anything to store, and pos must keep -7 instead of receiving a fallback of zero.
    for (const char* letters : {static_cast<const char*>(nullptr), ""}) {
        CTqAttributeDescription bare;
        bare.AddAttribute("rate", "float");
        bare.SetVectorComponents(letters);
        bare.SetEvalInput(kRequestRead);
        bare.SetReadByIndex();
        bare.BindVectorField(offsetof(Emitter, pos));

        host::ChannelBindings bindings;
        std::vector<std::int32_t> indices(item.channels.size(), -1);
        bare.ReadEvalInputs(Loan(*evaluation), bare.AddEvalInputs(Loan(*evaluation), Loan(item)), &record);
        bare.ReadItemChannels(Loan(*access), Loan(item), &record);
        bare.ResolveChannelIndices(&bindings, Loan(item), indices.data());
        bare.ReadByChannelIndex(&bindings, nullptr, &record, &record);
        EXPECT_THAT(record.pos, ElementsAre(-7, -7, -7));
    }
}

// Keeps the bindings and indices that Resolve fills and Read uses. An index of -1 means that
// nothing is bound, and the value then comes from the input record.
class ChannelsByIndex : public DescribedChannels {
protected:
    ResultCode Resolve(host::Item& owner) {
        return description.ResolveChannelIndices(&bindings, Loan(owner), indices.data());
    }

    /// From an input whose fields that are not read by index differ from the record's.
    std::string Read() {
        double time = 20;
        Emitter input;
        input.time = 99;
        input.pos = {1, 200, 3};
        input.label = "input";
        input.points.BindByQuery(Loan(*values.Ints({1})));
        description.ReadByChannelIndex(&bindings, &time, &record, &input);
        return record.Describe();
    }

    // The animation returns the time, which Read sets to 20, so a 20 in the result marks a value
    // that came through the service.
    void Animate(const char* channel) {
        item[channel].animation = [this](double time) { return values.Float(time); };
    }

    // The result while no index is set: 200 is cut to 100, count is lifted to 5 and rate to -1,
    // and the fields not read by index stay as they were in the record.
    static constexpr const char* kClampedInput = "-7 (1 100 3) 5 true -1 'stale' 0";
    host::ChannelBindings bindings;
    std::vector<std::int32_t> indices = std::vector<std::int32_t>(item.channels.size(), -1);
};

TEST_F(ChannelsByIndex, ReadsWhatTheServiceBindsAndTheRestFromTheInput) {
    EXPECT_EQ(Resolve(item), ResultOk);
    // Resolving succeeds, but no channel is animated, so no index is set and the item's count of
    // 70 stays unseen.
    EXPECT_TRUE(description.AllIndicesUnset(indices.data()));
    EXPECT_EQ(Read(), kClampedInput);

    // One animated component is enough to have all three components of the vector bound.
    Animate("pos.Z");
    EXPECT_THAT(
        monitor.CallsDuring([&] { Resolve(item); }),
        testing::IsSupersetOf({"FindChannel(pos.X)", "BindChannel(0, 1)", "BindChannel(1, 1)", "BindChannel(2, 1)"}));
    EXPECT_FALSE(description.AllIndicesUnset(indices.data()));

    Animate("count");
    Animate("rate");
    item["on"].animation = [this](double) { return values.Int(0); };
    Resolve(item);
    EXPECT_EQ(Read(), "-7 (1 100 20) 20 false 20 'stale' 0");
}

TEST_F(ChannelsByIndex, NeverHandsTheServiceAChannelThatWasNotFound) {
    EXPECT_TRUE(description.AllIndicesUnset(nullptr));
    Animate("pos.X");
    // Plants a binding while the indices are still -1. Reading through it would give 20 for pos.X
    // instead of the input's 1.
    bindings[0] = &item["pos.X"];
    EXPECT_EQ(Read(), kClampedInput) << "nothing is resolved yet";

    Resolve(item);
    // An item without channels is no error, but the indices of the previous item must be cleared,
    // or the next read would use its bindings.
    EXPECT_EQ(Resolve(host.scene->Add("mesh", "without channels")), ResultOk);
    EXPECT_TRUE(description.AllIndicesUnset(indices.data()));
    EXPECT_EQ(Read(), kClampedInput);
}

TEST_F(ChannelsByIndex, ForgetsTheLastItemWhenItCannotResolveAnother) {
    static constexpr const char* kAnimated = "-7 (1 100 3) 20 true -1 'stale' 0";
    Animate("count");
    Resolve(item);
    EXPECT_EQ(Read(), kAnimated);
    EXPECT_EQ(description.ResolveChannelIndices(&bindings, stranger, indices.data()), ResultFailed);
    EXPECT_EQ(Read(), kClampedInput);

    Resolve(item);
    // Without the module, resolving fails and the read has to manage with the input alone.
    // Bringing the module back does not revive the old indices, so a new Resolve is needed.
    module.reset();
    EXPECT_EQ(Resolve(item), ResultFailed);
    EXPECT_EQ(Read(), kClampedInput);
    module.emplace(thisModule.CreateModuleObject(), *host.context);
    EXPECT_EQ(Read(), kClampedInput) << "nothing has been resolved since the failure";
    EXPECT_EQ(Resolve(item), ResultOk);
    EXPECT_EQ(Read(), kAnimated);
}

class ChannelModifier : public DescribedChannels {
protected:
    struct Inputs {
        CTqUser_Value time, pos[3], count, label;
        CTqUser_ValueArray whole;
        std::int32_t plainCount = 0;
    };

    ChannelModifier() {
        modifier.AddTimeChanModInput(offsetof(Inputs, time));
        modifier.AddAttribute("pos", "float");
        modifier.SetVectorComponents("XYZ");
        // The kind of binding adjusts the flags. This one and the whole binding drop
        // kChanModFlag4, while BindChanModFlag4 adds it, so the host sees 1 here, 2 for the whole
        // pos and 6 for label.
        modifier.BindChanModChannel(1 | kChanModFlag4, offsetof(Inputs, pos));
        // Has no binding, so it is passed over both when inputs are added and when values are
        // bound.
        modifier.AddAttribute("unused", "float");
        modifier.AddAttribute("count", "integer");
        modifier.BindIntField(offsetof(Inputs, plainCount));
        modifier.BindChanModChannel(kChanModFlag2, offsetof(Inputs, count));
        modifier.AddAttribute("label", "string");
        modifier.BindChanModFlag4(kChanModFlag2, offsetof(Inputs, label));
        modifier.AddAttribute("pos", "float");
        modifier.SetVectorComponents("XY");
        modifier.BindChanModWhole(kChanModFlag2 | kChanModFlag4, offsetof(Inputs, whole));
    }

    static std::string Shown(const CTqLocalizedObject& handle) {
        return handle.IsBound() ? host::Object::From<host::Value>(handle.RawInterface())->Describe() : "unbound";
    }

    CTqAttributeDescription modifier;
    Inputs inputs;
    const Loan setup{*monitor.Make<host::ChannelModSetup>(item, 1.5)};
};

TEST_F(ChannelModifier, AddsAndBindsItsInputsByMode) {
    EXPECT_THAT(
        monitor.CallsDuring([&] { EXPECT_EQ(modifier.AddChanModInputs(setup), ResultOk); }),
        ElementsAre("AddTime()", "AddChannel(pos.X, 1)", "AddChannel(pos.Y, 1)", "AddChannel(pos.Z, 1)",
                    "AddChannel(count, 2)", "AddChannel(label, 6)", "AddChannel(pos.X, 2)", "AddChannel(pos.Y, 2)"));
    // The whole vector was added as two channels but is fetched with one call, giving [1, 500].
    // This description sets no limits, so 500 is kept.
    EXPECT_THAT(
        monitor.CallsDuring([&] { modifier.BindChanModValues(setup, &inputs); }),
        ElementsAre("TimeValue()", "ChannelValue(pos.X)", "ChannelValue(pos.Y)", "ChannelValue(pos.Z)",
                    "ChannelValueWithFlag2(count)", "ChannelValueWithFlag4(label)", "ChannelValueWithFlag2(pos)"));
    modifier.ReadItemChannels(Loan(*access), Loan(item), &inputs);
    EXPECT_EQ(inputs.plainCount, 70);
    EXPECT_THAT((std::array{Shown(inputs.time), Shown(inputs.pos[0]), Shown(inputs.pos[1]), Shown(inputs.pos[2]),
                            Shown(inputs.count), Shown(inputs.label), Shown(inputs.whole)}),
                ElementsAre("1.5", "1", "500", "3", "70", "\"sparks\"", "[1, 500]"));
}

TEST_F(ChannelModifier, StopsAtTheFirstFailure) {
    const auto add = [&](HostObject on) { return ThrownBy([&] { modifier.AddChanModInputs(on); }); };
    const auto bind = [&](HostObject on) { return ThrownBy([&] { modifier.BindChanModValues(on, &inputs); }); };
    EXPECT_EQ(add(stranger), ResultFailed);
    EXPECT_EQ(bind(stranger), ResultFailed);
    // Lets the first AddChannel pass and fails the second, once, so that adding again succeeds.
    monitor.Fail("AddChannel", 1, 1);
    EXPECT_EQ(add(setup), host::kInjectedFailure);
    ASSERT_EQ(add(setup), ResultOk);

    // Binding stops at count: pos comes earlier and has its values, label comes later and stays
    // unbound.
    item["count"].value->Refuse(vt_ITqValue::kGuid);
    EXPECT_EQ(bind(setup), ResultNoInterface);
    EXPECT_EQ(Shown(inputs.pos[1]) + Shown(inputs.label), "500unbound");
    // A failed fetch also drops the handle left by the previous bind, so no old value stays
    // behind.
    monitor.Fail("ChannelValue(pos.Y");
    EXPECT_EQ(bind(setup), host::kInjectedFailure);
    EXPECT_EQ(Shown(inputs.pos[1]), "unbound");
}

}  // namespace
