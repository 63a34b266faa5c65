/*
 * Tests how attributes addressed by index reach the fields of a record through a description:
 * limits on writes, refusal of the wrong kind, the text form, and missing parts. The fixture ties
 * a `Watched` object to the record and description of its base. `Watched` notes the whole record
 * at each announced change, so the tests can tell what was stored by then.
 */
#include "sdk/attributes/attributes_from_description.h"

#include <cmath>

#include "sdk/abi/services.h"
#include "tests/sdk/attributes/emitter.h"

namespace {

struct Watched : CTqAttributesFromDesc {
    void OnAttrChanged(const char* name) override {
        // The cast relies on `record` pointing at an `Emitter`, as the fixture's constructor
        // arranges.
        seen.push_back(name + (": " + static_cast<Emitter*>(record)->Describe()));
    }
    std::vector<std::string> seen;
};

class AttributesFromDescription : public EmitterTest {
protected:
    AttributesFromDescription() {
        attributes.description = &description;
        attributes.record = &record;
    }

    std::string Text(std::uint32_t index) {
        char buffer[64] = "";
        EXPECT_EQ(attributes.ReadText(index, buffer, sizeof buffer), ResultOk);
        return buffer;
    }

    Watched attributes;
};

TEST_F(AttributesFromDescription, ClampsAndStoresBeforeItAnnouncesAWrite) {
    attributes.WriteInt(kCount, 2);
    attributes.WriteInt(kCount, 60);
    attributes.WriteFloat(kRate, -2);
    attributes.WriteFloat(kPos, 200);
    attributes.WriteText(kLabel, "new");
    // Each entry shows the record as it was during the announcement. The count of 2 was raised to
    // 5 while 60 fits, the rate of -2 became -1, and the 200 became 100 in the first component of
    // `pos` alone.
    EXPECT_THAT(
        attributes.seen,
        ElementsAre("count: -7 (-7 -7 -7) 5 true -7 'stale' unbound", "count: -7 (-7 -7 -7) 60 true -7 'stale' unbound",
                    "rate: -7 (-7 -7 -7) 60 true -1 'stale' unbound", "pos: -7 (100 -7 -7) 60 true -1 'stale' unbound",
                    "label: -7 (100 -7 -7) 60 true -1 'new' unbound"));
    for (const std::uint32_t index : {kRate, kPos}) {
        double read = 0;
        // NaN is neither below nor above a limit, so it must be stored as it is and not turned
        // into one of the limits.
        attributes.WriteFloat(index, NAN);
        EXPECT_EQ(attributes.ReadFloat(index, &read), ResultOk);
        EXPECT_TRUE(std::isnan(read));
    }
}

TEST_F(AttributesFromDescription, RefusesAccessOfTheWrongKind) {
    // Adds an integer with no field bound to it and a float tied to a vector field. Neither may be
    // read or written, although their types sound right.
    description.AddAttribute("unbound", "integer");
    description.AddAttribute("without letters", "float");
    description.BindVectorField(offsetof(Emitter, pos));
    const std::string before = record.Describe();
    for (std::uint32_t index = 0; index < attributes.AttrCount(); ++index) {
        SCOPED_TRACE(description.NameOf(index));
        std::int32_t whole = 0;
        double number = 0;
        if (index != kCount) {
            EXPECT_EQ(attributes.ReadInt(index, &whole), ResultInvalidArgument);
            EXPECT_EQ(attributes.WriteInt(index, 0), ResultInvalidArgument);
        }
        if (index != kTime && index != kPos && index != kRate) {
            EXPECT_EQ(attributes.ReadFloat(index, &number), ResultInvalidArgument);
            EXPECT_EQ(attributes.WriteFloat(index, 0), ResultInvalidArgument);
        }
        // The label is the one attribute that accepts text, so it gets a null pointer, which must
        // be refused too.
        EXPECT_EQ(attributes.WriteText(index, index == kLabel ? nullptr : "text"), ResultInvalidArgument);
        if (index == kPos || index >= kPoints) {
            // These have no text form, and that answer must come before the null buffer is
            // touched.
            EXPECT_EQ(attributes.ReadText(index, nullptr, 8), ResultNotFound);
        }
    }
    EXPECT_EQ(record.Describe(), before);
    EXPECT_THAT(attributes.seen, IsEmpty());
}

TEST_F(AttributesFromDescription, ShowsFieldsAsText) {
    // Both additions show the same field `on`, so `bools` reads one value as a word, a checkmark
    // and a visibility icon. When it is false, the icons give an empty text.
    for (const BoolDisplay display : {BoolDisplay::Checkmark, BoolDisplay::Visibility}) {
        description.AddAttribute("icon", "boolean");
        description.SetBoolDisplay(display);
        description.BindBoolField(offsetof(Emitter, on));
    }
    const auto bools = [&] { return std::array{Text(kOn), Text(kEmitterAttributes), Text(kEmitterAttributes + 1)}; };
    record.rate = 12345678;
    // The rate is printed with six significant digits, hence 1.23457e+07 for 12345678.
    EXPECT_THAT((std::array{Text(kCount), Text(kRate), Text(kLabel)}), ElementsAre("-7", "1.23457e+07", "stale"));
    EXPECT_THAT(bools(), ElementsAre("true", "\3(i:MIMG_CHECKMARK)", "\3(i:uiicon_visible_item,33554431)"));
    record.on = false;
    EXPECT_THAT(bools(), ElementsAre("false", "", ""));

    // Room for two characters and the terminator: "false" is cut to "fa", still terminated, and
    // the code reports the cut.
    char cut[3];
    EXPECT_EQ(attributes.ReadText(kOn, cut, sizeof cut), ResultBufferTooShort);
    EXPECT_STREQ(cut, "fa");
}

// Takes away one more thing at each step. Without the service the call returns its failure,
// without the record or the description it throws, and the count without a description is simply
// 0.
TEST_F(AttributesFromDescription, FailsWithoutItsServiceRecordOrDescription) {
    std::int32_t number = 0;
    host.context->RefuseService(vt_ITqValueService::kGuid);
    EXPECT_EQ(attributes.AttrTypeCode(kCount, &number), ResultFailed);
    attributes.record = nullptr;
    EXPECT_EQ(ThrownBy([&] { attributes.WriteInt(kCount, 1); }), ResultFailed);
    attributes.description = nullptr;
    EXPECT_EQ(ThrownBy([&] { attributes.AttrHints(kCount); }), ResultFailed);
    EXPECT_EQ(attributes.AttrCount(), 0U);
}

}  // namespace
