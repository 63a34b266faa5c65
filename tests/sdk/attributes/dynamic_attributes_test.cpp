/*
 * Checks CTqDynamicAttributes, a list of attributes holding host values, together with the
 * description that fills it and reads it back into a record. A write marks the attribute as set,
 * announces the change and then stores the value; the getters trust that mark, while the plain
 * reads ignore it. Types that depend on other attributes are resolved once the determining ones
 * are set, and resetting one of those undoes the resolution. Watched overrides the hooks to log
 * the announcements and to steer flags, types and UI answers.
 */
#include "sdk/attributes/dynamic_attributes.h"

#include <functional>

#include "tests/sdk/attributes/emitter.h"

namespace {

using host::Loan;

struct Watched : CTqDynamicAttributes {
    void OnAttrChanged(std::uint32_t index) override {
        // Logs the value as it is at the moment of the announcement. Since that precedes the
        // write, the log shows the old value next to the new mark.
        const auto* value = host::Object::From<host::Value>(AttrValueHandle(index).RawInterface());
        seen.push_back((IsAttrSet(index) ? "set " : "unset ") + (value ? value->Describe() : "nothing"));
    }
    bool IsAttrEnabled(std::uint32_t index, CTqUser_Message&) override { return index != kRate; }
    void FillAttrUIHints(std::uint32_t index, CTqUser_UIHints& hints) override { hints.SetMaxInt(index); }
    std::unique_ptr<CTqDynamicUIValue> MakeAttrUIValue(std::uint32_t index) override {
        return index == kCount ? std::make_unique<CountedValue>(alive, "made") : nullptr;
    }
    std::uint32_t GetAttrFlags(std::uint32_t index) override {
        // Adds flags that a test can change between calls. The lookup inserts 0 for an index not
        // yet in the map, which adds nothing.
        return CTqDynamicAttributes::GetAttrFlags(index) | computedFlags[index];
    }
    const char* VariableTypeName(std::uint32_t index) override {
        // Gives rate and time a type other than their declared float, so resolving them has a
        // visible effect.
        return index == kRate || index == kTime ? "string" : CTqDynamicAttributes::VariableTypeName(index);
    }

    std::vector<std::string> seen;
    std::map<std::uint32_t, std::uint32_t> computedFlags;
    int alive = 0;
};

class DynamicAttributes : public EmitterTest {
protected:
    DynamicAttributes() { description.AddToDynamicAttributes(attributes); }

    /// One character for each attribute: whether it has the flag.
    std::string Having(std::uint32_t flag) const {
        // The marks stand in the order time, pos, count, on, rate, label, points.
        std::string marks;
        for (std::uint32_t i = 0; i < kEmitterAttributes; ++i)
            marks += attributes.AttrFlagsWithSet(i) & flag ? 'x' : '-';
        return marks;
    }

    std::string Read() {
        description.ReadFromDynamicAttributes(attributes, &record);
        return record.Describe();
    }

