/*
 * Checks how wrapper handles take, share and give up references to host objects. The fixture puts
 * two items in a scene, and the tests read their reference counts after binds, copies and moves. A
 * loaned pointer leaves the caller's references alone, so a handle adds its own; a lent one
 * carries a reference that the callee must use up even when binding fails. Injected failures show
 * which operations query the host and how a refusal comes out.
 */
#include "sdk/runtime/services.h"
#include "sdk/wrap/evaluation.h"
#include "sdk/wrap/item.h"
#include "sdk/wrap/scene_services.h"
#include "tests/support/library_test.h"
#include "tests/support/thrown.h"

namespace {

class Handles : public LibraryTest {
protected:
    host::Item& item = host.scene->Add("locator", "item");
    host::Item& other = host.scene->Add("locator", "other");

    static CTqUser_Item HandleOn(host::Item& target) { return CTqUser_Item(host::Loan(target)); }
};

TEST_F(Handles, OwnExactlyOneReferenceAndLoseItWithAFailedBind) {
    CTqUser_Item handle = HandleOn(item);
    EXPECT_TRUE(handle.BindByQuery(handle.RawInterface()));
    EXPECT_EQ(item.References(), 1);

    EXPECT_FALSE(handle.BindByQuery(host::Loan(*host.scene)));
    EXPECT_EQ(item.References(), 0);

    EXPECT_TRUE(handle.AdoptByQuery(item.Lend()));
    EXPECT_EQ(item.References(), 1);
    EXPECT_FALSE(handle.AdoptByQuery(host.scene->Lend()));
    // Both must be zero: the handle dropped the item, and the scene's lent reference was released
    // although a scene is no item.
    EXPECT_EQ(item.References() + host.scene->References(), 0);

    handle = HandleOn(item);
    EXPECT_FALSE(handle.AdoptByQuery(nullptr));
    EXPECT_FALSE(handle.IsBound());
}

TEST_F(Handles, AssignmentIsAsSoundAsCopying) {
    CTqUser_Item first = HandleOn(item), second = HandleOn(other);
    second = first;
    const CTqUser_Item& same = second;
    second = same;
    const CTqUser_Item third = second;
    // One each for `first`, `second` and `third`; self-assignment through `same` neither added nor
    // lost one.
    EXPECT_EQ(item.References(), 3);
    EXPECT_EQ(other.References(), 0);

    // Moving makes no query, so a growing vector cannot lose an item to a refusal.
    monitor.Fail("QueryInterface");
    std::vector<CTqUser_Item> items;
    items.push_back(std::move(first));
    items.resize(100);
    EXPECT_STREQ(items[0].IdentText(), "item");
    EXPECT_EQ(item.References(), 3);
}

TEST_F(Handles, ShareOnlyWhatTheyHold) {
    HostObject shared = nullptr;
    EXPECT_EQ(CTqUser_Item().ShareInterface(&shared), ResultNotFound);
    EXPECT_EQ(shared, nullptr);
    EXPECT_EQ(HandleOn(item).ShareInterface(&shared), ResultOk);
    // The temporary handle is already gone, so this gives back the last reference.
    EXPECT_EQ(ReleaseInterface(shared), 0U);
}

TEST_F(Handles, BindResultObjectPassesOnTheFailureAndUnbinds) {
    CTqUser_Item handle = HandleOn(item);
    // A failed call passes no reference on, so the object is only loaned; adopting it would upset
    // its count.
    EXPECT_EQ(BindResultObject(handle, ResultOutOfRange, host::Loan(other)), ResultOutOfRange);
    EXPECT_FALSE(handle.IsBound());
    EXPECT_EQ(BindResultObject(handle, ResultOk, host.scene->Lend()), ResultNoInterface);
    // `ResultNo` counts as success here, and comes back as `ResultOk` once the item is bound.
    EXPECT_EQ(BindResultObject(handle, ResultNo, item.Lend()), ResultOk);
}

TEST_F(Handles, AFailedReadLeavesTheTargetAloneButAWrongObjectUnbindsIt) {
    item.AddChannel("reference", values.ReferenceTo(values.Float(2)));
    item.AddChannel("number", values.Int(1));
    const auto evaluation = monitor.Make<host::Evaluation>();
    const CTqUser_Attributes attributes{host::Loan(*evaluation)};
    std::uint32_t reference = 0, number = 0;
    evaluation->RequestChannel(host::Loan(item), "reference", kRequestRead, &reference);
    evaluation->RequestChannel(host::Loan(item), "number", kRequestRead, &number);

    CTqUser_Value value;
    ASSERT_TRUE(attributes.ReadReferencedObject(reference, value));
    EXPECT_FALSE(attributes.ReadReferencedObject(number, value));
    EXPECT_FALSE(MakeValueInto(FindService<ValueService>(), value, "no such type"));
    monitor.Fail("AttrValueObject", 0, 1);
    EXPECT_FALSE(attributes.ReadObject(number, value));
    EXPECT_STREQ(value.ValueTypeName(), "float");

    HostObject target = nullptr;
    EXPECT_EQ(attributes.GetReferencedObject(number, &target), ResultNoInterface);
    CTqUser_Item wrong = HandleOn(item);
    // Unlike the failed reads above, this one does deliver an object, but a value instead of an
    // item, so the old binding goes.
    EXPECT_FALSE(attributes.ReadObject(number, wrong));
    EXPECT_FALSE(wrong.IsBound());
}

TEST_F(Handles, IsSameObjectLooksThroughInterfaces) {
    const CTqUser_Item handle = HandleOn(item);
    EXPECT_TRUE(IsSameObject(handle.RawInterface(), host::Loan(item)));
    EXPECT_FALSE(IsSameObject(handle.RawInterface(), host::Loan(other)));
    EXPECT_FALSE(IsSameObject(nullptr, nullptr));
    monitor.Fail("QueryInterface", 1);
    // A refused query has to be thrown, since returning false would claim that the objects differ.
    EXPECT_EQ(ThrownBy([&] { IsSameObject(handle.RawInterface(), host::Loan(other)); }), host::kInjectedFailure);
}

}  // namespace
