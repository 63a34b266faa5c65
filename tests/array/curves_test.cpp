/*
 * Checks the curve sampler against host polylines whose answers can be worked out by hand. The
 * fixture links one curve item and keeps a reference to the link list, so a test swaps curves by
 * assigning to it. Tests set the type, step count and range, evaluate the output and compare text,
 * sizes or recorded host calls.
 */
#include "tests/array/array_test.h"

namespace {

/// 1 along x and then 3 along y, so that fraction and parameter differ.
const host::Polyline kCorner = {{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}}};

host::Polyline LineAt(double z) { return {{{0, 0, z}, {1, 0, z}}}; }

class CurveToArray : public ArrayModuleTest {
protected:
    void Set(int type, int steps, double start = 0, double end = 1) {
        item["type"].Set(values.Int(type));
        item["steps"].Set(values.Int(steps));
        item["start"].Set(values.Float(start));
        item["end"].Set(values.Float(end));
    }

    host::Item& item = rig.Add("cmCurveToArray", "sampler");
    host::Channel& output = item["output"];
    // Refers into `item`, so it has to be declared after it.
    std::vector<host::Item*>& links = item.links["cmCurveToArray.graph"] = {&host.AddCurves("corner", {kCorner})};
};

TEST_F(CurveToArray, SpreadsItsStepsFromStartToEnd) {
    // A closed curve over its full range ends where it began, so four steps are 0.25 apart and
    // leave out 1; from 0.1 to 1 they are 0.3 apart and include both ends. The ends are clamped to
    // 0 and 1 and put in order, so 2 to 3 becomes 1 to 1, which is empty.
    const struct {
        bool closed;
        int steps;
        double start, end;
        const char* positions;
    } cases[] = {
        {false, 5, 0, 1, "[0, 0.25, 0.5, 0.75, 1]"},
        {true, 4, -1, 7, "[0, 0.25, 0.5, 0.75]"},
        {true, 4, 0.1, 1, "[0.1, 0.4, 0.7, 1]"},
        {false, 3, 0.8, 0.2, "[0.2, 0.5, 0.8]"},
        {false, 1, 0.3, 1, "[0.3]"},
        {false, 0, 0, 1, "[]"},
        {false, 4, 0.3, 0.3, "[]"},
        {false, 4, 2, 3, "[]"},
        {false, 4, kNaN, 1, "[]"},
        {false, 4, 0, kNaN, "[]"},
    };
    for (const auto& c : cases) {
        links = {&host.AddCurves("curve", {{kCorner.points, c.closed}})};
        Set(0, c.steps, c.start, c.end);
        EXPECT_EQ(Output(output), c.positions) << c.steps << " from " << c.start << " to " << c.end;
    }
}

TEST_F(CurveToArray, TakesExactlyItsStepsAndNoneBeyondTheEnd) {
    item["distribution"].Set(values.Float(0));
    // The samples are only about 1e-7 apart, so a rounding error in the spacing could add or lose
    // one.
    Set(0, 1000, 0.5, 0.5001);
    EXPECT_EQ(Elements(Evaluate(output)).size(), 1000U);
    for (int steps = 2; steps < 60; ++steps) {
        Set(1, steps);  // The host's curve complains of a position beyond its end.
        EXPECT_EQ(std::ssize(Elements(Evaluate(output))), steps);
    }
}

TEST_F(CurveToArray, RecordsWhatItsTypeAsksFor) {
    // Types outside 0 to 3 are clamped, so -2 acts as 0 and 7 as 3. The curve is 4 long, so its
    // middle by fraction is (1, 1, 0); type 3 adds the unit tangent (0, 1, 0) and gives (1, 2, 0).
    const std::tuple<int, const char*, const char*> cases[] = {
        {-2, "percent", "[0, 0.5, 1]"},
        {1, "distance3", "[(0, 0, 0), (1, 1, 0), (1, 3, 0)]"},
        {2, "float3", "[(1, 0, 0), (0, 1, 0), (0, 1, 0)]"},
        {7, "distance3", "[(1, 0, 0), (1, 2, 0), (1, 4, 0)]"},
    };
    for (const auto& [type, valueType, samples] : cases) {
        Set(type, 3);
        EXPECT_EQ(Output(output), samples);
        EXPECT_EQ(ElementType(output), valueType);
    }

    Set(1, 3);
    // By parameter the middle sample is the corner itself, (1, 0, 0).
    item["sampleMethod"].Set(values.Int(1));
    EXPECT_EQ(Output(output), "[(0, 0, 0), (1, 0, 0), (1, 3, 0)]");
    EXPECT_EQ(OutputFailing(output, "MoveToParameter(0.5"), "[(0, 0, 0), (1, 3, 0)]");
    // The failing write is the y of the last point. The whole sample is dropped, not just that one
    // number.
    EXPECT_EQ(OutputFailing(output, "WriteFloatAt(1, 3"), "[(0, 0, 0), (1, 0, 0)]");

    // A curve of no length has no direction: its tangent comes out as zero and not as NaN.
    links = {&host.AddCurves("point", {{{{1, 1, 1}, {1, 1, 1}}}})};
    Set(2, 1);
    EXPECT_EQ(Output(output), "[(0, 0, 0)]");

    // Tangents of length 0.5 and 13, out of the plane.
    links = {&host.AddCurves("rising", {{{{0, 0, 0}, {0.3, 0, 0.4}, {0.3, 12, 5.4}}}})};
    item["sampleMethod"].Set(values.Int(1));
    Set(2, 2);
    EXPECT_EQ(Output(output), "[(0.6, 0, 0.8), (0, 0.923077, 0.384615)]");
    Set(3, 2);
    EXPECT_EQ(Output(output), "[(0.6, 0, 0.8), (0.3, 12.9231, 5.78462)]");
}

