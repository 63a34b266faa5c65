/*
 * Puts NaN, infinities, extreme integers, an empty and a huge string, odd arrays and odd
 * references into the channels of the showcase scene, one value at a time. Each round must
 * evaluate without a failure, and once the channels are restored the outputs must equal those
 * taken at the start.
 */
#include "host/showcase.h"
#include "tests/array/array_test.h"

namespace {

using HostileValues = ArrayModuleTest;

TEST_F(HostileValues, InAnyChannelDoNoLastingHarm) {
    const host::ValuePtr largest = values.Int(INT32_MAX);
    const host::ValuePtr hostile[] = {
        values.Float(kNaN),
        values.Float(kInfinity),
        values.Float(-kInfinity),
        values.Float(1e308),
        values.Float(5e-324),
        values.Int(INT32_MIN),
        values.Int(-1),
        largest,
        values.String(""),
        values.String(std::string(4 << 20, 'x')),
        values.Point({kNaN, kInfinity, 0}),
        values.Translation({kNaN, 0, -kInfinity}),
        values.Keys({{0, kNaN}}),
        values.Keys({{0, -kInfinity}, {1, kInfinity}}),
        values.Range({INT32_MIN, INT32_MAX}),
        values.Array({}),
        values.Array({values.Array({})}),
        values.ReferenceTo(nullptr),
        values.ReferenceTo(monitor.Make<host::Message>()),
    };

    const std::vector<host::Exhibit> exhibits = host::AddShowcase(host, rig);
    rig.Build();
    const auto evaluateAll = [&] {
        std::vector<std::string> outputs;
        for (const host::Exhibit& exhibit : exhibits)
            outputs.push_back(host::Rig::Evaluate((*exhibit.item)[exhibit.output]).Describe());
        return outputs;
    };
    const std::vector<std::string> sound = evaluateAll();

    for (const auto& item : host.scene->items) {
        for (host::Channel& channel : item->channels) {
            // This copy lets one assignment after the inner loop undo all the replacements, so
            // that each channel is tried with the others sound.
            const host::Channel original = channel;
            for (const host::ValuePtr& value : hostile) {
                // There it would just ask for that many elements.
                if (value == largest && (channel.name == "count" || channel.name == "steps")) continue;
                // A clone goes in, because the same table of values serves the channels still to
                // come.
                channel = {original.name, value->Clone(), nullptr, nullptr, original.writer};
                EXPECT_EQ(FailureOf(evaluateAll), ResultOk) << item->ident << '.' << channel.name;
            }
            channel = original;
        }
    }
    // Compared only after the last channel is restored, so harm that a value left behind in an
    // instance shows as a changed text.
    EXPECT_EQ(evaluateAll(), sound);
}

}  // namespace
