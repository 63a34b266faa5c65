// Loads both modules into the stand-in host, and prints what they offer and do.
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "host/showcase.h"

namespace host {
namespace {

void Print(const std::string& line) { std::puts(line.c_str()); }

void ListServers(const char* file, const Module& module) {
    const std::vector<TagRecord> servers = module.Servers();
    Print(std::string(file) + " offers " + std::to_string(servers.size()) + " servers:");
    for (const TagRecord& server : servers) {
        ModuleRef<vt_ITqTagDescription> first;
        Check(module.object.Call(&vt_ITqModule::CreateServer, server.value, server.guid, first.Out()));
        std::printf("  %-32s", server.value);
        for (const std::string& tag : TagsOf(first.Raw())) std::printf(" %s", tag.c_str());
        Print("");
    }
    Print("");
}

void ShowModifiers(Host& host, Rig& rig) {
    const std::vector<Exhibit> exhibits = AddShowcase(host, rig);
    rig.Build();
    for (const auto& [item, inputs, output, links] : exhibits) {
        Print(item->type + " \"" + item->ident + '"');
        if (!links.empty()) std::printf("  %-16s %s\n", "linked", links.c_str());
        for (const std::string& input : inputs) {
            const ValuePtr value = (*item)[input].Evaluate(0);
            if (!value) throw std::runtime_error("cannot evaluate " + input);
            std::printf("  %-16s %s\n", input.c_str(), value->Describe().c_str());
        }
        const std::string result = Rig::Evaluate((*item)[output]).Describe();
        std::printf("  => %-13s %s\n\n", output.c_str(), result.c_str());
        if (result == "[]" || result == "nothing" || result == "\"\"" || result == "0") {
            throw std::runtime_error(item->type + " gave no output");
        }
    }
}

std::string Idents(const Scene& scene) {
    std::string idents;
    for (const auto& item : scene.items) idents += ' ' + item->ident;
    return idents;
}

void ShowRoundTrip(Host& host, const Module& module, const std::filesystem::path& file) {
    Check(SaveScene(module.Create<vt_ITqSaver>("HBQ"), *host.scene, file.string()));
    Print("Saved " + file.filename().string() + " through hbqio.tq: " + Idents(*host.scene));

    const auto loaded = host.monitor.Make<Scene>(host.types);
    Check(LoadScene(module.Create<vt_ITqLoader>("HBQ"), *loaded, file.string()));
    Print("Loaded " + file.filename().string() + " through hbqio.tq:" + Idents(*loaded));
    if (Idents(*loaded) != Idents(*host.scene)) throw std::runtime_error("the scene came back changed");
}

void Run(const std::filesystem::path& modules, const std::filesystem::path& sceneFile) {
    Host host;
    {
        const ModuleFile arrayFile(modules / "array.tq");
        const ModuleFile hbqioFile(modules / "hbqio.tq");
        const Module array(arrayFile.Create(), *host.context);
        const Module hbqio(hbqioFile.Create(), *host.context);
        ListServers("array.tq", array);
        ListServers("hbqio.tq", hbqio);

        Rig rig(host, array);
        ShowModifiers(host, rig);
        ShowRoundTrip(host, hbqio, sceneFile);
    }
    const std::vector<std::string> problems = host.monitor.Problems();
    if (!problems.empty()) throw std::runtime_error(problems.front());
    Print("Both modules are unloaded, and every reference has come back.");
}

}  // namespace
}  // namespace host

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: host_example MODULE-FOLDER SCENE-FILE-TO-WRITE\n", stderr);
        return 2;
    }
    try {
        host::Run(argv[1], argv[2]);
        return 0;
    } catch (const host::ModuleFailure& failure) {
        std::fprintf(stderr, "host_example: a module answered %08x\n", failure.code);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "host_example: %s\n", error.what());
    }
    return 1;
}