    Watched attributes;
};

TEST_F(DynamicAttributes, FindsTheFirstExactNameAndKeepsItInPlace) {
    const char* name = nullptr;
    attributes.AttrName(kCount, &name);
    // Keeps a reference across the growth: neither the names nor the handles may move when
    // attributes are added.
    const CTqUser_Value& handle = attributes.AttrValueHandle(kCount);
    for (int i = 0; i < 100; ++i) attributes.AddAttribute("count", "float");
    EXPECT_STREQ(name, "count");
    EXPECT_EQ(&handle, &attributes.AttrValueHandle(kCount));

    std::uint32_t index = 0;
    EXPECT_EQ(attributes.AttrFind("count", &index), ResultOk);
    EXPECT_EQ(index, kCount);
    // Names must match in full and in case, and component names such as pos.X are not understood
    // here. A miss sets the index to the count, which is not a valid index.
    for (const char* other : {"Count", "coun", "pos.X", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(attributes.AttrFind(other, &index), ResultNotFound);
        EXPECT_EQ(index, attributes.AttrCount());
    }
}

TEST_F(DynamicAttributes, RejectsAnIndexBeyondTheCount) {
    constexpr std::uint32_t kBeyond = kEmitterAttributes;
    std::string text;
    const std::function<void()> calls[] = {[&] { attributes.GetInt(kBeyond, 0); },
                                           [&] { attributes.WriteBool(kBeyond, true); },
                                           [&] { attributes.ReadTextString(kBeyond, text); },
                                           [&] { attributes.ResetAttr(kBeyond); },
                                           [&] { attributes.AttrUIHints(kBeyond, nullptr); },
                                           [&] { attributes.AttrValueHints(kBeyond, nullptr); },
                                           [&] { attributes.AttrDisabledMessage(kBeyond, nullptr); }};
    for (const auto& call : calls) EXPECT_EQ(ThrownBy(call), ResultOutOfRange) << &call - calls;
    EXPECT_THAT(attributes.seen, IsEmpty());
    char buffer[4];
    // A fresh object has no current attribute, so this read is out of range as well.
    EXPECT_EQ(DynamicAttributesData().ReadCurrentText(buffer, sizeof buffer), ResultOutOfRange);
}

TEST_F(DynamicAttributes, MarksAndAnnouncesAWriteBeforeItHappens) {
    attributes.WriteInt(kCount, 3);
    attributes.WriteInt(kCount, 4);
    attributes.WriteBool(kOn, true);
    attributes.WriteText(kLabel, "new");
    // The mark and the announcement come before the write and are not taken back when it fails, so
    // rate still counts as set.
    monitor.Fail("WriteFloat");
    EXPECT_EQ(attributes.WriteFloat(kRate, 2), host::kInjectedFailure);
    // Asking for the value object marks and announces points, where the last argument is true, but
    // not pos, where it is false.
    for (const std::uint32_t index : {kPos, kPoints}) {
        host::ModuleRef<vt_ITqValue> value;
        EXPECT_EQ(attributes.AttrValueObject(index, value.Out(), index == kPoints), ResultOk);
    }
    EXPECT_THAT(attributes.seen, ElementsAre("set 0", "set 3", "set 0", "set \"\"", "set 0", "set []"));
    EXPECT_EQ(Having(AttrFlagIsSet), "--xxxxx");
}

TEST_F(DynamicAttributes, GettersIgnoreAValueThatIsNotSet) {
    const std::string longText(3000, 'x');
    // Writing through the handle goes past the list, so the value changes but the attribute does
    // not become set. The getters then give their fallbacks, while ReadBool and ReadTextString
    // return what is stored.
    attributes.AttrValueHandle(kOn).WriteInt(2);
    attributes.AttrValueHandle(kLabel).WriteText(longText.c_str());
    std::string text;
    bool on = false;
    EXPECT_EQ(attributes.GetInt(kOn, 7), 7);
    EXPECT_FALSE(attributes.GetBool(kOn, false));
    EXPECT_TRUE(attributes.GetText(kLabel, text, "fallback") && text == "fallback");
    EXPECT_FALSE(attributes.GetValueObject(kPoints, record.points));
    EXPECT_TRUE(attributes.ReadBool(kOn, &on) == ResultOk && on);
    EXPECT_TRUE(attributes.ReadTextString(kLabel, text) == ResultOk && text == longText);

    // The result is ignored; the write serves to mark points as set, after which its value object
    // is handed out.
    attributes.WriteInt(kPoints, 0);
    attributes.WriteInt(kOn, 0);
    EXPECT_FALSE(attributes.GetBool(kOn, true));
    EXPECT_TRUE(attributes.GetValueObject(kPoints, record.points));
    // Now the mark is there but the kind is wrong: the value of on is neither an array nor a text.
    // The getters report false, and text keeps its earlier content instead of taking the fallback.
    EXPECT_FALSE(attributes.GetValueObject(kOn, record.points));
    EXPECT_EQ(attributes.ReadTextString(kOn, text), ResultNotImplemented);
    EXPECT_FALSE(attributes.GetText(kOn, text, "fallback"));
    EXPECT_EQ(text, longText);
}

TEST_F(DynamicAttributes, FailsWhereTheHostMadeNoValue) {
    constexpr std::uint32_t kOdd = kEmitterAttributes;
    // The attribute is added although the host has no value for its type. It keeps its index and
    // name, its reads and writes fail, and its getters return their fallbacks.
    attributes.AddAttribute("odd", "no such type");
    std::int32_t number = 7;
    HostObject value = nullptr;
    EXPECT_EQ(attributes.AttrTypeCode(kOdd, &number), ResultFailed);
    EXPECT_EQ(attributes.AttrValueObject(kOdd, &value, 0), ResultNotFound);
    EXPECT_EQ(attributes.ReadInt(kOdd, &number), ResultFailed);
    EXPECT_EQ(attributes.WriteInt(kOdd, 1), ResultFailed);
    EXPECT_EQ(attributes.GetFloat(kOdd, 2.5), 2.5);
    EXPECT_TRUE(attributes.GetBool(kOdd, true));

    // Without the module no values are made at all. Numbers still come from the description's
    // defaults, but text and arrays have nowhere to be read from, so label ends empty instead of
    // 'sparks' and points, bound just before, ends unbound.
    module.reset();
    CTqDynamicAttributes withoutService;
    description.AddToDynamicAttributes(withoutService);
    description.ApplyDefaults(withoutService);
    record.points.BindByQuery(Loan(*values.Ints({})));
    description.ReadFromDynamicAttributes(withoutService, &record);
    EXPECT_EQ(record.Describe(), "0 (-7 -7 -7) 8 true 0.5 '' unbound");
}

TEST_F(DynamicAttributes, ReadsBackAsDefaultsUntilWritten) {
    // Nothing has been written or applied yet, so the defaults come from the description, and
    // reading them does not make count pass for set.
    EXPECT_EQ(Read(), "0 (-7 -7 -7) 8 true 0.5 'sparks' 0");
    EXPECT_FALSE(record.countIsSet);
    attributes.WriteInt(kCount, 2);
    // Applying the defaults skips count, which is already set. Its 2 is then lifted to the minimum
    // of 5 and not replaced by the default of 8. Attributes without a default stay unset.
    EXPECT_EQ(description.ApplyDefaults(attributes), ResultOk);
    EXPECT_EQ(Having(AttrFlagIsSet), "--xxxx-");
    EXPECT_EQ(Read(), "0 (-7 -7 -7) 5 true 0.5 'sparks' 0");
    EXPECT_TRUE(record.countIsSet);

    CTqAttributeDescription mismatched;
    mismatched.AddAttribute("count", "integer");
    // A bool default on an integer attribute is not converted, so the field reads as 0 and not as
    // 1.
    mismatched.SetDefaultBool(true);
    mismatched.SetAttrFlags(0x101);
    mismatched.BindIntField(offsetof(Emitter, count));
    CTqDynamicAttributes other;
    mismatched.AddToDynamicAttributes(other);
    mismatched.ReadFromDynamicAttributes(other, &record);
    EXPECT_EQ(record.count, 0) << "a default of another kind does not count";
    EXPECT_EQ(other.AttrFlagsWithSet(0), 0x101U);
}

TEST_F(DynamicAttributes, RetypesOnlyForAnotherTypeOrNone) {
    attributes.WriteInt(kCount, 3);
    // The same type again leaves the value and its mark alone, whereas a null type clears both, so
    // the next write announces an old value of 0.
    attributes.RetypeAttr(kCount, "integer");
    EXPECT_EQ(attributes.GetInt(kCount, 7), 3);
    attributes.RetypeAttr(kCount, nullptr);
    EXPECT_EQ(attributes.GetInt(kCount, 7), 7);
    attributes.WriteInt(kCount, 4);
    // The attribute loses its mark, but the host makes no new value and the old one stays in
    // place. The next write therefore announces 4.
    attributes.RetypeAttr(kCount, "no such type");
    EXPECT_FALSE(attributes.IsAttrSet(kCount));
    attributes.WriteInt(kCount, 5);
    EXPECT_THAT(attributes.seen, ElementsAre("set 0", "set 0", "set 4")) << "the second value outlives the failure";
}

TEST_F(DynamicAttributes, ResolvesVariableTypesOnceTheDeterminersAreSet) {
    attributes.computedFlags = {{kCount, AttrFlagTypeDeterminer}};
    // The determiner count is not set yet, but no attribute has a variable type, so there is
    // nothing to require it for. Nothing is marked as resolved either, as the check after the next
    // call shows.
    attributes.ResolveVariableTypes();
    attributes.computedFlags[kRate] = attributes.computedFlags[kLabel] = AttrFlagVariableType;
    EXPECT_EQ(ThrownBy([&] { attributes.ResolveVariableTypes(); }), ResultRequiredNotSet);
    EXPECT_EQ(Having(AttrFlagTypesResolved), "-------");

    // Sets count and with it the determiner. Resolving then turns rate from a float into a string
    // and drops its default, while label keeps its text; the resolved mark goes to all attributes,
    // not just to those two.
    description.ApplyDefaults(attributes);
    attributes.ResolveVariableTypes();
    EXPECT_EQ(Having(AttrFlagTypesResolved), "xxxxxxx");
    EXPECT_EQ(Having(AttrFlagIsSet), "--xx-x-");
    EXPECT_EQ(attributes.WriteText(kRate, "now a text"), ResultOk);

    // Label determines nothing, so its reset clears its own mark and leaves the types resolved.
    attributes.ResetAttr(kLabel);
    EXPECT_EQ(Having(AttrFlagIsSet) + Having(AttrFlagTypesResolved), "--xxx--xxxxxxx");
    // Makes count both a determiner and variable, so its reset also reaches itself and must still
    // end. It clears the variable attributes count and rate and every resolved mark; on keeps its
    // value.
    attributes.computedFlags[kCount] |= AttrFlagVariableType;
    attributes.ResetAttr(kCount);
    EXPECT_EQ(Having(AttrFlagIsSet) + Having(AttrFlagTypesResolved), "---x----------");
    attributes.ResetAllAttrs();
    EXPECT_EQ(Having(AttrFlagIsSet), "-------");
}

TEST_F(DynamicAttributes, ReadsABoolAsWrittenOrAsItsDefault) {
    CTqAttributeDescription switches;
    // The two attributes share a name and differ by index, default and field. Writing the opposite
    // of each default then shows that a written false beats a default of true.
    for (const bool fallback : {false, true}) {
        switches.AddAttribute("switch", "boolean");
        switches.SetDefaultBool(fallback);
        switches.BindBoolField(fallback ? offsetof(Emitter, countIsSet) : offsetof(Emitter, on));
    }
    CTqDynamicAttributes both;
    switches.AddToDynamicAttributes(both);
    const auto read = [&] {
        switches.ReadFromDynamicAttributes(both, &record);
        return std::pair(record.on, record.countIsSet);
    };
    EXPECT_EQ(read(), std::pair(false, true));
    EXPECT_EQ(both.WriteBool(0, true), ResultOk);
    EXPECT_EQ(both.WriteBool(1, false), ResultOk);
    EXPECT_EQ(read(), std::pair(true, false));

    bool on = false;
    EXPECT_TRUE(both.ReadBool(0, &on) == ResultOk && on);
    // Attribute 1 holds false, so a read that stored its result in spite of the failure would turn
    // on to false.
    monitor.Fail("ReadInt");
    EXPECT_EQ(both.ReadBool(1, &on), host::kInjectedFailure);
    EXPECT_TRUE(on) << "a failed read leaves the bool as it was";
}

TEST_F(DynamicAttributes, TheFirstAttributeCountsLikeTheOthers) {
    // Starts at 7 so that the 0 found cannot be a leftover. The rest of the test gives index 0
    // each role in turn, as a determiner and then as a variable type, because a check that took 0
    // for none would pass it over.
    std::uint32_t index = 7;
    EXPECT_EQ(attributes.AttrFind("-time-", &index), ResultOk);
    EXPECT_EQ(index, kTime);

    attributes.SetAttrFlags(kTime, AttrFlagTypeDeterminer);
    attributes.SetAttrFlags(kRate, AttrFlagVariableType);
    EXPECT_EQ(attributes.AttrFlagsWithSet(kTime), AttrFlagTypeDeterminer);
    EXPECT_EQ(ThrownBy([&] { attributes.ResolveVariableTypes(); }), ResultRequiredNotSet);
    attributes.WriteFloat(kTime, 1);
    EXPECT_EQ(attributes.AttrFlagsWithSet(kTime), AttrFlagTypeDeterminer | AttrFlagIsSet);
    attributes.ResolveVariableTypes();
    EXPECT_EQ(Having(AttrFlagTypesResolved), "xxxxxxx");
    attributes.ResetAttr(kTime);
    EXPECT_EQ(Having(AttrFlagTypesResolved), "-------");

    // With the roles changed there is no determiner left, so resolving needs nothing to be set and
    // turns time into a string.
    attributes.SetAttrFlags(kTime, AttrFlagVariableType);
    attributes.SetAttrFlags(kRate, 0);
    attributes.ResolveVariableTypes();
    const char* type = nullptr;
    attributes.AttrTypeName(kTime, &type);
    EXPECT_STREQ(type, "string");
    attributes.WriteText(kTime, "set");
    attributes.ResetAllAttrs();
    EXPECT_EQ(Having(AttrFlagIsSet), "-------");
}

TEST_F(DynamicAttributes, AnswersTheUserInterfaceThroughItsHooks) {
    // Calls go through the interface type, as the host's would, and must still reach the hooks in
    // Watched. The hint shows the index it was asked for, 3 for on.
    CTqImpl_AttributesUI& ui = attributes;
    const Loan hints(*monitor.Make<host::UIHints>());
    EXPECT_THAT(monitor.CallsDuring([&] { EXPECT_EQ(ui.AttrUIHints(kOn, hints), ResultOk); }),
                ElementsAre("SetMaxInt(3)"));

    ValueHints value;
    ASSERT_EQ(ui.AttrValueHints(kCount, value.Out()), ResultOk);
    EXPECT_STREQ(value.Call(&vt_ITqUIValueHints::ChoiceLabel, 0), "made");
    // No value is made for on. The object from the call before is gone too, as the count of 0
    // shows.
    EXPECT_EQ(ui.AttrValueHints(kOn, value.Out()), ResultNotImplemented);
    EXPECT_EQ(attributes.alive, 0);

    const auto message = monitor.Make<host::Message>();
    // For an enabled attribute the answer is the code already in the message, so ResultNo comes
    // back. For rate the hook says no and the answer becomes ResultDisabled.
    message->code = ResultNo;
    EXPECT_EQ(ui.AttrDisabledMessage(kOn, Loan(*message)), ResultNo);
    EXPECT_EQ(ui.AttrDisabledMessage(kRate, Loan(*message)), ResultDisabled);
    // Without a usable message the call fails, whether the attribute is enabled or not.
    EXPECT_EQ(ui.AttrDisabledMessage(kRate, nullptr), ResultFailed);
    EXPECT_EQ(ui.AttrDisabledMessage(kOn, stranger), ResultFailed);
}

}  // namespace
