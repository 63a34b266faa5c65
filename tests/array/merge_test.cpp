/*
 * Checks how two arrays are merged, either grouped as nested arrays or joined into one flat array
 * of a single type. The helper sets both inputs and selects joining. Tests vary the allowed
 * conversions and the type the output already holds, and fail a chosen host call to see whether
 * the result falls back to the other type, keeps A alone or stays empty.
 */
#include "tests/array/array_test.h"

namespace {

class Merge : public ArrayModuleTest {
protected:
    void Join(host::ValuePtr a, host::ValuePtr b) {
        item["arrayA"].Set(std::move(a));
        item["arrayB"].Set(std::move(b));
        item["mode"].Set(values.Int(0));
    }

    host::Item& item = rig.Add("cmArrayMerge", "merge");
    host::Channel& output = item["output"];
};

TEST_F(Merge, GroupsWhicheverArraysItCanRead) {
    // No mode is set here, and the channel starts out grouping; when it cannot be read, the arrays
    // are joined.
    item["arrayA"].Set(values.Ints({1, 2}));
    item["arrayB"].Set(values.Ints({3}));
    EXPECT_EQ(Output(output), "[[1, 2], [3]]");
    EXPECT_EQ(OutputFailing(output, "AttrValueObject", 1, 1), "[[3]]");
    EXPECT_EQ(OutputFailing(output, "ReadInt"), "[1, 2, 3]");
}

TEST_F(Merge, JoinsOneTypeAndTakesEachArrayWholeOrNotAtAll) {
    Join(values.Ints({}), values.Ints({3}));
    EXPECT_EQ(Output(output), "[3]");
    Join(values.Ints({1}), values.Float(3));
    EXPECT_EQ(Output(output), "[1]");

    Join(values.Ints({1, 2}), values.Ints({3, 4, 5}));
    EXPECT_EQ(Output(output), "[1, 2, 3, 4, 5]");
    // Four appends succeed, so 3 and 4 were already in the output when 5 failed, and they are
    // taken out again.
    EXPECT_EQ(OutputFailing(output, "AppendValue", 4), "[1, 2]");
    // A fails halfway, so nothing remains, not even B.
    EXPECT_EQ(OutputFailing(output, "AppendValue", 1, 1), "[]");
    EXPECT_EQ(OutputFailing(output, "ElementTypeName", 1, 1), "[1, 2]");

    Join(values.Ints({1}), values.Ints({3, 4}));
    EXPECT_EQ(OutputFailing(output, "AppendValue", 2), "[1]");
}

TEST_F(Merge, ConvertsToTheTypeOfAElseToThatOfBElseDropsB) {
    Join(values.Ints({1, 2}), values.Floats({3.5, 4.5}));
    // A pair names the type converted from and then the type converted to; float to integer turns
    // 3.5 and 4.5 into 3 and 4. If the join in A's type fails midway, it starts over in B's type,
    // provided A can be converted to that; otherwise the result is empty.
    const struct {
        decltype(values.conversions) conversions;
        const char* joined;
        /// When the second conversion of an element fails.
        const char* afterFailure;
    } cases[] = {
        {{{"float", "integer"}, {"integer", "float"}}, "[1, 2, 3, 4]", "[1, 2, 3.5, 4.5]"},
        {{{"float", "integer"}}, "[1, 2, 3, 4]", "[]"},
        {{{"integer", "float"}}, "[1, 2, 3.5, 4.5]", "[]"},
    };
    for (const auto& c : cases) {
        values.conversions = c.conversions;
        EXPECT_EQ(Output(output), c.joined);
        EXPECT_EQ(OutputFailing(output, "ConvertInto", 1, 1), c.afterFailure);
    }
    values.conversions.clear();
    EXPECT_EQ(Output(output), "[1, 2]");

    // When B cannot be taken in A's type after all, both are taken in B's.
    values.conversions = cases[0].conversions;
    EXPECT_EQ(OutputFailing(output, "ConversionFor", 2, 1), "[1, 2, 3.5, 4.5]");
    EXPECT_EQ(OutputFailing(output, "ElementTypeName", 4, 1), "[1, 2, 3.5, 4.5]");
}

TEST_F(Merge, JoinsOnlyInTheTypeThatTheOutputHolds) {
    values.conversions = {{"float", "integer"}, {"integer", "float"}};
    const struct {
        host::ValuePtr a, b;
        const char* joined;
    } cases[] = {
        {values.Ints({1, 2}), values.Floats({3.5}), "[1, 2, 3.5]"},
        {values.Floats({3.5}), values.Ints({1, 2}), "[3.5, 1, 2]"},
        {values.Ints({1, 2}), values.Ints({}), "[1, 2]"},
        {values.Ints({}), values.Ints({3}), "[3]"},
    };
    for (const auto& c : cases) {
        Join(c.a, c.b);
        // Gives the output an element type beforehand. That type wins over A's, so [1, 2] and
        // [3.5] join as floats though both conversions exist.
        output.Set(values.ArrayOf("float"));
        EXPECT_EQ(Output(output), c.joined);
        EXPECT_EQ(ElementType(output), "float");
    }

    // A join in the arrays' own type is refused, and with it the whole join.
    Join(values.Ints({1}), values.Ints({2}));
    EXPECT_EQ(Output(output), "[]");
    // Only float to integer is left, so A cannot reach the float that the output holds.
    values.conversions = {{"float", "integer"}};
    Join(values.Ints({1, 2}), values.Floats({3.5}));
    EXPECT_EQ(Output(output), "[]");
    values.conversions.clear();
    EXPECT_EQ(Output(output), "[]");
}

TEST_F(Merge, NeverGivesBAloneWhenAFails) {
    Join(values.Ints({1, 2}), values.Floats({3.5}));
    values.conversions = {{"float", "integer"}};
    // Only the first read fails, and it is one of A's. Without a conversion to float there is no
    // second try; with it, the retry in B's type reads A again and succeeds.
    EXPECT_EQ(OutputFailing(output, "ValueAt", 0, 1), "[]");
    values.conversions.insert({"integer", "float"});
    EXPECT_EQ(OutputFailing(output, "ValueAt", 0, 1), "[1, 2, 3.5]");
}

}  // namespace
