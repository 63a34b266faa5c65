/*
 * Checks how locator positions are gathered, either from every link at one time or from one link
 * over a span of frames. The fixture animates x with the time and gives each locator its own y, so
 * a printed position tells both when and from which locator it was read. A helper switches to
 * following one link and sets its index and times; a test that does not call it collects the
 * links.
 */
#include "sdk/abi/services.h"
#include "tests/array/array_test.h"

namespace {

class LocatorsToArray : public ArrayModuleTest {
protected:
    /// Its x is the time.
    host::Item& AddLocator(const char* ident, double y) {
        host::Item& locator = host.scene->Add("locator", ident);
        locator["worldMatrix"].animation = [this, y](double time) { return values.Translation({time, y, 0}); };
        return locator;
    }

    void Follow(int index, double start, double end) {
        item["mode"].Set(values.Int(0));
        item["index"].Set(values.Int(index));
        item["startTime"].Set(values.Float(start));
        item["endTime"].Set(values.Float(end));
    }

    host::Item& item = rig.Add("cmLocatorsToArray", "collector");
    host::Channel& output = item["output"];
    std::vector<host::Item*>& links =
        item.links["cmLocatorsToArray.graph"] = {&AddLocator("a", 1), &AddLocator("b", 2)};
};

TEST_F(LocatorsToArray, CollectsEveryLinkAtTheCurrentTime) {
    rig.Build();
    EXPECT_EQ(host::Rig::Evaluate(output, 7).Describe(), "[at (7, 1, 0), at (7, 2, 0)]");
    // Losing one matrix leaves out that locator only.
    EXPECT_EQ(OutputFailing(output, "AttrValueObject", 1, 1), "[at (0, 2, 0)]");

    // A linked item without a world matrix makes the build fail, not the evaluation.
    links.push_back(&host.scene->Add("mesh", "no world matrix"));
    EXPECT_EQ(FailureOf([&] { rig.Build(); }), ResultNotFound);
}

TEST_F(LocatorsToArray, FollowsOneLinkAndLeavesTheTimeAtTheLastFrame) {
    values.frameLength = 0.5;
    // The times are put in order, so frames run from 1 in steps of 0.5; 2.5 would pass 2.25, so
    // the last is 2.
    Follow(1, 2.25, 1);
    EXPECT_EQ(Output(output), "[at (1, 2, 0), at (1.5, 2, 0), at (2, 2, 0)]");
    EXPECT_EQ(output.writer->time, 2);
    EXPECT_EQ(OutputFailing(output, "SetEvalTime(1.5"), "[at (1, 2, 0), at (2, 2, 0)]");
    // Mode and index both read as 0, so the first locator is followed.
    EXPECT_EQ(OutputFailing(output, "ReadInt"), "[at (1, 1, 0), at (1.5, 1, 0), at (2, 1, 0)]");

    // An index out of range gives nothing here and is not clamped to a neighbour.
    for (const int index : {-1, 2, INT32_MIN}) {
        Follow(index, 0, 1);
        EXPECT_EQ(Output(output), "[]") << index;
    }
}

TEST_F(LocatorsToArray, CountsFramesRightAndEndsWhateverTheTimes) {
    // A span holds its whole frames plus one: 397 * 30 + 1 is 11911. An end 1e-7 short misses the
    // last frame by 2.4e-6 of a frame and still counts it, while 1e-6 short, or 2.4e-5 of a frame,
    // does not. NaN, an endless span, a frame length not above 0, or a count as large as
    // 2147483648 gives no frames.
    const struct {
        double start, end, frameLength;
        std::size_t frames;
    } cases[] = {
        {0, 1, 1.0 / 24, 25},
        {0, 1 - 1e-7, 1.0 / 24, 25},
        {0, 1 - 1e-6, 1.0 / 24, 24},
        {-397, 0, 1.0 / 30, 11911},
        {1e6, 1e6, 1.0 / 24, 1},
        {1e6, 1e6 + 1, 1.0 / 24, 25},
        {1e300, 1e300, 1, 1},
        {0, 1, kInfinity, 1},
        {kNaN, 1, 1, 0},
        {0, kNaN, 1, 0},
        {0, kInfinity, 1, 0},
        {-1e308, 1e308, 1, 0},
        {0, 1, 0, 0},
        {0, 1, -1, 0},
        {0, 1, kNaN, 0},
        {0, INT32_MAX, 1, 0},
    };
    for (const auto& c : cases) {
        values.frameLength = c.frameLength;
        Follow(0, c.start, c.end);
        EXPECT_EQ(Elements(Evaluate(output)).size(), c.frames) << c.start << " to " << c.end << " by " << c.frameLength;
    }
}

TEST_F(LocatorsToArray, FollowsNothingWithoutTheValueService) {
    host.context->RefuseService(vt_ITqValueService::kGuid);
    Follow(0, 0, 1);
    EXPECT_EQ(Output(output), "[]");
}

TEST_F(LocatorsToArray, IsValidWhileTheSameLocatorsAreLinkedAndHoldsNoneOfThem) {
    ExpectValidityFollowsLinks(links, *links[0], *links[1]);
    for (const host::Item* locator : links) EXPECT_EQ(locator->References(), 0) << locator->ident;
}

}  // namespace