TEST_F(CurveToArray, LooksAtNoCurveWhenThereIsNothingToSample) {
    // Builds first, so that the failure and the count touch only the evaluation.
    const auto curveCalls = [&](const char* failing) {
        rig.Build();
        if (failing) monitor.Fail(failing);
        const auto calls = monitor.CallsDuring([&] { host::Rig::Evaluate(output); });
        monitor.StopFailing();
        EXPECT_EQ(output.value->Describe(), "[]");
        return std::ranges::count_if(calls, [](const std::string& call) { return call.starts_with("Curve"); });
    };
    Set(1, 3, 0.3, 0.3);
    EXPECT_EQ(curveCalls(nullptr), 0);
    Set(1, 0);
    EXPECT_EQ(curveCalls(nullptr), 0) << "no steps";
    Set(1, 3);
    EXPECT_EQ(curveCalls("MakeValue(distance3"), 0);
    // Here curves are looked at, which shows that the counter does see such calls.
    EXPECT_GT(curveCalls("MakeValue(+array"), 0);
}

TEST_F(CurveToArray, TheDistributionStaysBetweenStartAndEnd) {
    Set(0, 3, 0.2, 0.8);
    // The curve is read at the positions 0.2, 0.5 and 0.8 themselves, and its 0 and 1 are pulled
    // back to the two ends.
    item["distribution"].Set(values.Keys({{0.2, 0}, {0.5, 0.3}, {0.8, 1}}));
    EXPECT_EQ(Output(output), "[0.2, 0.3, 0.8]");
    item["distribution"].Set(values.Keys({{0, kNaN}}));
    EXPECT_EQ(Output(output), "[0.8, 0.8, 0.8]");
}

TEST_F(CurveToArray, NumbersTheCurvesThroughAllItemsAndNestsOnlySeveral) {
    links = {&host.AddCurves("first", {LineAt(0), LineAt(1)}), &host.scene->Add("mesh", "no curves"),
             &host.AddCurves("second", {LineAt(2), LineAt(3)})};
    Set(1, 1);
    EXPECT_EQ(Output(output), "[[(0, 0, 0)], [(0, 0, 1)], [(0, 0, 2)], [(0, 0, 3)]]");
    // Numbers run on across the items and the mesh takes none: 1 is the last curve of the first
    // item, 2 the first of the second.
    item["index"].Set(values.Range({1, 2}));
    EXPECT_EQ(Output(output), "[[(0, 0, 1)], [(0, 0, 2)]]");
    // One curve is lost, and the one left is no longer wrapped in an outer array.
    EXPECT_EQ(OutputFailing(output, "MoveToFraction", 0, 1), "[(0, 0, 2)]");
    EXPECT_EQ(OutputFailing(output, "CurveAt", 1), "[(0, 0, 1)]");
    links.clear();
    EXPECT_EQ(Output(output), "[]");
}

TEST_F(CurveToArray, IsValidWhileTheSameCurveItemsAreLinkedAndHoldsNoneOfThem) {
    host::Item& first = *links[0];
    // An item without curves still counts as a link, while the mesh added below does not.
    ExpectValidityFollowsLinks(links, first, host.AddCurves("second", {}));
    EXPECT_EQ(first.References(), 0);
    links.push_back(&host.scene->Add("mesh", "no curves"));
    EXPECT_TRUE(rig.IsStillValid());

    monitor.Fail("RequestChannelAt");
    EXPECT_EQ(FailureOf([&] { rig.Build(); }), host::kInjectedFailure);
}

}  // namespace
