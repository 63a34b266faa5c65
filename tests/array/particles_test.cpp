/*
 * Builds a cmParticlesToArray item in a simulated host, evaluates its output channel and compares
 * the description of the resulting array with expected text. The fixture links one locator source
 * whose callback records the requested feature name and returns generated floats, so a test sets a
 * feature number and a float count with Choose and then reads the output. The tests pin down
 * element types, world space conversion, sampling over frames, failures of single host calls, and
 * what the module holds on to.
 */
#include "sdk/abi/particles.h"

#include "sdk/abi/services.h"
#include "tests/array/array_test.h"

namespace {

class ParticlesToArray : public ArrayModuleTest {
protected:
    /// Whatever the feature, its floats count up from 1 + the time.
    host::ParticleSource& AddSource(const char* type, const char* ident) {
        auto& added = host.scene->Add<host::ParticleSource>(type, ident);
        // The callback captures the fixture, so sources added later share floatCount and
        // sampledFeature with the first one.
        added.particles = [this](const std::string& feature, double time) {
            sampledFeature = feature;
            std::vector<float> floats(floatCount);
            for (std::size_t i = 0; i < floatCount; ++i)
                floats[i] = static_cast<float>(time + static_cast<double>(i + 1));
            return floats;
        };
        return added;
    }

    // The count is that of floats, not particles: 6 make two vectors, 18 make two transforms of
    // nine.
    void Choose(int feature, std::size_t floats) {
        item["feature"].Set(values.Int(feature));
        floatCount = floats;
    }

