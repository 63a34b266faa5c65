#include <array>
#include <vector>

#include <gmock/gmock.h>

#include "sdk/base/guid.h"
#include "sdk/base/result.h"
#include "sdk/base/text.h"
#include "tests/support/thrown.h"

namespace {

TEST(Guid, HasTheByteLayoutOfTheHost) {
    constexpr Guid literal = GuidLiteral("01020304-0506-0708-090A-0B0C0D0E0F10");
    const std::uint8_t bytes[] = {4, 3, 2, 1, 6, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16};
    EXPECT_EQ(std::memcmp(&literal, bytes, sizeof bytes), 0);

    Guid fromFields{};
    GuidFromFields(&fromFields, 0x01020304, 0x0506, 0x0708, 9, 10, 11, 12, 13, 14, 15, 16);
    EXPECT_EQ(CompareGuids(&literal, &fromFields), 0);
}

TEST(Guid, ComparesByTheFirstFieldThatDiffers) {
    const std::pair<Guid, std::int32_t> cases[] = {
        {GuidLiteral("FFFFFFFF-0001-0000-0000-0000000000C4"), -1},
        {GuidLiteral("00000000-FFFF-0001-0000-0000000000C4"), 0xFFFF},
        {GuidLiteral("00000000-0000-0002-FF00-0000000000C4"), 2},
        {GuidLiteral("00000000-0000-0000-0000-0000000000C1"), -3},
    };
    for (const auto& [guid, difference] : cases) EXPECT_EQ(CompareGuids(&guid, &BaseInterfaceGuid), difference);
}

TEST(Throwing, OnlyCodesWithTheTopBitAreFailures) {
    EXPECT_EQ(ThrownBy([] { ThrowIfFailed(0x7FFFFFFF); }), ResultOk);
    EXPECT_EQ(ThrownBy([] { ThrowIfFailed(0x80000000); }), 0x80000000);
    EXPECT_EQ(ThrownBy([] { ThrowCodeIfFailed(ResultNo, ResultNotFound); }), ResultOk);
    EXPECT_EQ(ThrownBy([] { ThrowCodeIfFailed(ResultFailed, ResultNotFound); }), 0x80000017);
    EXPECT_EQ(ThrownBy([] { ThrowIfFailedExceptNotImplemented(0x80000001); }), ResultOk);
    EXPECT_EQ(ThrownBy([] { ThrowIfFailedExceptNotImplemented(0x80000017); }), 0x80000017);
}

TEST(CopyTextOut, CutsToFitAndWritesNothingBeyondTheBuffer) {
    using namespace std::string_literals;
    const struct {
        std::uint32_t length;
        ResultCode result;
        std::string bytes;
    } cases[] = {{4, ResultOk, "abc\0#"s},
                 {3, ResultBufferTooShort, "ab\0##"s},
                 {1, ResultBufferTooShort, "\0####"s},
                 {0, ResultBufferTooShort, "#####"}};
    for (const auto& c : cases) {
        std::string buffer = "#####";
        EXPECT_EQ(CopyTextOut("abc\0ignored"s, buffer.data(), c.length), c.result);
        EXPECT_EQ(buffer, c.bytes);
    }
}

TEST(ReadGrowingText, DoublesTheBufferUntilTheTextFits) {
    const std::string source(2048, 'x');
    std::vector<std::uint32_t> lengths;
    const auto read = [&](char* buffer, std::uint32_t length) {
        lengths.push_back(length);
        return CopyTextOut(source, buffer, length);
    };
    std::string text;
    EXPECT_EQ(ReadGrowingText(text, read), ResultOk);
    EXPECT_EQ(text, source);
    EXPECT_THAT(lengths, testing::ElementsAre(1024, 2048, 4096));
}

TEST(ReadGrowingText, FailsWhenTheHostDoesOrIsNeverSatisfied) {
    for (const ResultCode answer : {ResultNotFound, ResultBufferTooShort}) {
        std::string text = "kept";
        EXPECT_EQ(ReadGrowingText(text, [=](char*, std::uint32_t) { return answer; }), answer);
        EXPECT_EQ(text, "kept");
    }
}

}  // namespace
