/*
 * Runs a sequence of three scale tweens in a real engine and watches when each one starts and
 * ends. The scene is loaded from a temporary folder, and the fixture hooks every end signal so
 * that a journal records the names in the order they fire. Tests then advance time in fixed frames
 * and compare the journal, the enabled flags and the sequence's index. A tween lasts 0.1 and a
 * frame 0.05, so each tween needs about two frames.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiComponents.h"
#include "stage/StageComponents.h"
#include "stage/TweenSequence.h"

namespace {

class TweenSequenceTest : public ::testing::Test {
protected:
    // Components are registered before the scene is loaded, as the loader has to know their type
    // names. Loading also starts the sequence, so it has hooked its tweeners before the journal
    // does.
    TweenSequenceTest() {
        host.SetAssetsRoot(assets.Root());
        engine::UiComponents::Register(host.Registry());
        StageComponents::Register(host.Registry());
        assets.Scene("Intro", R"({"objects": [
          {"name": "A", "id": "a", "components": [{"type": "TweenScale", "fields": {"from": [0, 0, 1], "duration": 0.1}}]},
          {"name": "B", "id": "b", "components": [{"type": "TweenScale", "fields": {"from": [0, 0, 1], "duration": 0.1}}]},
          {"name": "C", "id": "c", "components": [{"type": "TweenScale", "fields": {"from": [0, 0, 1], "duration": 0.1}}]},
          {"name": "Intro", "components": [{"type": "TweenSequence", "fields": {"tweeners": ["a", "b", "c"]}}]},
          {"name": "Empty", "components": [{"type": "TweenSequence", "enabled": false, "fields": {"tweeners": []}}]}]})");
        std::optional<engine::DataError> error = host.LoadSceneNow("Intro");
        EXPECT_EQ(error, std::nullopt) << (error ? error->Text() : "");
        sequence = engine::GameObject::Find("Intro")->GetComponent<TweenSequence>();
        for (const char* name : {"A", "B", "C"}) {
            auto* tween = engine::GameObject::Find(name)->GetComponent<engine::TweenScale>();
            // The name is captured as a pointer to a string literal, so it stays valid after the
            // loop.
            tween->onFinished.Add(this, "Journal", [this, name] { journal.Add(name); });
            tweens.push_back(tween);
        }
        sequence->onFinished.Add(this, "Journal", [this] { journal.Add("Intro"); });
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) host.RunFrame(0.05);
    }

    // Declared before the engine so that the folder outlives it.
    enginetest::TempAssets assets;
    engine::Engine host;
    TweenSequence* sequence = nullptr;
    std::vector<engine::TweenScale*> tweens;
    enginetest::Journal journal;
};

TEST_F(TweenSequenceTest, PlaysItsTweenersInOrderAndFinishesOnce) {
    EXPECT_TRUE(tweens[0]->Enabled()) << "the first one starts with the sequence";
    EXPECT_FALSE(tweens[1]->Enabled());
    EXPECT_FALSE(tweens[2]->Enabled());
    // 0.15 in all: enough to end A and start B, but not to end B.
    Frames(3);
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"A"}));
    EXPECT_TRUE(tweens[1]->Enabled());
    EXPECT_FALSE(tweens[2]->Enabled()) << "one at a time";
    Frames(12);
    // The sequence hooked C's end before this test did, so its own end comes first.
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"A", "B", "Intro", "C"}));
    EXPECT_FALSE(sequence->Enabled());
    // One past the last tweener, which marks the whole list as played.
    EXPECT_EQ(sequence->currentTweenIndex, 3);
    for (engine::TweenScale* tween : tweens) EXPECT_EQ(tween->Value(), (engine::Vector3{1.0f, 1.0f, 1.0f}));
}

TEST_F(TweenSequenceTest, SwitchedOnAgainAfterItsEndItPlaysTheWholeListAgain) {
    Frames(15);
    journal.Clear();
    // Enabling is what rewinds: the index returns to 0 and the first tween to its `from` scale at
    // once, before a frame has run.
    sequence->SetEnabled(true);
    EXPECT_EQ(sequence->currentTweenIndex, 0);
    EXPECT_EQ(tweens[0]->Value(), (engine::Vector3{0.0f, 0.0f, 1.0f})) << "from the start";
    Frames(15);
    EXPECT_EQ(journal.Lines(), (std::vector<std::string>{"A", "B", "Intro", "C"}));
}

// Stops halfway through A, so the journal must stay empty: a tween that is switched off has to
// stay silent rather than report its end.
TEST_F(TweenSequenceTest, SwitchingItOffStopsEveryTweener) {
    Frames(1);
    sequence->SetEnabled(false);
    for (engine::TweenScale* tween : tweens) EXPECT_FALSE(tween->Enabled());
    Frames(10);
    EXPECT_TRUE(journal.Lines().empty());
}

TEST_F(TweenSequenceTest, AnEmptySequenceDoesNothing) {
    // Disabled in the scene, so the test itself chooses the moment it starts.
    auto* empty = engine::GameObject::Find("Empty")->GetComponent<TweenSequence>();
    empty->SetEnabled(true);
    Frames(2);
    // With no tweener to wait for, it neither advances nor switches itself off.
    EXPECT_TRUE(empty->Enabled());
    EXPECT_EQ(empty->currentTweenIndex, 0);
}

}  // namespace