    std::size_t floatCount = 6;
    std::string sampledFeature;
    host::Item& item = rig.Add("cmParticlesToArray", "collector");
    host::Channel& output = item["output"];
    host::ParticleSource& source = AddSource("locator", "source");
    // The assignment yields the stored vector itself, so a test that changes links changes what
    // the item is linked to.
    std::vector<host::Item*>& links = item.links["particle"] = {&source};
};

TEST_F(ParticlesToArray, GivesEachFeatureItsValueType) {
    const char* numbers = "[1, 2]";
    const char* vectors = "[(1, 2, 3), (4, 5, 6)]";
    const char* transforms = "[(1, 2, 3)(4, 5, 6)(7, 8, 9), (10, 11, 12)(13, 14, 15)(16, 17, 18)]";
    // The columns are feature number, sampled name, float count, element type and described
    // output. The row with -3 shows that a number below the range still samples id.
    const std::tuple<int, const char*, std::size_t, const char*, const char*> cases[] = {
        {-3, "id", 2, "float", numbers},         {1, "pos", 6, "distance3", vectors}, {2, "vel", 6, "float3", vectors},
        {3, "force", 6, "float3", vectors},      {4, "mass", 2, "mass", numbers},     {5, "age", 2, "float", numbers},
        {6, "angVel", 6, "float3", vectors},     {7, "torque", 6, "float3", vectors}, {8, "size", 2, "float", numbers},
        {12, "xfrm", 18, "matrix3", transforms},
    };
    for (const auto& [feature, name, floats, type, particles] : cases) {
        Choose(feature, floats);
        EXPECT_EQ(Output(output), particles);
        EXPECT_EQ(ElementType(output), type);
        EXPECT_EQ(sampledFeature, name);
    }
}

TEST_F(ParticlesToArray, TakesPositionsAndTransformsOfALocatorIntoWorldSpace) {
    // Takes x to y, y to -x, and doubles z.
    source["worldMatrix"].Set(values.Matrix4({0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 2, 0, 10, 20, 30, 1}));
    // The transform is taken column by column and without the translation: the column (1, 4, 7)
    // becomes (-4, 1, 14).
    Choose(9, 9);
    EXPECT_EQ(Output(output), "[(-4, -5, -6)(1, 2, 3)(14, 16, 18)]");
    // A velocity stays as sampled, even though the source has a world matrix.
    Choose(2, 3);
    EXPECT_EQ(Output(output), "[(1, 2, 3)]");
    // The position (1, 2, 3) turns into (-2, 1, 6), and the translation (10, 20, 30) makes it (8,
    // 21, 36).
    Choose(1, 3);
    EXPECT_EQ(Output(output), "[(8, 21, 36)]");
    EXPECT_EQ(OutputFailing(output, "Read4x4"), "[(1, 2, 3)]");

    // The plain item is passed over and the emitter's position comes out as sampled. Had the last
    // link been used, the result would be (8, 21, 36).
    links = {&host.scene->Add("locator", "no particles"), &AddSource("emitter", "no locator"), &source};
    EXPECT_EQ(Output(output), "[(1, 2, 3)]");
}

TEST_F(ParticlesToArray, SamplesEveryFrameAnew) {
    values.frameLength = 10;
    Choose(0, 2);
    item["mode"].Set(values.Int(1));
    item["startTime"].Set(values.Float(20));
    item["endTime"].Set(values.Float(0));
    // The times run upwards as 0, 10 and 20 although the start lies after the end, and at time 10
    // the floats begin with 11.
    EXPECT_EQ(Output(output), "[[1, 2], [11, 12], [21, 22]]");
    // With the first integer read failing, one flat sample at time 0 remains instead of an array
    // per frame.
    EXPECT_EQ(OutputFailing(output, "ReadInt", 0, 1), "[1, 2]");
    links.clear();
    EXPECT_EQ(Output(output), "[[], [], []]");
}

TEST_F(ParticlesToArray, FindsTheFeatureWhereverTheVertexHasIt) {
    Choose(2, 6);
    for (const std::int32_t position : {0, 5}) {
        host.tableau.featurePosition = position;
        EXPECT_EQ(Output(output), "[(1, 2, 3), (4, 5, 6)]") << position;
    }
}

TEST_F(ParticlesToArray, IsEmptyOrShorterWhenTheHostFails) {
    for (const char* call :
         {"SourceSurface", "MakeVertexLayout", "FindFeature", "AppendFeature", "SetVertexLayout", "SampleInto"}) {
        EXPECT_EQ(OutputFailing(output, call), "[]") << call;
    }
    // Losing one value drops that particle alone, and the rest close up.
    EXPECT_EQ(OutputFailing(output, "MakeValue", 0, 1), "[(4, 5, 6)]");
    // The failing call is the one for the second vector's middle component, and the whole vector
    // is left out rather than half filled.
    EXPECT_EQ(OutputFailing(output, "AppendFloat(5"), "[(1, 2, 3)]");

    // A source that could not be prepared is asked for the surface of source 0.
    monitor.Fail("PrepareSource");
    rig.Build();
    monitor.StopFailing();
    EXPECT_THAT(monitor.CallsDuring([&] { host::Rig::Evaluate(output); }), testing::Contains("SourceSurface(0)"));
    EXPECT_EQ(output.value->Describe(), "[]");
}

TEST_F(ParticlesToArray, SamplesNothingWithoutTheTableauService) {
    host.context->RefuseService(vt_ITqTableauService::kGuid);
    EXPECT_EQ(Output(output), "[]");
    EXPECT_EQ(sampledFeature, "");
}

TEST_F(ParticlesToArray, ASoupThatTheHostKeepsTakesNoMoreVertices) {
    host::ModuleRef<vt_ITqTriangleSoup> soup;
    // Query takes a reference of its own, which keeps the soup alive after the evaluation has let
    // go of it.
    source.afterSampling = [&](HostObject sampled) { soup = host::ModuleRef<vt_ITqTriangleSoup>::Query(sampled); };
    rig.Build();
    EXPECT_THAT(monitor.CallsDuring([&] { host::Rig::Evaluate(output); }),
                testing::IsSupersetOf({"FindFeature(1886549097, pos)", "SampleInto(-1)"}));

    const float vertex[8] = {};
    std::uint32_t index = 0;
    EXPECT_EQ(soup.Call(&vt_ITqTriangleSoup::AddVertex, vertex, &index), ResultFailed);
    // The index is written even though the call fails, so the result code alone tells whether a
    // vertex was added.
    EXPECT_EQ(index, 1U);
    EXPECT_EQ(soup.Call(&vt_ITqTriangleSoup::BeginSegment, 9, 2), ResultNo);
    EXPECT_EQ(soup.Call(&vt_ITqTriangleSoup::AddTriangle, 0, 1, 2), ResultOk);
}

TEST_F(ParticlesToArray, IsValidWhileAllTheSameSourcesAreLinkedAndHoldsEachOnce) {
    // This source is linked but not sampled, and still counts for validity and is held once.
    host::ParticleSource& unsampled = AddSource("emitter", "unsampled");
    ExpectValidityFollowsLinks(links, source, unsampled);
    EXPECT_EQ(source.References(), 1);
    EXPECT_EQ(unsampled.References(), 1);
}

}  // namespace
