#pragma once

#include <limits>
#include <string>
#include <vector>

#include "host/rig.h"
#include "tests/support/host_test.h"

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

class ArrayModuleTest : public ModuleTest {
protected:
    ArrayModuleTest() : ModuleTest(ModulePath("array.tq")) {}

    /// Makes new nodes, and evaluates the channel.
    host::Value& Evaluate(host::Channel& output) {
        rig.Build();
        return host::Rig::Evaluate(output);
    }
    std::string Output(host::Channel& output) { return Evaluate(output).Describe(); }

    /// The output when calls fail while it is computed: see `Monitor::Fail`.
    std::string OutputFailing(host::Channel& output, const char* call, int skip = 0,
                              int times = host::Monitor::kAlways) {
        rig.Build();
        const int before = monitor.FailuresInjected();
        monitor.Fail(call, skip, times);
        std::string text = host::Rig::Evaluate(output).Describe();
        monitor.StopFailing();
        EXPECT_GT(monitor.FailuresInjected(), before) << call << " was never called";
        return text;
    }

    static const std::vector<host::ValuePtr>& Elements(host::Value& array) {
        return dynamic_cast<host::ArrayValue&>(array).content;
    }
    std::string ElementType(host::Channel& output) { return Elements(Evaluate(output)).at(0)->Type(); }

    /// A change of the links, and only that, makes the nodes invalid. The two items must be of a kind that counts.
    void ExpectValidityFollowsLinks(std::vector<host::Item*>& links, host::Item& a, host::Item& b) {
        links = {&a, &b};
        rig.Build();
        EXPECT_TRUE(rig.IsStillValid());
        for (const std::vector<host::Item*>& changed : {std::vector{&a}, {&b, &a}, {&a, &b, &a}}) {
            links = changed;
            EXPECT_FALSE(rig.IsStillValid()) << changed.size();
        }
        links = {&a, &b};
        EXPECT_TRUE(rig.IsStillValid());
        monitor.Fail("FindGraph", 0, 1);
        EXPECT_FALSE(rig.IsStillValid());
    }

    host::Rig rig{host, *module};
};
