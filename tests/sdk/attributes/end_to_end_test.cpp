#include "sdk/attributes/attributes_from_description.h"
#include "sdk/attributes/dynamic_attributes.h"
#include "sdk/runtime/spawner.h"
#include "tests/sdk/attributes/emitter.h"

namespace {

using host::Loan;
using Attributes = host::ModuleRef<vt_ITqAttributes>;

constexpr Spawner<CTqDynamicAttributes, CTqAttributesThunks> kDynamic("test.dynamic");
constexpr Spawner<CTqAttributesFromDesc, CTqAttributesThunks> kDirect("test.direct");

/// Disables its channel while the item is switched off.
struct OnlyWhileOn : ChannelUICallbacks {
    explicit OnlyWhileOn(const CTqAttributeDescription& owner) : description(owner) {}
    bool TestChannelEnabled(CTqUser_Item& item, CTqUser_ChannelRead& channels, CTqUser_Message&) override {
        Emitter emitter;
        description.ReadItemChannels(channels, item, &emitter);
        return emitter.on;
    }
    const CTqAttributeDescription& description;
};

/// What a form of the host does with either kind of attributes, through the function table alone.
void FillInForm(const Attributes& form) {
    using Table = vt_ITqAttributes;
    ASSERT_EQ(form.Call(&Table::AttrCount), kEmitterAttributes);
    std::uint32_t index = 0;
    ASSERT_EQ(form.Call(&Table::AttrFind, "count", &index), ResultOk);

    const char *name = nullptr, *type = nullptr;
    std::int32_t code = 0, count = 0;
    double rate = 0;
    char label[8] = "";
    const ResultCode results[] = {
        form.Call(&Table::AttrName, index, &name),     form.Call(&Table::AttrTypeName, index, &type),
        form.Call(&Table::AttrTypeCode, index, &code), form.Call(&Table::ReadInt, index, &count),
        form.Call(&Table::ReadFloat, kRate, &rate),    form.Call(&Table::ReadText, kLabel, label, sizeof label),
        form.Call(&Table::WriteInt, index, 1),         form.Call(&Table::WriteFloat, kRate, 4.5),
        form.Call(&Table::WriteText, kLabel, "smoke")};
    ASSERT_THAT(results, testing::Each(ResultOk));
    EXPECT_THAT((std::array<std::string, 3>{name, type, label}), ElementsAre("count", "integer", "sparks"));
    EXPECT_EQ(std::tuple(code, count, rate), std::tuple(2, 8, 0.5));
    EXPECT_EQ(form.Call(&Table::AttrHints, index), kCountHints);

    EXPECT_EQ(form.Call(&Table::WriteInt, kEmitterAttributes, 1), ResultOutOfRange);
    EXPECT_EQ(form.Call(&Table::AttrHints, kEmitterAttributes), nullptr);
}

using OneDescription = EmitterTest;

TEST_F(OneDescription, ServesChannelsEvaluationUserInterfaceAndBothKindsOfAttributes) {
    description.SetChannelUICallbacks(std::make_unique<OnlyWhileOn>(description));
    host::Item& item = NewItem(description);

    const auto evaluation = monitor.Make<host::Evaluation>();
    const std::int32_t first = description.AddEvalInputs(Loan(*evaluation), Loan(item));
    item["pos.Z"].animation = [&](double time) { return values.Float(10 * time); };
    evaluation->time = 3;
    description.ReadEvalInputs(Loan(*evaluation), first, &record);
    EXPECT_EQ(record.Describe(), "3 (1 2 30) 8 true 0.5 'sparks' 0");

    const Loan channels(*monitor.Make<host::ChannelAccess>(0.0));
    const Loan message(*monitor.Make<host::Message>());
    const Loan hints(*monitor.Make<host::UIHints>());
    EXPECT_EQ(description.TestChannelEnabled("points", Loan(item), channels, message), ResultOk);
    item["on"].Set(values.Int(0));
    EXPECT_EQ(description.TestChannelEnabled("points", Loan(item), channels, message), ResultChannelDisabled);
    EXPECT_THAT(monitor.CallsDuring([&] { description.FillChannelHints("count", hints); }),
                ElementsAre("SetMinFloat(5)", "SetMaxInt(50)", "SetChannelUsage(6)"));

    const auto direct = kDirect.Spawn();
    const Attributes directForm(direct.entry);
    direct.object.description = &description;
    direct.object.record = &record;
    FillInForm(directForm);
    EXPECT_EQ(record.Describe(), "3 (1 2 30) 5 true 4.5 'smoke' 0");

    const auto dynamic = kDynamic.Spawn();
    const Attributes dynamicForm(dynamic.entry);
    description.AddToDynamicAttributes(dynamic.object);
    description.ApplyDefaults(dynamic.object);
    FillInForm(dynamicForm);
    dynamicForm.Call(&vt_ITqAttributes::WriteFloat, kTime, 3);
    Emitter readBack;
    description.ReadFromDynamicAttributes(dynamic.object, &readBack);
    EXPECT_EQ(description.CompareRecords(&readBack, &record), 0) << readBack.Describe();

    // Where the two kinds differ.
    std::uint32_t index = 0;
    host::ModuleRef<vt_ITqValue> value;
    EXPECT_EQ(directForm.Call(&vt_ITqAttributes::AttrFind, "pos.Y", &index), ResultOk);
    EXPECT_EQ(directForm.Call(&vt_ITqAttributes::AttrFind, "unknown", &index), ResultOutOfRange);
    EXPECT_EQ(index, kPos);
    EXPECT_EQ(dynamicForm.Call(&vt_ITqAttributes::AttrFind, "unknown", &index), ResultNotFound);
    EXPECT_EQ(directForm.Call(&vt_ITqAttributes::AttrValueObject, kPoints, value.Out(), 0), ResultNotImplemented);
    EXPECT_EQ(dynamicForm.Call(&vt_ITqAttributes::AttrValueObject, kPoints, value.Out(), 0), ResultOk);
    EXPECT_TRUE(value.As<vt_ITqValueArray>());
}

}  // namespace
