#include "sdk/meta/render_cameras.h"

#include "host/table.h"
#include "sdk/meta/object_output.h"
#include "tests/support/host_test.h"
#include "tests/support/thrown.h"

namespace {

using host::Loan;

class RenderCameras : public HostTest {
protected:
    RenderCameras() { list.scene = lentScene; }

    std::string Collected() {
        list.Collect();
        std::string idents;
        for (std::int32_t i = 0; i < list.Count(); ++i) idents += list.EntryAt(i)->IdentText();
        return idents;
    }

    host::Scene& scene = *host.scene;
    host::Item* a = &scene.Add("camera", "a");
    host::Item* b = &scene.Add("camera", "b");
    host::Item* c = &scene.Add("camera", "c");
    const Loan lentScene{scene};
    const CTqUser_Evaluation evaluation{Loan(*monitor.Make<host::Evaluation>())};
    RenderCameraList list;
};

TEST_F(RenderCameras, CollectsTheCamerasAndSeesEveryChange) {
    scene.defaultCamera = c;
    scene.cameras = {a, b};
    EXPECT_EQ(Collected(), "ab");
    EXPECT_TRUE(list.IsUnchanged());
    for (const std::int32_t index : {-1, 2}) EXPECT_EQ(ThrownBy([&] { list.EntryAt(index); }), ResultOutOfRange);
    for (const std::vector<host::Item*>& changed : {std::vector{b, a}, {a}, {a, b, c}, {a, nullptr}, {}}) {
        scene.cameras = changed;
        EXPECT_FALSE(list.IsUnchanged());
    }

    scene.cameras = {a, nullptr, b};
    EXPECT_EQ(Collected(), "ab");
    EXPECT_EQ(a->References(), 1);
}

TEST_F(RenderCameras, FallsBackOnTheDefaultCamera) {
    EXPECT_EQ(Collected(), "");
    EXPECT_FALSE(list.IsUnchanged());
    scene.defaultCamera = c;
    EXPECT_EQ(Collected(), "c");
    EXPECT_TRUE(list.IsUnchanged());
    scene.defaultCamera = b;
    EXPECT_FALSE(list.IsUnchanged());

    scene.cameras = {a};
    monitor.Fail("CameraCount");
    EXPECT_EQ(Collected(), "b");
    list.scene = nullptr;
    EXPECT_EQ(Collected(), "");
}

TEST_F(RenderCameras, RequestsAndReadsTheCameraIndex) {
    const CTqUser_Attributes attributes(evaluation);
    const auto request = [&] { return ThrownBy([&] { list.AddCameraIndexInput(evaluation); }); };
    EXPECT_EQ(request(), ResultNotFound);
    host::Item& render = scene.Add("render", "render");
    EXPECT_EQ(request(), ResultNotFound);
    render.AddChannel("cameraIndex", values.Int(2));
    monitor.Fail("RequestChannelAt(0, 1)", 0, 1);
    EXPECT_EQ(request(), host::kInjectedFailure);
    EXPECT_EQ(list.ReadCameraIndex(attributes), 0);

    EXPECT_EQ(attributes.IntOrZero(list.AddCameraIndexInput(evaluation)), 2);
    EXPECT_EQ(list.ReadCameraIndex(attributes), 2);
    monitor.Fail("ReadInt");
    EXPECT_EQ(list.ReadCameraIndex(attributes), 0);
}

TEST_F(RenderCameras, FindsTheRenderCameraOrElseTheFirst) {
    CTqUser_Item camera;
    const auto find = [&](const CTqUser_Evaluation& of) {
        list.RenderCamera(of, camera);
        return std::string(camera.IdentText());
    };
    scene.cameras = {a, b};
    scene.renderCameraIndex = 1;
    EXPECT_EQ(find(CTqUser_Evaluation()), "a");
    EXPECT_EQ(find(evaluation), "b");
    scene.renderCameraIndex = 2;
    EXPECT_EQ(find(evaluation), "b");
    monitor.Fail("RenderCameraIndex");
    EXPECT_EQ(find(evaluation), "a");
}

/// Attributes of which the one at index 0 is an output. An evaluation of the stand-in host has none at that index.
struct OneOutput : host::Object {
    OneOutput(host::Monitor& monitor, host::ValuePtr channel) : Object(monitor), value(std::move(channel)) {
        static const auto table =
            host::MakeTable<vt_ITqAttributes>([](auto& t) { HOST_SERVE(t, OneOutput, AttrValueObject); });
        Offer(table);
    }

    ResultCode AttrValueObject(std::uint32_t index, HostObject* out, std::int32_t writable) {
        return index == 0 && writable == 1 ? host::HandOut(value, out) : ResultOutOfRange;
    }

    host::ValuePtr value;
};

struct Producer {
    ResultCode MakeOutputObject(const host::ValuePtr& object, const CTqUser_Attributes&, std::int32_t flag,
                                HostObject* made) {
        EXPECT_EQ(flag, 1);
        ++calls;
        return host::HandOut(object, made);
    }

    int calls = 0;
};

using ObjectOutput = HostTest;

TEST_F(ObjectOutput, StoresAndReleasesOnlyWhatTheProducerMade) {
    const auto channel = std::static_pointer_cast<host::Reference>(values.ReferenceTo(nullptr));
    const CTqUser_Attributes attributes{Loan(*monitor.Make<OneOutput>(channel))};
    const host::ValuePtr first = values.Int(1);
    Producer producer;

    WriteObjectOutput(producer, first, attributes);
    WriteObjectOutput(producer, nullptr, attributes);
    monitor.Fail("AttrValueObject");
    WriteObjectOutput(producer, values.Int(2), attributes);
    EXPECT_EQ(channel->content, first);
    EXPECT_EQ(producer.calls, 3);
}

}  // namespace
