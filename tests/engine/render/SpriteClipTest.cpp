/*
 * Drives a SpriteAnimator through small JSON clip libraries and checks which frame the sprite
 * shows, when event and completion callbacks fire, and which field the parser blames for a bad
 * clip. The scripted cases call Advance by hand and compare a log of callbacks stamped with the
 * step count; two later tests go through the engine's own frames. Play clears the animator's
 * callbacks, so a script attaches its listeners after the Play it wants to hear.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteClip.h"
#include "support/LogCapture.h"

namespace {

using engine::SpriteAnimator;
using engine::SpriteClip;

constexpr double Frame = 1.0 / 60.0;

// Wraps the clip entries in a complete library document and parses it. A failed parse is reported
// with EXPECT, since ASSERT cannot be used in a function that returns a value; the caller then
// gets null.
std::shared_ptr<const engine::SpriteClipLibrary> Library(const std::string& name, const std::string& clips) {
    engine::DataError error;
    auto library = engine::SpriteClipLibrary::Parse(
        name, name + ".clips.json", "{\"atlas\": \"blocks\", \"clips\": {" + clips + "}}", nullptr, error);
    EXPECT_NE(library, nullptr) << error.Text();
    return library;
}

// 10 fps: each clip frame lasts six 1/60 s frames.
const char* const Clips =
    "\"loop4\": {\"frames\": [\"a0\", \"a1\", \"a2\", \"a3\"], \"fps\": 10, \"loop\": true,"
    "            \"events\": [{\"frame\": 1, \"name\": \"step\"}, {\"frame\": 3, \"name\": \"step\"}]},"
    "\"once3\": {\"frames\": [\"b0\", \"b1\", \"b2\"], \"fps\": 10, \"loop\": false,"
    "            \"events\": [{\"frame\": 0, \"name\": \"go\"}, {\"frame\": 2, \"name\": \"hit\"}]},"
    "\"other\": {\"frames\": [\"c0\", \"c1\"], \"fps\": 10, \"loop\": true}";

class SpriteClipTest : public ::testing::Test {
public:
    void SetUp() override {
        object = engine::GameObject::Create("Actor");
        sprite = object->AddComponent<engine::Sprite>();
        animator = object->AddComponent<SpriteAnimator>();
        animator->AddLibrary(Library("actor", Clips));
    }

    // Plays a clip and writes what its callbacks report, with the step count at that moment.
    void PlayAndListen(const std::string& clip) {
        // Play has to come first: it clears both callbacks, so listeners attached before it would
        // be lost.
        ASSERT_TRUE(animator->Play(clip));
        Listen();
    }
    void Listen() {
        // The line is logged before the hook runs, so a hook that starts another clip finds the
        // old clip's entry already in place.
        animator->AnimationEventTriggered = [this](SpriteAnimator&, const SpriteClip& clip, int frame) {
            log.push_back(clip.name + " event " + std::to_string(frame) + " @" + std::to_string(steps));
            if (onEvent) onEvent();
        };
        animator->AnimationCompleted = [this](SpriteAnimator&, const SpriteClip& clip) {
            log.push_back(clip.name + " done @" + std::to_string(steps));
            if (onDone) onDone();
        };
    }
    void Step(int count, double seconds = Frame) {
        for (int i = 0; i < count; ++i) {
            // Counted before the advance, so whatever fires during the first one is stamped @1.
            ++steps;
            animator->Advance(seconds);
        }
    }

    engine::Engine host;
    engine::GameObject* object = nullptr;
    engine::Sprite* sprite = nullptr;
    SpriteAnimator* animator = nullptr;
    std::vector<std::string> log;
    // Optional hooks that Listen's callbacks call when set. They live here and not on the
    // animator, so they survive the clearing that Play does.
    std::function<void()> onEvent;
    std::function<void()> onDone;
    // Runs on across plays and is never reset, so a second clip's stamps continue from the
    // first's.
    int steps = 0;
};

struct ClipCase {
    const char* name;
    std::function<void(SpriteClipTest&)> script;
    std::vector<std::string> expected;
    bool playingAfter;
};

class SpriteClipCaseTest : public SpriteClipTest, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(SpriteClipCaseTest, CallbacksFireAsTheContractSays) {
    const ClipCase& c = GetParam();
    c.script(*this);
    EXPECT_EQ(log, c.expected);
    EXPECT_EQ(animator->IsPlaying(), c.playingAfter);
}

// With six steps to a clip frame, clip frame n of a first round is entered at step 6n. Case names
// become part of test names, so they must be unique and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteClipCaseTest,
    ::testing::Values(
        // A looping clip fires its event frames every round and never completes.
        ClipCase{"Loop",
                 [](SpriteClipTest& t) {
                     t.PlayAndListen("loop4");
                     // Two rounds of 4 x 6 = 24 steps: the events at 6 and 18 come back at 30 and
                     // 42.
                     t.Step(48);
                 },
                 {"loop4 event 1 @6", "loop4 event 3 @18", "loop4 event 1 @30", "loop4 event 3 @42"},
                 true},
        // Frame 0's event fires on the first update; completion comes once the last frame has shown.
        ClipCase{"Once",
                 [](SpriteClipTest& t) {
                     t.PlayAndListen("once3");
                     t.Step(40);
                 },
                 {"once3 event 0 @1", "once3 event 2 @12", "once3 done @18"},
                 false},
        // One long frame passes every event frame, in order, then completes.
        ClipCase{"LongFrameOnce",
                 [](SpriteClipTest& t) {
                     t.PlayAndListen("once3");
                     t.Step(1, 1.0 / 3.0);
                 },
                 {"once3 event 0 @1", "once3 event 2 @1", "once3 done @1"},
                 false},
        ClipCase{"LongFrameLoop",
                 [](SpriteClipTest& t) {
                     t.PlayAndListen("loop4");
                     // Half a clip frame, then nine more, reach 9.5 clip frames. The second
                     // advance enters frames 1, 2, 3, 0, 1, 2, 3, 0, 1, hence five events on step
                     // 2.
                     t.Step(1, 0.05);
                     t.Step(1, 0.9);
                 },
                 {"loop4 event 1 @2", "loop4 event 3 @2", "loop4 event 1 @2", "loop4 event 3 @2", "loop4 event 1 @2"},
                 true},
        // Another Play interrupts: the once-clip never completes.
        ClipCase{"InterruptedByPlay",
                 [](SpriteClipTest& t) {
                     t.PlayAndListen("once3");
                     t.Step(10);
                     t.PlayAndListen("other");
                     t.Step(60);
                 },
                 {"once3 event 0 @1"},
                 true},
        ClipCase{"InterruptedByStop",
                 [](SpriteClipTest& t) {
                     t.PlayAndListen("once3");
                     t.Step(10);
                     t.animator->Stop();
                     t.Step(60);
                 },
                 {"once3 event 0 @1"},
                 false},
        // Replaying the same clip restarts it from frame 0 with cleared callbacks.
        ClipCase{"ReplayClearsCallbacks",
                 [](SpriteClipTest& t) {
                     t.PlayAndListen("once3");
                     t.Step(10);
                     ASSERT_TRUE(t.animator->Play("once3"));
                     EXPECT_FALSE(t.animator->AnimationCompleted);
                     EXPECT_FALSE(t.animator->AnimationEventTriggered);
                     // The clip has time to finish in 18 of these steps, yet the log gains nothing
                     // because no listener was attached again.
                     t.Step(60);
                 },
                 {"once3 event 0 @1"},
                 false},
        // The completion callback plays the clip again: it runs a second full round.
        ClipCase{"PlayFromCompletion",
                 [](SpriteClipTest& t) {
                     int rounds = 0;
                     // The count is captured by value and kept inside the hook, which
                     // PlayAndListen leaves alone. The first completion makes it 1 and replays;
                     // the second makes it 2 and stops. The new round starts from step 18, so its
                     // stamps are 18 + 1, 18 + 12 and 18 + 18.
                     t.onDone = [&t, rounds]() mutable {
                         if (++rounds < 2) t.PlayAndListen("once3");
                     };
                     t.PlayAndListen("once3");
                     t.Step(60);
                 },
                 {"once3 event 0 @1", "once3 event 2 @12", "once3 done @18", "once3 event 0 @19", "once3 event 2 @30",
                  "once3 done @36"},
                 false},
        // An event callback that plays another clip stops the old one inside the same long frame.
        ClipCase{"PlayFromEvent",
                 [](SpriteClipTest& t) {
                     t.onEvent = [&t] {
                         t.onEvent = nullptr;
                         t.PlayAndListen("once3");
                     };
                     t.PlayAndListen("loop4");
                     // Half a second is five clip frames and would pass events 1, 3 and 1 of
                     // loop4. Only the first is logged, and the 0.4 s left over is not spent on
                     // once3, whose frame 0 event waits for the next step.
                     t.Step(1, 0.5);
                     t.Step(1);
                 },
                 {"loop4 event 1 @1", "once3 event 0 @2"},
                 true}),
    [](const ::testing::TestParamInfo<ClipCase>& info) { return std::string(info.param.name); });

TEST_F(SpriteClipTest, ShowsEachFrameForOneOverFpsAndStaysOnTheLastOfAOnceClip) {
    ASSERT_TRUE(animator->Play("once3"));
    EXPECT_EQ(sprite->FrameName(), "b0");
    EXPECT_EQ(sprite->AtlasName(), "blocks");
    Step(5);
    EXPECT_EQ(sprite->FrameName(), "b0");
    Step(1);
    EXPECT_EQ(sprite->FrameName(), "b1");
    // 36 steps in all, twice the clip's 18: it has ended, but the last frame and CurrentClip
    // remain.
    Step(30);
    EXPECT_EQ(sprite->FrameName(), "b2");
    EXPECT_FALSE(animator->IsPlaying("once3"));
    EXPECT_EQ(animator->CurrentClip()->name, "once3");
}

TEST_F(SpriteClipTest, AnUnknownClipLogsOnceAndChangesNothing) {
    ASSERT_TRUE(animator->Play("other"));
    support::LogCapture errors;
    EXPECT_FALSE(animator->Play("basic_fly"));
    EXPECT_FALSE(animator->Play("basic_fly"));
    ASSERT_EQ(errors.Errors().size(), 1u);
    EXPECT_TRUE(errors.Contains("basic_fly"));
    EXPECT_TRUE(animator->IsPlaying("other"));
}

TEST_F(SpriteClipTest, EachAnimatorLooksOnlyInItsOwnLibraries) {
    engine::GameObject* monkey = engine::GameObject::Create("Monkey");
    auto* monkeySprite = monkey->AddComponent<engine::Sprite>();
    auto* monkeyAnimator = monkey->AddComponent<SpriteAnimator>();
    // The same clip name as in the actor's library but another frame, so a mixed-up lookup would
    // show. It leaves out loop, which the parser accepts.
    monkeyAnimator->AddLibrary(Library("monkey", "\"other\": {\"frames\": [\"m0\"], \"fps\": 8}"));
    ASSERT_TRUE(animator->Play("other"));
    ASSERT_TRUE(monkeyAnimator->Play("other"));
    EXPECT_EQ(sprite->FrameName(), "c0");
    EXPECT_EQ(monkeySprite->FrameName(), "m0");
    support::LogCapture errors;
    EXPECT_FALSE(monkeyAnimator->Play("loop4"));
}

// Through the engine's frames: scaled time, time scale 0, and a switched-off object keeping its place.
TEST_F(SpriteClipTest, RunsOnScaledTimeAndKeepsItsPlaceWhileHidden) {
    ASSERT_TRUE(animator->Play("loop4"));
    for (int i = 0; i < 6; ++i) host.RunFrame(Frame);
    EXPECT_EQ(sprite->FrameName(), "a1");
    object->SetActive(false);
    // Had the clip run on, 30 frames would have moved it five clip frames, from a1 to a2.
    for (int i = 0; i < 30; ++i) host.RunFrame(Frame);
    object->SetActive(true);
    EXPECT_EQ(sprite->FrameName(), "a1");
    EXPECT_TRUE(animator->IsPlaying("loop4"));
    engine::Time::SetTimeScale(0.0f);
    for (int i = 0; i < 30; ++i) host.RunFrame(Frame);
    EXPECT_EQ(sprite->FrameName(), "a1");
    engine::Time::SetTimeScale(0.5f);
    // At half speed 12 frames give 0.1 s, one clip frame.
    for (int i = 0; i < 12; ++i) host.RunFrame(Frame);
    EXPECT_EQ(sprite->FrameName(), "a2");
    // The scale is set through engine::Time and not on this fixture's host, so it is put back to 1
    // at the end.
    engine::Time::SetTimeScale(1.0f);
}

// The renderer switch hides the sprite but the clip goes on.
TEST_F(SpriteClipTest, AHiddenRendererKeepsTheClipRunning) {
    ASSERT_TRUE(animator->Play("loop4"));
    sprite->SetVisible(false);
    for (int i = 0; i < 12; ++i) host.RunFrame(Frame);
    EXPECT_EQ(sprite->FrameName(), "a2");
}

// The entries of a clip library with a fault, and the path of the field the parser must blame.
struct BrokenLibrary {
    const char* clips;
    const char* field;
};

class BrokenClipLibraryTest : public ::testing::TestWithParam<BrokenLibrary> {};

TEST_P(BrokenClipLibraryTest, NamesTheField) {
    engine::DataError error;
    auto library = engine::SpriteClipLibrary::Parse(
        "broken", "broken.clips.json", std::string("{\"atlas\": \"blocks\", \"clips\": {") + GetParam().clips + "}}",
        nullptr, error);
    EXPECT_EQ(library, nullptr);
    EXPECT_EQ(error.file, "broken.clips.json");
    EXPECT_EQ(error.field, GetParam().field);
}

// fps is bounded below and above, and a bad list item is named by its index. In the last case the
// clip has one frame, so 0 is the only valid event frame and 1 is out of range.
INSTANTIATE_TEST_SUITE_P(
    Fields, BrokenClipLibraryTest,
    ::testing::Values(BrokenLibrary{"\"run\": {\"frames\": [], \"fps\": 10}", "clips.run.frames"},
                      BrokenLibrary{"\"run\": {\"frames\": [\"a\"], \"fps\": 0}", "clips.run.fps"},
                      BrokenLibrary{"\"run\": {\"frames\": [\"a\"], \"fps\": 2000}", "clips.run.fps"},
                      BrokenLibrary{"\"run\": {\"frames\": [\"a\", 3], \"fps\": 10}", "clips.run.frames[1]"},
                      BrokenLibrary{"\"run\": {\"frames\": [\"a\"], \"fps\": 10, \"loop\": 1}", "clips.run.loop"},
                      BrokenLibrary{"\"run\": {\"frames\": [\"a\"], \"fps\": 10, \"events\": [{\"frame\": 1}]}",
                                    "clips.run.events[0].frame"}));

}  // namespace
