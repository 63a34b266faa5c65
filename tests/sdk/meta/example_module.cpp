// A whole plug-in described as a meta tree: a ball that falls.
//
//     root
//         settings        the ball's channels, which every other node finds here
//         "ball"          the item type; it gets its channel UI from the settings
//             view item
//             assets
//         "ball.fall"     the modifier, which computes the height of every ball
//             simulation
#include <cstddef>
#include <optional>

#include "sdk/attributes/description.h"
#include "sdk/base/export.h"
#include "sdk/meta/instance_assets.h"
#include "sdk/meta/modifier_node.h"
#include "sdk/meta/package.h"
#include "sdk/meta/root.h"
#include "sdk/meta/simulation.h"
#include "sdk/meta/view_item.h"
#include "sdk/runtime/module.h"

namespace {

constexpr const char* kFalling = "falling";
constexpr const char* kHeight = "height";

/// Reads the switch outside an evaluation.
bool IsFalling(const CTqUser_Item& ball, const CTqUser_ChannelRead& channels) {
    std::uint32_t channel = 0;
    std::int32_t falling = 0;
    ThrowIfFailed(ball.FindChannel(kFalling, &channel));
    ThrowIfFailed(channels.ReadIntChannel(ball.RawInterface(), channel, &falling));
    return falling != 0;
}

std::string IdentOf(const CTqUser_Item& ball) {
    const char* ident = ball.IdentText();
    if (!ident) ThrowResult(ResultFailed);
    return ident;
}

/// What one evaluation reads.
struct Settings {
    bool falling = false;
    double gravity = 0;
    double step = 0;
    double time = 0;
};

class EnabledWhileFalling final : public ChannelUICallbacks {
public:
    bool TestChannelEnabled(CTqUser_Item& ball, CTqUser_ChannelRead& channels, CTqUser_Message&) override {
        return IsFalling(ball, channels);
    }
};

class SettingsNode final : public CTqMeta {
public:
    SettingsNode() : CTqMeta(kDescriptionNode) {
        description_.AddAttribute(kFalling, "boolean");
        description_.SetDefaultBool(true);
        description_.SetEvalInput(kRequestRead);
        description_.BindBoolField(offsetof(Settings, falling));

        description_.AddAttribute("gravity", "float");
        description_.SetDefaultFloat(10);
        description_.SetMinFloat(0, true);
        description_.AddDependency(kFalling);
        description_.SetChannelUICallbacks(std::make_unique<EnabledWhileFalling>());
        description_.SetEvalInput(kRequestRead);
        description_.BindDoubleField(offsetof(Settings, gravity));

        description_.AddAttribute("step", "time");
        description_.SetDefaultFloat(0.04);
        description_.SetEvalInput(kRequestRead);
        description_.BindDoubleField(offsetof(Settings, step));

        description_.AddTimeEvalInput(offsetof(Settings, time));
        description_.AddAttribute(kHeight, "float");
    }

    MetaObject MakeObject() override { return &description_; }

private:
    CTqAttributeDescription description_;
};

class Ball final : public CTqPackage {
public:
    void InstanceText(std::string& text) override { text = "Ball " + IdentOf(Item()); }
};

class BallNode final : public CTqMeta_Package_Core {
public:
    BallNode() : CTqMeta_Package_Core("ball") {
        SetSuperType("locator");
        SetUserName(nullptr, "name");
    }

    std::unique_ptr<CTqPackage> NewUserObject() override { return std::make_unique<Ball>(); }
};

class BallView final : public CTqViewItem3D {
public:
    void DrawStrokes(const CTqUser_Item& ball, const CTqUser_ChannelRead& channels, const CTqUser_StrokeDraw& strokes,
                     std::int32_t, const CTqVec3d&) override {
        // The library wraps none of the host's drawing calls, so this goes only as far as needing the drawer.
        if (IsFalling(ball, channels)) ThrowUnless(strokes.IsBound(), ResultNoInterface);
    }
};

class ViewNode final : public CTqMeta_ViewItem3D_Core {
public:
    ViewNode() { SetSpaceFlag(true); }

    std::unique_ptr<CTqViewItem3D> NewUserObject() override { return std::make_unique<BallView>(); }
};

/// One texture, named after the ball.
class BallAssets final : public CTqInstanceAssets {
public:
    void FillAssets(const CTqUser_Item& ball) override { AddAsset("skin", "image", FileOf(ball).c_str(), true); }
    std::string AssetTextFor(const CTqUser_Item& ball, HostWord) override { return FileOf(ball); }
    void UpdateAsset(const CTqUser_Item&, HostWord, HostWord) override { ThrowResult(ResultNotImplemented); }

private:
    static std::string FileOf(const CTqUser_Item& ball) { return "textures/" + IdentOf(ball) + ".png"; }
};

class AssetsNode final : public CTqMeta_InstanceAssets_Core {
public:
    std::unique_ptr<CTqInstanceAssets> NewUserObject() override { return std::make_unique<BallAssets>(); }
};

/// One object both computes a ball and answers for its simulation, so the two can share state.
class Fall final : public CTqEvalModifier, public CTqSimulation {
public:
    void AttachToItem(const CTqUser_Item& ball, std::int32_t) override {
        BindChannelByName(ball, kHeight, kRequestWrite);
    }

    void Compute() override {
        ReadDescribedInputs(&settings_);
        const double time = settings_.falling ? settings_.time : 0;
        WriteFloat(kHeightPosition, kStartHeight - settings_.gravity * time * time / 2);
    }

    bool IsActive(const CTqUser_ChannelRead& channels) override { return IsFalling(Item(), channels); }
    double TimeStep(double*, ForwardedArguments) override { return settings_.step; }
    void OptionalEntry2(ForwardedArguments) override {}
    void OptionalEntry3(ForwardedArguments) override {}
    void OptionalEntry5(ForwardedArguments) override {}

private:
    static constexpr std::uint32_t kHeightPosition = 0;
    static constexpr double kStartHeight = 100;

    Settings settings_;
};

class FallNode final : public CTqMeta_EvalModifier_Core {
public:
    FallNode() : CTqMeta_EvalModifier_Core("ball.fall") {
        // Has the validity test compare the bindings. The item type itself comes from the nearest package.
        AddTypeName("ball");
        AddSimulation();
    }

    std::unique_ptr<CTqEvalModifier> NewUserObject() override { return std::make_unique<Fall>(); }
};

struct Tree {
    Tree() {
        root.AddChild(settings);
        root.AddChild(ball);
        ball.AddChild(view);
        ball.AddChild(assets);
        root.AddChild(fall);
    }

    CTqMetaRoot root;
    SettingsNode settings;
    BallNode ball;
    ViewNode view;
    AssetsNode assets;
    FallNode fall;
};

// Building a tree allocates. In the registration routine a failure is reported to the host, which can try again; in a
// static initialiser it would end the host's process.
std::optional<Tree> tree;
CTqThisModule thisModule([] {
    if (!tree) tree.emplace();
});

}  // namespace

TQ_EXPORT HostObject _ITqModule_Create() noexcept { return thisModule.CreateModuleObject(); }
