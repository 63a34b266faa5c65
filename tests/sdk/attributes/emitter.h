// An item type as a plug-in author would describe it, with a field of every kind.
#pragma once

#include <array>
#include <string>

#include "sdk/attributes/description.h"
#include "sdk/attributes/rich_ui_value.h"
#include "tests/support/library_test.h"
#include "tests/support/thrown.h"

/// Starts with values that no reader gives, so that a field that was skipped shows.
struct Emitter {
    double time = -7;
    std::array<double, 3> pos = {-7, -7, -7};
    std::int32_t count = -7;
    bool on = true;
    bool countIsSet = false;
    double rate = -7;
    std::string label = "stale";
    CTqUser_ValueArray points;

    std::string Describe() const {
        return (testing::Message() << time << " (" << pos[0] << ' ' << pos[1] << ' ' << pos[2] << ") " << count << ' '
                                   << on << ' ' << rate << " '" << label << "' "
                                   << (points.IsBound() ? std::to_string(points.ElementCount()) : "unbound"))
            .GetString();
    }
};

enum EmitterAttribute : std::uint32_t { kTime, kPos, kCount, kOn, kRate, kLabel, kPoints, kEmitterAttributes };

inline constexpr HintTableEntry kCountHints[] = {{5, "few"}, kEndOfHints};

inline void DescribeEmitter(CTqAttributeDescription& description) {
    const auto addInput = [&](const char* name, const char* type) {
        description.AddAttribute(name, type);
        description.SetEvalInput(kRequestRead);
        description.SetReadByIndex();
    };
    description.AddTimeEvalInput(offsetof(Emitter, time));

    addInput("pos", "float");
    description.SetVectorComponents("XYZ");
    description.SetDefaultVector(std::array{1.0, 2.0, 3.0});
    description.SetMaxInt(100, true);
    description.BindVectorField(offsetof(Emitter, pos));

    addInput("count", "integer");
    description.SetHints(kCountHints);
    description.SetDefaultInt(8);
    description.SetMinFloat(5, true);
    description.SetMaxInt(50, false);
    description.SetUIFlags(6);
    description.AddDependency("on");
    description.BindIntField(offsetof(Emitter, count));
    description.BindSetFlag(offsetof(Emitter, countIsSet));

    addInput("on", "boolean");
    description.SetDefaultBool(true);
    description.SetMinInt(1, true);  // A bool is never clamped.
    description.BindBoolField(offsetof(Emitter, on));

    addInput("rate", "float");
    description.SetDefaultFloat(0.5);
    description.SetMinInt(-1, true);
    description.BindDoubleField(offsetof(Emitter, rate));

    addInput("label", "string");
    description.SetDefaultText("sparks");
    description.BindTextField(offsetof(Emitter, label));

    addInput("points", "+array");
    description.SetStorage();
    description.BindObjectField(offsetof(Emitter, points));
}

class EmitterTest : public LibraryTest {
protected:
    EmitterTest() { DescribeEmitter(description); }

    /// An item with the channels that the description declares.
    host::Item& NewItem(const CTqAttributeDescription& declared) {
        const auto declarations = monitor.Make<host::ChannelDeclarations>();
        EXPECT_EQ(declared.DeclareChannels(host::Loan(*declarations)), ResultOk);
        host::Item& made = host.scene->Add("emitter", "first");
        made.channels = declarations->channels;
        return made;
    }

    CTqAttributeDescription description;
    Emitter record;
    /// An object that has none of the interfaces that the tests ask for.
    const host::Loan stranger{*host.scene};
};

/// A UI value that counts how many of its kind are alive.
class CountedValue : public CTqUIValue {
public:
    CountedValue(int& alive, const char* choice) : alive_(++alive) { AddChoice(choice); }
    ~CountedValue() override { --alive_; }

private:
    int& alive_;
};

using ValueHints = host::ModuleRef<vt_ITqUIValueHints>;
