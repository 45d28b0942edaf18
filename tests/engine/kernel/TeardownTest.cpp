#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace {

using engine::GameObject;
using engine::Object;
using enginetest::FrameSeconds;
using enginetest::Journal;
using Lines = std::vector<std::string>;

// Writes its last steps to a journal, down to being freed, and raises its event as it goes, as
// a panel reporting its own closing would.
class Parting : public engine::Component {
public:
    Parting(Journal& journal, std::string label) : _journal(&journal), _label(std::move(label)) {}
    ~Parting() override { _journal->Add(_label + ".Freed"); }

    engine::Event<int> Going;
    void OnGoing(int code) { _journal->Add(_label + ".Heard" + std::to_string(code)); }

protected:
    void OnDisable() override {
        _journal->Add(_label + ".OnDisable");
        Going.Raise(1);
    }
    void OnDestroy() override {
        _journal->Add(_label + ".OnDestroy");
        Going.Raise(2);
    }

private:
    Journal* _journal;
    std::string _label;
};

// Root "A" listens to root "B", which comes after it and reports while it goes. A hears B's
// OnDisable (A is not destroyed yet) but no longer B's OnDestroy, and nothing is freed before every
// OnDisable and OnDestroy of the batch has run.
const Lines ExpectedTeardown = {"A.OnDisable", "B.OnDisable", "A.Heard1", "A.OnDestroy",
                                "B.OnDestroy", "A.Freed",     "B.Freed"};

struct Pair {
    GameObject* a;
    GameObject* b;
};

Pair MakePair(Journal& journal) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    auto* listener = a->AddComponent<Parting>(journal, "A");
    auto* emitter = b->AddComponent<Parting>(journal, "B");
    emitter->Going.Subscribe(listener, &Parting::OnGoing);
    return {a, b};
}

TEST(TeardownTest, ABatchHearsEveryOnDisableAndOnDestroyBeforeAnythingIsFreed) {
    struct Case {
        const char* name;
        // Makes the pair in the engine, then ends it.
        std::function<void(engine::Engine&, Journal&, const enginetest::TempAssets&)> run;
    };
    const Case cases[] = {
        {"two roots destroyed in one frame",
         [](engine::Engine& host, Journal& journal, const enginetest::TempAssets&) {
             Pair pair = MakePair(journal);
             Object::Destroy(pair.a);
             Object::Destroy(pair.b);
             host.RunFrame(FrameSeconds);
         }},
        {"a scene load",
         [](engine::Engine& host, Journal& journal, const enginetest::TempAssets& assets) {
             MakePair(journal);
             assets.Scene("Next", R"({"objects": []})");
             ASSERT_EQ(host.LoadSceneNow("Next"), std::nullopt);
         }},
        {"shutdown, the emitter surviving scene loads",
         [](engine::Engine& host, Journal& journal, const enginetest::TempAssets&) {
             Pair pair = MakePair(journal);
             host.MarkSurviveSceneLoads(*pair.b);
             host.RunFrame(FrameSeconds);
         }},
    };
    for (const Case& c : cases) {
        Journal journal;
        enginetest::TempAssets assets;
        {
            engine::Engine host;
            host.SetAssetsRoot(assets.Root());
            c.run(host, journal, assets);
        }
        EXPECT_EQ(journal.Lines(), ExpectedTeardown) << c.name;
    }
}

TEST(TeardownTest, AnEventForgetsASubscriberThatWasDestroyed) {
    Journal journal;
    engine::Engine host;
    engine::Event<int> event;
    GameObject* object = GameObject::Create("Listener");
    engine::Handle<Parting> listener = object->AddComponent<Parting>(journal, "L");
    event.Subscribe(listener.Get(), &Parting::OnGoing);
    event.Raise(7);
    Object::Destroy(object);
    event.Raise(8);  // still there until the end of the frame
    host.RunFrame(FrameSeconds);
    ASSERT_FALSE(listener);
    EXPECT_FALSE(event.HasHandler());
    event.Raise(9);
    EXPECT_EQ(journal.Lines(), (Lines{"L.Heard7", "L.Heard8", "L.OnDisable", "L.OnDestroy", "L.Freed"}));

    // A subscriber that is no scene object keeps its handler.
    struct Plain {
        void On(int code) { codes.push_back(code); }
        std::vector<int> codes;
    } plain;
    event.Subscribe(&plain, &Plain::On);
    event.Raise(10);
    EXPECT_TRUE(event.HasHandler());
    EXPECT_EQ(plain.codes, std::vector<int>{10});
}

}  // namespace
