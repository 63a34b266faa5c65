#include <stdexcept>

#include "hbqio/bases.h"
#include "sdk/impl/attributes.h"
#include "sdk/impl/channel_ui.h"
#include "sdk/impl/instance_assets.h"
#include "sdk/impl/modifier.h"
#include "sdk/impl/module.h"
#include "sdk/impl/package.h"
#include "sdk/impl/schematic_connection.h"
#include "sdk/impl/simulation_modifier.h"
#include "sdk/impl/tag_description.h"
#include "sdk/impl/triangle_soup.h"
#include "sdk/impl/ui_value_hints.h"
#include "sdk/impl/view_item.h"
#include "sdk/impl/visitor.h"
#include "tests/support/library_test.h"

namespace {

using Entries = LibraryTest;

constexpr ResultCode kNone = ResultNotImplemented;
/// Stands for a method that returns nothing.
constexpr ResultCode kVoid = 0xDEAD;
/// Stands for a method that has no default, which the class under test answers itself.
constexpr ResultCode kPure = kVoid;

/// Answers only what its base leaves pure.
struct Tags final : CTqImpl_TagDescription {
    std::uint32_t CountTags() override { return 0; }
};

struct Hints final : CTqImpl_UIValueHints {
    std::uint32_t HintFlags() override { return 0; }
    std::uint32_t ChoiceCount() override { return 0; }
    const char* ChoiceLabel(std::uint32_t) override { return nullptr; }
    const char* ChoiceKey(std::uint32_t) override { return nullptr; }
    const char* ChoiceNote(std::uint32_t) override { return nullptr; }
    ResultCode IntPair(std::int32_t*, std::int32_t*) override { return ResultOk; }
};

/// The base of the attributes' UI has no entry set of its own: a class that knows the interface's GUID gives it one.
struct vt_AttributesUI {
    static constexpr Guid kGuid{0x4A7E61D2, 0x39C5, 0x4B8E, {0x9D, 0x10, 0x52, 0xE7, 0x0C, 0x8B, 0x33, 0xF4}};

