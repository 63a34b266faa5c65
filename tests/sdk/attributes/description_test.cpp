/*
 * Checks what a CTqAttributeDescription does without a host item: finding attributes, setting
 * their properties, owning callbacks and UI values, clamping and comparing records. The clamping
 * tests use bare numbers as records, binding fields at plain byte offsets. They call
 * ReadByChannelIndex with the same memory as input and output and without bindings or indices,
 * which reduces the call to applying the limits in place. Setters act on the attribute added last,
 * so the order of calls matters throughout.
 */
#include <cmath>
#include <functional>
#include <limits>

#include "tests/sdk/attributes/emitter.h"

namespace {

using Description = EmitterTest;
using Setter = std::function<void(CTqAttributeDescription&)>;

TEST_F(Description, FindsAnAttributeByChannelNameAndShape) {
    CTqAttributeDescription names;
    for (const char* name : {"pos", "pos", "size", "size", ".x", "ab.", "ab.c"}) {
        names.AddAttribute(name, "float");
        // Gives letters to the first pos and the second size, so both names exist as a vector and
        // as a plain attribute, in opposite orders.
        if (names.Count() == 1 || names.Count() == 4) names.SetVectorComponents("xyz");
    }
    // The shape asked for beats the order of adding: pos finds the plain attribute at 1 and pos.x
    // the vector at 0. The letter is not checked, as pos.q shows, and the other shape serves when
    // the wanted one is missing, as with .x.y. A dot at the start or end of a name separates
    // nothing.
    const std::pair<const char*, int> found[] = {{"pos", 1},    {"pos.x", 0}, {"pos.q", 0}, {"size", 2},
                                                 {"size.y", 3}, {".x", 4},    {".x.y", 4},  {"ab.", 5}};
    for (const auto& [name, index] : found) EXPECT_EQ(names.IndexOf(name), index) << name;
    EXPECT_EQ(description.IndexOf("pos"), 1) << "a vector is found by its bare name too";
    // An attribute is called ab.c, but the lookup takes that for component c of ab, and there is
    // no ab.
    for (const char* name : {"ab.c", "Pos", "po", "pos.xy", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(ThrownBy([&] { names.IndexOf(name); }), ResultOutOfRange) << testing::PrintToString(name);
    }
    for (const int index : {-1, 7}) EXPECT_EQ(ThrownBy([&] { names.NameOf(index); }), ResultOutOfRange);
}

TEST_F(Description, NamesStayWhereTheyAreAsItGrows) {
    // The pointer itself is compared after the growth, not just the text, since a caller may still
    // hold it.
    const char* name = description.NameOf(kTime);
    for (int i = 0; i < 100; ++i) description.AddAttribute("more", "float");
    std::uint32_t count = 0;
    EXPECT_EQ(description.GetCount(&count), ResultOk);
    EXPECT_EQ(count, kEmitterAttributes + 100);
    EXPECT_EQ(description.NameOf(kTime), name);
    EXPECT_STREQ(name, "-time-");
}

TEST_F(Description, SettersNeedAnAttributeAndOnlySomeAskForAChannelUI) {
    const std::pair<Setter, bool> setters[] = {
        {[](auto& d) { d.AddDependency("on"); }, true},
        {[](auto& d) { d.SetChannelUICallbacks(std::make_unique<ChannelUICallbacks>()); }, true},
        {[](auto& d) { d.SetUIFlags(0); }, true},
        {[](auto& d) { d.SetUIValue(std::make_unique<CTqUIValue>()); }, true},
        {[](auto& d) { d.SetMinInt(0, false); }, true},
        {[](auto& d) { d.SetMaxFloat(0, false); }, true},
        {[](auto& d) { d.SetAttributeCallbacks(std::make_unique<AttributeCallbacks>()); }, false},
        {[](auto& d) { d.SetHints(kCountHints); }, false},
        {[](auto& d) { d.SetDefaultText(nullptr); }, false},
        {[](auto& d) { d.BindIntField(0); }, false},
    };
    // Runs each setter first without an attribute, where it must throw and leave no channel UI
    // behind, and then with one. SetUIFlags(0) shows that even a zero value creates the channel
    // UI.
    for (int row = 0; const auto& setter : setters) {
        SCOPED_TRACE(row++);
        CTqAttributeDescription fresh;
        EXPECT_EQ(ThrownBy([&] { setter.first(fresh); }), ResultFailed);
        EXPECT_FALSE(fresh.HasChannelUI());
        fresh.AddAttribute("a", "integer");
        setter.first(fresh);
        EXPECT_EQ(fresh.HasChannelUI(), setter.second);
    }
}

// Adds a counted member to a callback type. The count falls only if deleting through the base type
// also runs the derived destructor.
template <class Callbacks>
struct Holding : Callbacks {
    explicit Holding(int& alive) : held(alive, "") {}
    CountedValue held;
};

TEST_F(Description, DeletesWhatIsReplacedAndWhatItHoldsAtTheEnd) {
    int alive = 0;
    {
        CTqAttributeDescription owner;
        owner.AddAttribute("a", "integer");
        for (int round = 0; round < 2; ++round) {
            owner.SetChannelUICallbacks(std::make_unique<Holding<ChannelUICallbacks>>(alive));
            owner.SetAttributeCallbacks(std::make_unique<Holding<AttributeCallbacks>>(alive));
            owner.SetUIValue(std::make_unique<CountedValue>(alive, ""));
            // In the second round this is 3 and not 6, because each replaced object is deleted at
            // once.
            EXPECT_EQ(alive, 3);
        }
    }
    EXPECT_EQ(alive, 0);
}

TEST_F(Description, ClampsAnIntFieldToLimitsOfEitherForm) {
    constexpr double kInfinity = std::numeric_limits<double>::infinity();
    // Fractional limits round inwards: 4.2 to 8.8 admits 5 to 8, and -8.8 to -4.2 admits -8 to -5.
    // The maximum is applied last, so the crossed limits 10 and 5 give 5. Limits beyond the int32
    // range are cut to it, and NaN limits have no effect.
    const struct {
        double minimum, maximum;
        std::int32_t value, expected;
    } cases[] = {{5, 9, 0, 5},
                 {5, 9, 7, 7},
                 {5, 9, 12, 9},
                 {4.2, 8.8, 4, 5},
                 {4.2, 8.8, 9, 8},
                 {-8.8, -4.2, -9, -8},
                 {-8.8, -4.2, -4, -5},
                 {10, 5, 20, 5},
                 {10, 5, 0, 5},
                 {-1e30, kInfinity, INT32_MIN, INT32_MIN},
                 {1e30, kInfinity, 0, INT32_MAX},
                 {NAN, NAN, -3, -3},
                 {NAN, NAN, 3, 3}};
    // Copies the row, because the read changes value in place.
    for (auto [minimum, maximum, value, expected] : cases) {
        CTqAttributeDescription limited;
        limited.AddAttribute("a", "integer");
        limited.SetMinFloat(minimum, true);
        limited.SetMaxFloat(maximum, true);
        limited.SetReadByIndex();
        limited.BindIntField(0);
        limited.ReadByChannelIndex(nullptr, nullptr, &value, &value);
        EXPECT_EQ(value, expected) << minimum << " to " << maximum;
    }
}

TEST_F(Description, ClampsDoubleAndVectorFieldsToTheMinimumFirst) {
    const struct {
        double minimum, maximum, value, expected;
    } cases[] = {{5, 9, 0, 5},   {5, 9, 7, 7},  {5, 9, 12, 9}, {-2.5, -1.5, -3, -2.5}, {-2.5, -1.5, -1, -1.5},
                 {10, 5, 20, 5}, {10, 5, 7, 5}, {10, 5, 0, 5}, {5, 9, NAN, NAN}};
    for (const auto& [minimum, maximum, value, expected] : cases) {
        CTqAttributeDescription limited;
        const auto addLimited = [&](const char* name) {
            limited.AddAttribute(name, "float");
            limited.SetMinFloat(minimum, true);
            limited.SetMaxFloat(maximum, true);
            limited.SetReadByIndex();
        };
        addLimited("d");
        limited.BindDoubleField(0);
        addLimited("v");
        limited.SetVectorComponents("xy");
        limited.BindVectorField(sizeof(double));
        // The field d takes the first slot and the two components of v the next two, so all three
        // must end up alike. A NaN value passes through both limits unchanged.
        std::array<double, 3> fields = {value, value, value};
        limited.ReadByChannelIndex(nullptr, nullptr, &fields, &fields);
        EXPECT_THAT(fields, testing::Each(testing::NanSensitiveDoubleEq(expected))) << minimum << " to " << maximum;
    }
}

TEST_F(Description, ComparesRecordsByTheFirstFieldThatDiffers) {
    // NaN is neither less nor greater and so counts as equal. The byte \xE9 sorts after the s of
    // 'stale' only if bytes are compared unsigned, 233 against 115.
    const std::pair<void (*)(Emitter&), int> changes[] = {
        {[](Emitter& e) { e.count = INT32_MAX; }, 1},
        {[](Emitter& e) { e.on = false; }, -1},
        {[](Emitter& e) { e.rate = -6.5; }, 1},
        {[](Emitter& e) { e.rate = NAN; }, 0},
        {[](Emitter& e) { e.label = "stal"; }, -1},
        {[](Emitter& e) { e.label = "\xE9"; }, 1},
        {[](Emitter& e) { e.time = -8, e.count = 0; }, -1},
        {[](Emitter& e) { e.pos[0] = 0; }, 0},
    };
    // Binds points in one record only. The pos row still compares as 0, so neither points nor the
    // vector takes part.
    record.points.BindByQuery(host::Loan(*values.Ints({1})));
    for (int row = 0; const auto& [change, order] : changes) {
        SCOPED_TRACE(row++);
        Emitter changed;
        change(changed);
        EXPECT_EQ(description.CompareRecords(&changed, &record), order);
        EXPECT_EQ(description.CompareRecords(&record, &changed), -order);
    }
}

}  // namespace
