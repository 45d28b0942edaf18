/*
 * Sets up an engine that can build test components from data, for tests that load scenes or
 * templates. The fixture registers each component under the name that data uses and ties field
 * names to members or to small reader functions. When data is read, a reader either sets the
 * member and returns true, or reports a failure through its context. Log messages are collected in
 * a list and component calls in a journal, so a test can check both what was built and what was
 * complained about.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/FieldValue.h"
#include "engine/kernel/Template.h"
#include "engine/platform/Log.h"

namespace enginetest {

// The values skip 1 on purpose, so there is a number between two members that is not itself a
// member.
enum class Kind { None = 0, Coin = 2, Food = 3 };

}  // namespace enginetest

template <>
struct engine::EnumMembers<enginetest::Kind> {
    // Lists the members by hand because C++ cannot enumerate them. A member added to Kind has to
    // be added here too, or it will be missing from this list.
    static constexpr enginetest::Kind values[] = {enginetest::Kind::None, enginetest::Kind::Coin,
                                                  enginetest::Kind::Food};
};

namespace enginetest {

// A component with one member of every kind that data can set.
class Settings : public engine::Component {
public:
    // The members start from known values, so a test can tell a field that data has set from one
    // it left alone.
    int count = 0;
    float speed = 0.0f;
    bool heavy = false;
    std::string label;
    engine::Vector2 size;
    engine::Vector3 target;
    Kind kind = Kind::None;
    std::vector<int> steps;
    std::vector<std::string> names;
    engine::Handle<engine::GameObject> partner;
    engine::Handle<Settings> partnerSettings;
    std::vector<engine::Handle<engine::GameObject>> group;
    engine::Template spawn;
    std::vector<engine::Template> spawns;
    // Registered with a reader function instead of a member pointer, so that a value can be
    // refused: 0 is accepted and -1 is not.
    float checked = 0.0f;
};

// Adds nothing of its own; it gives tests a component whose type is derived from another
// registered one.
class LoudSettings : public Settings {};

// Switches its own object off in its creation step.
class SwitchOff : public engine::Component {
protected:
    void Awake() override { GetGameObject().SetActive(false); }
};

// Registers the test components, points the engine at a private assets folder and collects what
// is logged.
class DataFixture : public ::testing::Test {
protected:
    DataFixture() {
        _engine.SetAssetsRoot(_assets.Root());
        engine::ComponentRegistry& registry = _engine.Registry();
        registry.Register<Settings>("Settings")
            .Field("count", &Settings::count)
            .Field("speed", &Settings::speed)
            .Field("heavy", &Settings::heavy)
            .Field("label", &Settings::label)
            .Field("size", &Settings::size)
            .Field("target", &Settings::target)
            .Field("kind", &Settings::kind)
            .Field("steps", &Settings::steps)
            .Field("names", &Settings::names)
            .Field("partner", &Settings::partner)
            .Field("partnerSettings", &Settings::partnerSettings)
            .Field("group", &Settings::group)
            .Field("spawn", &Settings::spawn)
            .Field("spawns", &Settings::spawns)
            .Field("checked",
                   [](Settings& settings, const engine::Json& value, engine::FieldContext& context) {
                       // The type is tested first, so the conversion to float is reached just for
                       // numbers. On failure the member has not been touched and keeps its old
                       // value.
                       if (!value.is_number() || value.get<float>() < 0.0f)
                           return context.Fail("expected a number >= 0");
                       settings.checked = value.get<float>();
                       return true;
                   })
            // Reads a link into a local first, as a setter that checks or converts would.
            .Field("partnerThroughLocal",
                   [](Settings& settings, const engine::Json& value, engine::FieldContext& context) {
                       engine::Handle<engine::GameObject> local;
                       if (!engine::FieldValue<engine::Handle<engine::GameObject>>::Read(value, local, context)) {
                           return false;
                       }
                       // Copies the handle as it stands when Read returns. The local ends with
                       // this function, so nothing written to it later could reach the component.
                       settings.partner = local;
                       return true;
                   });
        registry.Register<LoudSettings>("LoudSettings").Field("count", &LoudSettings::count);
        // A Recorder needs the journal to write to, so it is registered with a function that makes
        // it. The label "?" shows in the journal until the data sets another.
        registry.Register<Recorder>("Recorder", [this] { return std::make_unique<Recorder>(_journal, "?"); })
            .Field("label", [](Recorder& recorder, const engine::Json& value, engine::FieldContext& context) {
                if (!value.is_string()) return context.Fail("expected a string");
                recorder.SetLabel(value.get<std::string>());
                return true;
            });
        registry.Register<SwitchOff>("SwitchOff");
        // The sink holds a pointer to this fixture, and messages go into the list in the order
        // they are logged.
        engine::Log::SetSink([this](std::string_view message) { _errors.emplace_back(message); });
    }
    // Takes the sink away before the members are destroyed, so that a message logged while the
    // engine shuts down is not added to the list through a fixture that is going away.
    ~DataFixture() override { engine::Log::SetSink(nullptr); }

    TempAssets _assets;
    std::vector<std::string> _errors;
    Journal _journal;
    // Declared last and so destroyed first: the journal that recorders write to and the assets
    // folder are still there while the engine shuts down.
    engine::Engine _engine;
};

}  // namespace enginetest