    BaseSlots base;
    ResultCode (*AttrUIHints)(HostObject self, std::uint32_t index, HostObject hints);
    ResultCode (*AttrValueHints)(HostObject self, std::uint32_t index, HostObject* valueHints);
    ResultCode (*AttrDisabledMessage)(HostObject self, std::uint32_t index, HostObject message);
};

template <class T>
struct AttributesUIThunks {
    static constexpr vt_AttributesUI Table(BaseSlots base) {
        return {base, Entry<T, &CTqImpl_AttributesUI::AttrUIHints>::Catching,
                Entry<T, &CTqImpl_AttributesUI::AttrValueHints>::Catching,
                Entry<T, &CTqImpl_AttributesUI::AttrDisabledMessage>::Catching};
    }
};

/// Calls every method by its slot number alone, as a host without our headers does.
template <class Base, template <class> class Thunks>
void ExpectDefaults(std::initializer_list<ResultCode> answers) {
    using Table = decltype(Thunks<Base>::Table({}));
    ASSERT_EQ(sizeof(Table) / sizeof(AnySlot), 3 + answers.size());

    const auto polymorph = MakePolymorph<Base, Thunks>();
    const host::ModuleRef<Table> object(NewInstance(*polymorph, nullptr));
    using Method = ResultCode (*)(HostObject, HostWord, HostWord, HostWord, HostWord, HostWord, HostWord);
    const auto slots = std::bit_cast<std::array<Method, sizeof(Table) / sizeof(Method)>>(TableOf<Table>(object.Raw()));
    std::size_t slot = 3;
    for (const ResultCode expected : answers) {
        const ResultCode answer = slots[slot](object.Raw(), 0, 0, 0, 0, 0, 0);
        EXPECT_TRUE(expected == kVoid || answer == expected) << typeid(Base).name() << ", slot " << slot;
        ++slot;
    }
}

TEST_F(Entries, AClassThatOverridesNothingGivesTheDefaults) {
    ExpectDefaults<CTqImpl_Module, CTqModuleThunks>({kNone, kNone});
    ExpectDefaults<CTqImpl_NeedContext, CTqNeedContextThunks>({kNone});
    ExpectDefaults<Tags, CTqTagDescriptionThunks>({kPure, kNone});
    ExpectDefaults<CTqImpl_Package, CTqPackageThunks>({kNone, kNone, 1, kNone, kNone});
    ExpectDefaults<CTqImpl_PackageInstance, CTqPackageInstanceThunks>(
        {kNone, kVoid, kNone, 0, 0, kNone, kNone, kNone, kVoid, kNone, kNone});
    ExpectDefaults<CTqImpl_ChannelUI, CTqChannelUIThunks>(
        {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone});
    ExpectDefaults<CTqImpl_EvalModifier, CTqEvalModifierThunks>({kNone, 0, kNone});
    ExpectDefaults<CTqImpl_Modifier, CTqModifierThunks>({kNone, 0, kNone, kNone, 0, kNone, kVoid});
    ExpectDefaults<CTqImpl_SimulationModifier, CTqSimulationModifierThunks>({0, kNone, kVoid, kNone, kNone, kNone});
    ExpectDefaults<CTqImpl_SchematicConnection, CTqSchematicConnectionThunks>(
        {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, 0, kNone, 1});
    ExpectDefaults<CTqImpl_TriangleSoup, CTqTriangleSoupThunks>({1, 0, kNone, kNone, kVoid});
    ExpectDefaults<CTqImpl_Attributes, CTqAttributesThunks>(
        {0, kNone, kNone, kNone, kNone, 0, kNone, kNone, kNone, kNone, kNone, kNone, kNone});
    ExpectDefaults<CTqImpl_AttributesUI, AttributesUIThunks>({kNone, kNone, kNone});
    ExpectDefaults<Hints, CTqUIValueHintsThunks>({kPure, kPure, kPure, kPure, kPure, kPure, kNone, kNone, kNone, kNone,
                                                  kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone});
    ExpectDefaults<CTqImpl_Visitor, CTqVisitorThunks>({kNone});
    ExpectDefaults<CTqImpl_ViewItem3D, CTqViewItem3DThunks>(
        {kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone});
    ExpectDefaults<CTqImpl_InstanceAssets, CTqInstanceAssetsThunks>({kNone, kNone, kNone, kNone, kNone});
    ExpectDefaults<CTqImpl_Loader, CTqLoaderThunks>({kNone, kNone, kNone, kVoid, kNone});
    ExpectDefaults<CTqImpl_Saver, CTqSaverThunks>({kNone, kNone});
}

struct Thrower final : CTqImpl_Modifier {
    static inline void (*raise)() = nullptr;

    ResultCode Compute() override { return raise(), ResultOk; }
    std::uint32_t OptionalEntry5(ForwardedArguments arguments) override {
        return raise(), static_cast<std::uint32_t>(arguments.third);
    }
    void ReleaseCache(void*) override { raise(); }
};

TEST_F(Entries, NoExceptionReachesTheHostAndAnOrphanFails) {
    auto polymorph = MakePolymorph<Thrower, CTqModifierThunks>();
    const auto [entry, object] = SpawnFrom(*polymorph);
    const host::ModuleRef<vt_ITqModifier> modifier(entry);
    const auto expectAnswers = [&](ResultCode catching, std::uint32_t passThrough) {
        EXPECT_EQ(modifier.Call(&vt_ITqModifier::Compute), catching);
        EXPECT_EQ(modifier.Call(&vt_ITqModifier::OptionalEntry5, 1, 2, 3), passThrough);
        modifier.Call(&vt_ITqModifier::ReleaseCache, nullptr);
    };

    const std::pair<void (*)(), ResultCode> cases[] = {
        {[] { ThrowResult(ResultOutOfRange); }, ResultOutOfRange},
        {[] { throw CTqResult(ResultNotFound); }, ResultNotFound},
        {[] { throw std::bad_alloc(); }, ResultOutOfMemory},
        {[] { throw std::runtime_error("anything"); }, ResultFailed},
    };
    for (const auto& [raise, code] : cases) {
        Thrower::raise = raise;
        expectAnswers(code, 0);
    }
    Thrower::raise = [] {};
    expectAnswers(ResultOk, 3);

    polymorph.reset();
    expectAnswers(ResultFailed, 0);
    delete &object;
}

}  // namespace
