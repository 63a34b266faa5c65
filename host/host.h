// A stand-in for the application that loads the modules: just enough of it to run them, and strict about the contract.
#pragma once

#include "host/channel_binding.h"
#include "host/channel_modifier.h"
#include "host/context.h"
#include "host/curves.h"
#include "host/evaluation.h"
#include "host/file_formats.h"
#include "host/particles.h"
#include "host/scene.h"
#include "host/user_interface.h"
#include "host/values.h"

namespace host {

/// The services and one scene. It outlives every module that has had its context.
struct Host {
    explicit Host(Audit audit = Audit::On) : monitor(audit) {}

    Item& AddCurves(std::string ident, std::vector<Polyline> curves) {
        Item& item = scene->Add("curves", std::move(ident));
        item.AddChannel("curves", values.ReferenceTo(monitor.Make<CurveGroup>(std::move(curves))));
        return item;
    }

    Monitor monitor;
    std::shared_ptr<Context> context = monitor.Make<Context>();
    ValueService& values = context->Provide<ValueService>();
    SceneService& types = context->Provide<SceneService>();
    TableauService& tableau = context->Provide<TableauService>();
    ChannelBindingService& binding = context->Provide<ChannelBindingService>();
    MessageCatalog& messages = context->Provide<MessageCatalog>();
    ServerDirectory& directory = context->Provide<ServerDirectory>();
    std::shared_ptr<Scene> scene = monitor.Make<Scene>(types);
};

}  // namespace host
