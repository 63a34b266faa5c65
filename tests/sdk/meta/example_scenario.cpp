#include "tests/sdk/meta/example_scenario.h"

#include <sstream>

#include "host/rig.h"
#include "sdk/abi/user_interface.h"

namespace {

using host::Check;
using host::Loan;

template <class Table>
host::ModuleRef<Table> Require(HostObject object) {
    auto found = host::ModuleRef<Table>::Query(object);
    Check(found ? ResultOk : ResultNoInterface);
    return found;
}

/// The channel is missing when its declaration failed, of which the module says nothing.
host::Channel& ChannelOf(host::Item& item, const char* name) {
    std::uint32_t index = 0;
    Check(item.FindChannel(name, &index));
    return item.channels[index];
}

const char* Answer(ResultCode code) {
    if (code != ResultChannelDisabled) Check(code);
    return code == ResultOk ? "yes" : "no";
}

class Scenario {
public:
    Scenario(host::Host& host, const host::Module& module) : host_(host), module_(module) {}

    std::string Run() {
        ChannelOf(resting_, "falling").Set(host_.values.Int(0));
        Servers();
        Package();
        ChannelUI();
        ViewItem();
        Assets();
        Modifier();
        Simulation();
        return out_.str();
    }

private:
    void Servers() {
        for (const TagRecord& listed : module_.Servers()) {
            host::ModuleRef<vt_ITqTagDescription> server;
            Check(module_.object.Call(&vt_ITqModule::CreateServer, listed.value, nullptr, server.Out()));
            out_ << "server " << listed.value << ':';
            for (const std::string& tag : host::TagsOf(server.Raw())) out_ << ' ' << tag;
            out_ << '\n';
        }
    }

    void Package() {
        out_ << "channels:";
        for (const host::Channel& channel : falling_.channels)
            out_ << ' ' << channel.name << '=' << channel.value->Describe();
        Check(Instance().Call(&vt_ITqPackageInstance::WriteInstanceText, text_, sizeof text_));
        out_ << "\ninstance text: " << text_ << '\n';
    }

    void ChannelUI() {
        const auto ui = Require<vt_ITqChannelUI>(module_.Create<vt_ITqPackage>("ball").Raw());
        const auto message = host_.monitor.Make<host::Message>();
        for (host::Item* ball : {&falling_, &resting_}) {
            const ResultCode enabled = ui.Call(&vt_ITqChannelUI::QueryEnabledForChannel, "gravity", Loan(*message),
                                               Loan(*ball), Loan(*channels_));
            out_ << "gravity of " << ball->ident << " enabled: " << Answer(enabled) << '\n';
        }
        Check(ui.Call(&vt_ITqChannelUI::QueryEnabledForItem, Loan(*message), Loan(falling_)));
        Check(ui.Call(&vt_ITqChannelUI::ApplyChannelHints, "gravity", Loan(*host_.monitor.Make<host::UIHints>())));

        std::int32_t count = 0;
        const char* type = nullptr;
        const char* channel = nullptr;
        Check(ui.Call(&vt_ITqChannelUI::CountChannelDependencies, "gravity", &count));
        Check(ui.Call(&vt_ITqChannelUI::GetChannelDependencyNamed, "gravity", 0, &type, &channel));
        out_ << "gravity depends on " << count << ": " << channel << " of " << type << '\n';
    }

    void ViewItem() {
        const auto view = Require<vt_ITqViewItem3D>(Instance().Raw());
        const auto strokes = host_.monitor.Make<host::StrokeDraw>();
        const double vector[] = {1, 2, 3};
        Check(view.Call(&vt_ITqViewItem3D::DrawStrokes, Loan(*channels_), Loan(*strokes), 0, vector));
        out_ << "drawn, space flag: " << Answer(view.Call(&vt_ITqViewItem3D::SpaceFlag)) << '\n';
    }

    void Assets() {
        const auto assets = Require<vt_ITqInstanceAssets>(Instance().Raw());
        std::int32_t count = 0;
        std::int32_t flag = 0;
        const char* second = nullptr;
        Check(assets.Call(&vt_ITqInstanceAssets::AssetCount, &count));
        Check(assets.Call(&vt_ITqInstanceAssets::AssetTextA, 0, &flag, &second, text_, sizeof text_));
        out_ << count << " asset: " << text_ << ' ' << second << ' ' << flag;
        Check(assets.Call(&vt_ITqInstanceAssets::AssetTextB, 0, text_, sizeof text_));
        out_ << ' ' << text_;
        Check(assets.Call(&vt_ITqInstanceAssets::AssetTextC, 0, text_, sizeof text_));
        out_ << ' ' << text_ << '\n';
    }

    void Modifier() {
        rig_.Build();
        for (host::Item* ball : {&falling_, &resting_}) {
            const host::Value& height = host::Rig::Evaluate(ChannelOf(*ball, "height"), 2);
            out_ << "height of " << ball->ident << " after 2 s: " << height.Describe() << '\n';
        }
    }

    void Simulation() {
        for (const host::Rig::Node& node : rig_.Nodes()) {
            const auto simulation = Require<vt_ITqSimulationModifier>(node.modifier.Raw());
            double step = 0;
            Check(simulation.Call(&vt_ITqSimulationModifier::TimeStep, &step, 0, 0, 0));
            out_ << "simulation of " << node.item->ident << ": step " << step
                 << ", active: " << Answer(simulation.Call(&vt_ITqSimulationModifier::IsActive, Loan(*channels_)))
                 << ", valid: " << Answer(node.modifier.Call(&vt_ITqModifier::CheckStillValid, Loan(*node.item)))
                 << '\n';
        }
    }

    const host::ModuleRef<vt_ITqPackageInstance>& Instance() const { return rig_.InstanceOf(falling_); }

    host::Host& host_;
    const host::Module& module_;
    host::Rig rig_{host_, module_};
    host::Item& falling_ = rig_.Add("ball", "red");
    host::Item& resting_ = rig_.Add("ball", "blue");
    std::shared_ptr<host::ChannelAccess> channels_ = host_.monitor.Make<host::ChannelAccess>(0);
    char text_[64] = "";
    std::ostringstream out_;
};

}  // namespace

std::string DriveMetaExample(host::Host& host, const host::Module& module) { return Scenario(host, module).Run(); }
