/*
 * Checks the blend modifier by its printed output. A test fills inputs A and B and the count
 * through one helper, evaluates the array channel and compares the text. Host calls are then made
 * to fail to see the next fallback: mixing in A's type, mixing in B's, stepping from A to B, or an
 * empty array.
 */
#include "sdk/abi/services.h"
#include "tests/array/array_test.h"

namespace {

class Blend : public ArrayModuleTest {
protected:
    void Set(host::ValuePtr a, host::ValuePtr b, int count) {
        item["inputA"].Set(std::move(a));
        item["inputB"].Set(std::move(b));
        item["count"].Set(values.Int(count));
    }

    host::Item& item = rig.Add("cmArrayBlend", "blend");
    host::Channel& array = item["array"];
};

TEST_F(Blend, RunsFromAToBInAtLeastTwoValues) {
    Set(values.Point({0, 0, 8}), values.Point({2, 4, 0}), 3);
    EXPECT_EQ(Output(array), "[(0, 0, 8), (1, 2, 4), (2, 4, 0)]");
    EXPECT_EQ(item["inputA"].value->Describe(), "(0, 0, 8)");

    for (const int count : {2, 1, 0, INT32_MIN}) {
        Set(values.Float(1), values.Float(5), count);
        EXPECT_EQ(Output(array), "[1, 5]") << count;
    }
    Set(values.Float(1), values.Float(5), 9);
    EXPECT_EQ(OutputFailing(array, "ReadInt"), "[1, 5]");
}

TEST_F(Blend, FollowsTheCurveClampedOrGoesStraightWithoutOne) {
    Set(values.Float(0), values.Float(100), 5);
    // The five fractions 0, 0.25, 0.5, 0.75 and 1 are looked up in the curve: -3 is raised to 0,
    // 0.1 and 0.7 give 10 and 70, and the last two lie above 1 and are cut to 100.
    item["interpolation"].Set(values.Keys({{0, -3}, {0.25, 0.1}, {0.5, 0.7}, {1, 5}}));
    EXPECT_EQ(Output(array), "[0, 10, 70, 100, 100]");
    item["interpolation"].Set(values.Float(0));
    EXPECT_EQ(Output(array), "[0, 25, 50, 75, 100]");
}

TEST_F(Blend, ConvertsToTheTypeOfAIfThatMixesElseToThatOfB) {
    const host::ValuePtr percent = host::MakeValueOfType(monitor, "percent");
    values.conversions = {{"percent", "float"}, {"float", "percent"}, {"integer", "float"}, {"float", "integer"}};

    Set(percent, values.Float(1), 3);
    EXPECT_EQ(ElementType(array), "percent");
    EXPECT_EQ(OutputFailing(array, "ConvertInto(float, percent"), "[0, 0.5, 1]");
    EXPECT_EQ(Elements(*array.value).at(0)->Type(), "float");

    // Integers convert both ways here but do not mix, so the blend is made in float.
    Set(values.Int(0), values.Float(1), 3);
    EXPECT_EQ(Output(array), "[0, 0.5, 1]");
}

TEST_F(Blend, StepsHalfwayWhenItCannotMix) {
    // Four values lie at 0, 1/3, 2/3 and 1, and those below one half take A. With three values the
    // middle one is at exactly one half and takes B.
    Set(values.String("a"), values.String("b"), 4);
    EXPECT_EQ(Output(array), R"(["a", "a", "b", "b"])");
    Set(values.Int(1), values.Int(9), 3);
    EXPECT_EQ(Output(array), "[1, 9, 9]");

    Set(values.Float(0), values.Float(3), 4);
    // Two calls succeed before the failure, yet no mixed 1 is left: the whole array falls back to
    // steps.
    EXPECT_EQ(OutputFailing(array, "MixToward", 2), "[0, 0, 3, 3]");
    // Mixing survives this because the value service can supply the copies; the next test takes
    // that service away.
    EXPECT_EQ(OutputFailing(array, "Duplicate"), "[0, 1, 2, 3]");

    // Without a conversion the host's array gets A and B as they are, and takes only the first type.
    Set(values.Float(0), values.String("b"), 4);
    EXPECT_EQ(Output(array), "[0, 0]");
}

TEST_F(Blend, StepsThroughTheInputsWhenItCannotCopyBoth) {
    host.context->RefuseService(vt_ITqValueService::kGuid);
    Set(values.Float(0), values.Float(3), 4);
    EXPECT_EQ(OutputFailing(array, "Duplicate"), "[0, 0, 3, 3]");
    // Only the copy of A, or only that of B, fails.
    for (const int skip : {0, 1}) EXPECT_EQ(OutputFailing(array, "Duplicate", skip, 1), "[0, 0, 3, 3]") << skip;
}

TEST_F(Blend, IsEmptyWithoutAnInputOrItsTypeName) {
    Set(values.Float(0), values.Float(3), 2);
    EXPECT_EQ(Output(array), "[0, 3]");
    EXPECT_EQ(OutputFailing(array, "ValueTypeName", 1), "[]");
    item["inputB"].Set(values.ReferenceTo(nullptr));
    EXPECT_EQ(Output(array), "[]");
}

}  // namespace
