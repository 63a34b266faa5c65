// The modifiers that take one array and look at its elements.
#include "tests/array/array_test.h"

namespace {

class OneArray : public ArrayModuleTest {
protected:
    host::Item& Add(const char* package, const std::vector<std::int32_t>& elements) {
        host::Item& item = rig.Add(package, "item");
        item["array"].Set(values.Ints(elements));
        return item;
    }
};

TEST_F(OneArray, ByIndexRefersToTheElementItselfAndClampsToTheLast) {
    host::Item& item = Add("cmArrayByIndex", {10, 11, 12});
    // Indices past the end clamp to the last element, while a negative one gives nothing. Index 1
    // has to come last because the checks after the loop rely on it.
    const std::pair<int, const char*> cases[] = {{0, "10"}, {2, "12"}, {-1, "nothing"}, {INT32_MAX, "12"}, {1, "11"}};
    for (const auto& [index, element] : cases) {
        item["index"].Set(values.Int(index));
        EXPECT_EQ(Output(item["element"]), element) << index;
    }
    // The channel holds a reference to the array's own element at index 1, so it is the same
    // object and not an equal copy.
    EXPECT_EQ(dynamic_cast<host::Reference&>(*item["element"].value).content, Elements(*item["array"].value)[1]);
    // An index that cannot be read acts as 0.
    EXPECT_EQ(OutputFailing(item["element"], "ReadInt"), "10");

    item["array"].Set(values.Ints({}));
    EXPECT_EQ(Output(item["element"]), "nothing");

    item["array"].Set(values.Ints({10}));
    for (const int index : {0, 1, INT32_MAX}) {
        item["index"].Set(values.Int(index));
        EXPECT_EQ(Output(item["element"]), "10") << index;
    }
}

TEST_F(OneArray, CountWritesNothingForWhatIsNoArray) {
    host::Item& item = Add("cmArrayCount", {7, 7, 7});
    EXPECT_EQ(Output(item["count"]), "3");
    item["array"].Set(values.Float(1));
    // This 3 is left from the evaluation above, since a plain float writes nothing. An empty array
    // does write its 0.
    EXPECT_EQ(Output(item["count"]), "3");
    item["array"].Set(values.Ints({}));
    EXPECT_EQ(Output(item["count"]), "0");
}

TEST_F(OneArray, TypeFallsBackToTheEmptyText) {
    host::Item& item = Add("cmArrayType", {7});
    // A good evaluation precedes each failing one, so the empty text must have been written by the
    // failing run and is not a leftover.
    for (const char* call : {"AttrValueObject", "ContentTypeName"}) {
        EXPECT_EQ(Output(item["type"]), R"("integer")");
        EXPECT_EQ(OutputFailing(item["type"], call), R"("")");
    }

    struct Nameless final : host::ArrayValue {
        using ArrayValue::ArrayValue;
        // Reports success with a null name, a case that a check of the result code alone would
        // miss.
        ResultCode ContentTypeName(const char** type) override { return *type = nullptr, ResultOk; }
    };
    item["array"].Set(monitor.Make<Nameless>("+array"));
    EXPECT_EQ(Output(item["type"]), R"("")");
}

TEST_F(OneArray, FilterKeepsTheIndicesInTheRangeOrCopiesTheWhole) {
    host::Item& item = Add("cmArrayFilter", {10, 11, 12, 13, 14});
    host::Channel& output = item["output"];
    EXPECT_EQ(Output(output), "[10, 11, 12, 13, 14]");
    // With no range set the array is copied in one call, so its failure leaves nothing.
    EXPECT_EQ(OutputFailing(output, "CopyFrom"), "[]");

    // The order within the range does not matter, and 5 and 99 lie past the last index, 4:
    // elements 1 and 3 remain, in array order.
    item["range"].Set(values.Range({3, 1, 5, 99}));
    EXPECT_EQ(Output(output), "[11, 13]");
    EXPECT_EQ(OutputFailing(output, "LowerBound"), "[11, 13]");
    EXPECT_EQ(OutputFailing(output, "Duplicate"), "[11, 13]");
    // One element that cannot be had is left out without stopping the rest.
    EXPECT_EQ(OutputFailing(output, "ValueAt(1"), "[13]");
    EXPECT_EQ(OutputFailing(output, "ElementTypeName"), "[]");
}

TEST_F(OneArray, OffsetRotatesEitherWay) {
    host::Item& item = Add("cmArrayOffset", {1, 2, 3});
    host::Channel& output = item["output"];
    // An offset of 1 moves the first element to the end, and larger or negative ones act by their
    // remainder. Divided by 3, INT32_MAX leaves 1 and INT32_MIN leaves -2, which wraps to 1, so
    // both give the same result as 4.
    const std::pair<int, const char*> cases[] = {{0, "[1, 2, 3]"},         {-3, "[1, 2, 3]"},        {-1, "[3, 1, 2]"},
                                                 {INT32_MIN, "[2, 3, 1]"}, {INT32_MAX, "[2, 3, 1]"}, {4, "[2, 3, 1]"}};
    for (const auto& [offset, rotated] : cases) {
        item["offset"].Set(values.Int(offset));
        EXPECT_EQ(Output(output), rotated) << offset;
    }
    // The offset is still 4 from the last case, and an unreadable one acts as 0.
    EXPECT_EQ(OutputFailing(output, "ReadInt"), "[1, 2, 3]");
    EXPECT_EQ(OutputFailing(output, "ValueAt(2"), "[2, 1]");
    EXPECT_EQ(OutputFailing(output, "RemoveAll"), "[2, 1]");  // Nothing is added to what could not be removed.
    EXPECT_EQ(OutputFailing(output, "ElementTypeName"), "[]");

    item["array"].Set(values.Ints({}));
    EXPECT_EQ(Output(output), "[]");
}

TEST_F(OneArray, OffsetByWholeTurnsCopiesTheArrayInOneCall) {
    host::Item& item = Add("cmArrayOffset", {1, 2, 3});
    host::Channel& output = item["output"];
    // Neither the element type nor the elements are to be had.
    const auto copyCalls = [&] {
        rig.Build();
        monitor.Fail("ElementTypeName");
        monitor.Fail("ValueAt");
        const auto calls = monitor.CallsDuring([&] { host::Rig::Evaluate(output); });
        monitor.StopFailing();
        return std::ranges::count(calls, "CopyFrom()");
    };
    for (const int offset : {0, 3, -3, 6}) {
        item["offset"].Set(values.Int(offset));
        EXPECT_EQ(copyCalls(), 1) << offset;
        EXPECT_EQ(output.value->Describe(), "[1, 2, 3]") << offset;
    }

    item["array"].Set(values.Ints({7}));
    // For a single element any offset is a whole turn.
    for (const int offset : {0, 1, -1, INT32_MIN}) {
        item["offset"].Set(values.Int(offset));
        EXPECT_EQ(copyCalls(), 1) << offset;
        EXPECT_EQ(output.value->Describe(), "[7]") << offset;
    }
}

}  // namespace
