/*
 * Feeds texts to a cmStringToArray item and compares the described array of pieces with expected
 * text. Set fills the three input channels and the output is then evaluated afresh. The last test
 * leaves evaluation aside and calls the validator that the module's user interface object supplies
 * for the character channel.
 */
#include "sdk/abi/user_interface.h"
#include "tests/array/array_test.h"

namespace {

class StringToArray : public ArrayModuleTest {
protected:
    void Set(int separator, const char* character, std::string text) {
        item["separator"].Set(values.Int(separator));
        item["character"].Set(values.String(character));
        item["string"].Set(values.String(std::move(text)));
    }

    host::Item& item = rig.Add("cmStringToArray", "split");
    host::Channel& output = item["output"];
};

TEST_F(StringToArray, SplitsAsTheSeparatorSays) {
    // Separator 0 keeps the text whole, 1 splits at the first byte of the character and drops
    // empty pieces, 2 splits into bytes and 3 at spaces. So ",a,,b c," gives two pieces, and a
    // two-byte UTF-8 letter falls apart into two. In the last row -1 acts like 2.
    const struct {
        int separator;
        const char *character, *text, *pieces;
    } cases[] = {
        {0, "", "a b", R"(["a b"])"},
        {0, "", "", R"([""])"},
        {1, ",", ",a,,b c,", R"(["a", "b c"])"},
        {1, ", ", "a, b", R"(["a", " b"])"},
        {1, "", "a,b", "[]"},
        {2, "", "ab c", R"(["a", "b", " ", "c"])"},
        {2, "", "\xC3\xA9", "[\"\xC3\", \"\xA9\"]"},
        {2, "", "", "[]"},
        {3, ",", "  the quick,  fox", R"(["the", "quick,", "fox"])"},
        {3, "", "   ", "[]"},
        {-1, "", "ab", R"(["a", "b"])"},
    };
    for (const auto& c : cases) {
        Set(c.separator, c.character, c.text);
        EXPECT_EQ(Output(output), c.pieces) << c.separator << " " << c.text;
    }
}

TEST_F(StringToArray, ReadsALongTextWholeAndAnUnreadableOneNotAtAll) {
    const std::string word(5000, 'x');
    Set(3, "", word + " y");
    EXPECT_EQ(Output(output), "[\"" + word + "\", \"y\"]");
    // An unreadable separator counts as 0, so the text stays in one piece.
    EXPECT_EQ(OutputFailing(output, "ReadInt"), "[\"" + word + " y\"]");
    Set(0, "", word);
    // The first read succeeds and the next one fails, which must give no pieces rather than a
    // truncated one.
    EXPECT_EQ(OutputFailing(output, "ReadText", 1), "[]");
}

TEST_F(StringToArray, LetsOnlyOneByteBeTypedIntoTheCharacter) {
    const auto ui = module->Create<vt_ITqPackage>("cmStringToArray").As<vt_ITqChannelUI>();
    for (const char* channel : {"string", static_cast<const char*>(nullptr)}) {
        // Starts out non-null so that the test can see the failing call reset it to null.
        HostObject none = ui.Raw();
        EXPECT_EQ(ui.Call(&vt_ITqChannelUI::MakeChannelValueObject, channel, &none), ResultNotFound);
        EXPECT_EQ(none, nullptr);
    }

    host::ModuleRef<vt_ITqUIValueHints> validator;
    ASSERT_EQ(ui.Call(&vt_ITqChannelUI::MakeChannelValueObject, "character", validator.Out()), ResultOk);
    EXPECT_EQ(validator.Call(&vt_ITqUIValueHints::HintFlags), 0U);
    // Two bytes hold one character and its terminator. A length of 1 is refused even for an empty
    // text, and a refused call leaves the buffer as it was.
    const std::tuple<const char*, std::uint32_t, ResultCode, const char*> cases[] = {
        {"xyz", 2, ResultOk, "x"},
        {"", 8, ResultOk, ""},
        {"", 1, ResultBufferTooShort, "old"},
        {nullptr, 8, ResultFailed, "old"}};
    for (const auto& [typed, length, result, kept] : cases) {
        char buffer[8] = "old";
        EXPECT_EQ(validator.Call(&vt_ITqUIValueHints::CorrectInputText, typed, buffer, length), result);
        EXPECT_STREQ(buffer, kept);
    }
}

}  // namespace
