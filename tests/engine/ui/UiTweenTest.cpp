/*
 * These tests step tweens frame by frame through the engine and check the values they show and the
 * frame on which they finish. A tween is set up with its two ends, duration and delay, then
 * played; RunFrame advances its clock by scaled or real time, a curve shapes the progress, and the
 * result is written to the object. Finishing raises `onFinished`, which the fixture counts. The
 * time scale is shared by the whole process, so the fixture puts it back after each test. The last
 * tests check the curves alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenCurve.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiWidget.h"

namespace {

using engine::GameObject;
using engine::Time;
using engine::TweenMethod;
using engine::TweenPosition;
using engine::TweenStyle;
using engine::Vector3;

// Quarter-second frames add up exactly in binary.
constexpr double Frame = 0.25;

class TweenTest : public ::testing::Test {
protected:
    ~TweenTest() override { Time::SetTimeScale(1.0f); }

    // Makes a tween that waits for Play. It is disabled at once so that frames run before that do
    // not move it, as in the table test, which runs one frame first.
    TweenPosition* MakeMove(Vector3 from, Vector3 to) {
        GameObject* object = GameObject::Create("Moving");
        auto* tween = object->AddComponent<TweenPosition>();
        tween->SetEnabled(false);
        tween->from = from;
        tween->to = to;
        // The count shows a finish that came twice or not at all, and the frame number shows one
        // that came at the wrong time.
        tween->onFinished.Add(this, "count", [this] {
            ++finished;
            finishedAt.push_back(Time::FrameCount());
        });
        return tween;
    }

    engine::Engine host;
    int finished = 0;
    std::vector<std::int64_t> finishedAt;
};

// Times are in seconds, and `realTime` makes the tween ignore the time scale. `finishFrame` counts
// from the Play call, not from the start of the engine.
struct PlayCase {
    const char* name;
    float timeScale;
    bool realTime;
    float duration;
    float delay;
    bool forward;
    std::int64_t finishFrame;  // 0: inside the Play call; -1: never
};

// TweenTest is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class TweenPlayTable : public TweenTest, public ::testing::WithParamInterface<PlayCase> {};

// Each play lands exactly on its end, finishes once on the frame its clock passes the duration, and
// stays there.
TEST_P(TweenPlayTable, LandsOnceOnItsFrame) {
    const PlayCase& c = GetParam();
    Vector3 from{-4.5f, 1.0f, 0.0f};
    Vector3 to{4.5f, 2.0f, 0.0f};
    TweenPosition* tween = MakeMove(from, to);
    tween->duration = c.duration;
    tween->delay = c.delay;
    tween->ignoreTimeScale = c.realTime;
    Time::SetTimeScale(c.timeScale);
    host.RunFrame(Frame);  // the scale applies from this frame on
    // Taken after the warm-up frame, so that the frame number in the loop starts at 1.
    std::int64_t base = Time::FrameCount();
    Vector3 end = c.forward ? to : from;
    Vector3 start = c.forward ? from : to;

    tween->Play(c.forward);
    // With neither delay nor duration the whole play happens inside the call: callback raised,
    // tween disabled, no frame needed.
    if (c.finishFrame == 0) {
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(tween->Enabled());
    } else {
        EXPECT_EQ(finished, 0);
        Vector3 shown = tween->GetTransform().LocalPosition();
        EXPECT_EQ(shown.x, start.x) << "a fresh play shows its start at once";
    }
    // Forty frames are ten seconds, far beyond the longest case, so a second finish or a drift
    // away from the end would show.
    for (int i = 0; i < 40; ++i) {
        host.RunFrame(Frame);
        Vector3 shown = tween->GetTransform().LocalPosition();
        std::int64_t frame = Time::FrameCount() - base;
        // The end is compared exactly, because a landing must write the target itself and not a
        // rounded value close to it.
        if (c.finishFrame >= 0 && frame >= c.finishFrame) {
            EXPECT_EQ(shown.x, end.x) << "frame " << frame;
            EXPECT_EQ(shown.y, end.y) << "frame " << frame;
        } else if (c.finishFrame == -1) {
            EXPECT_EQ(shown.x, start.x) << "frame " << frame;
        } else {
            // x runs from -4.5 to 4.5 or back without passing its end, so equality here can only
            // mean an early landing.
            EXPECT_NE(shown.x, end.x) << "landed early, frame " << frame;
        }
    }
    if (c.finishFrame < 0) {
        EXPECT_EQ(finished, 0);
    } else {
        // ASSERT stops the test here if nothing finished, since the next line reads the first
        // element.
        ASSERT_EQ(finished, 1);
        EXPECT_EQ(finishedAt[0] - base, c.finishFrame);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plays, TweenPlayTable,
    ::testing::Values(PlayCase{"ScaledAtOne", 1.0f, false, 0.9f, 0.0f, true, 4},
                      PlayCase{"ScaledAtOneInReverse", 1.0f, false, 0.9f, 0.0f, false, 4},
                      PlayCase{"ScaledAtATenth", 0.1f, false, 0.09f, 0.0f, true, 4},
                      PlayCase{"ScaledStandsStillAtZero", 0.0f, false, 0.9f, 0.0f, true, -1},
                      PlayCase{"ScaledDelayNeverEndsAtZero", 0.0f, false, 0.0f, 0.5f, true, -1},
                      PlayCase{"RealAtATenth", 0.1f, true, 0.9f, 0.0f, true, 4},
                      PlayCase{"RealAtZero", 0.0f, true, 0.9f, 0.0f, true, 4},
                      PlayCase{"RealAtZeroInReverse", 0.0f, true, 0.9f, 0.0f, false, 4},
                      PlayCase{"RealDelayAtZero", 0.0f, true, 0.15f, 0.3f, true, 2},
                      PlayCase{"DelayThenRest", 1.0f, false, 0.45f, 0.6f, true, 5},
                      PlayCase{"ZeroLengthAtOnce", 1.0f, false, 0.0f, 0.0f, true, 0},
                      PlayCase{"ZeroLengthAtOnceAtZero", 0.0f, true, 0.0f, 0.0f, true, 0},
                      PlayCase{"ZeroLengthReverseAtOnce", 0.0f, false, 0.0f, 0.0f, false, 0},
                      PlayCase{"ZeroLengthAfterDelay", 1.0f, false, 0.0f, 0.6f, true, 3}),
    [](const ::testing::TestParamInfo<PlayCase>& info) { return std::string(info.param.name); });

TEST_F(TweenTest, APlayGoesOnFromWhereTheLastStopped) {
    TweenPosition* tween = MakeMove({0, 0, 0}, {8, 0, 0});
    tween->duration = 1.0f;
    tween->PlayForward();
    // Eight units in one second are two a frame, so two frames reach 4 and the way back takes two
    // more.
    host.RunFrame(Frame);
    host.RunFrame(Frame);
    EXPECT_FLOAT_EQ(tween->GetTransform().LocalPosition().x, 4.0f);
    tween->PlayReverse();  // a pop-down half-way: back from the middle, not from the end
    host.RunFrame(Frame);
    EXPECT_FLOAT_EQ(tween->GetTransform().LocalPosition().x, 2.0f);
    host.RunFrame(Frame);
    EXPECT_EQ(tween->GetTransform().LocalPosition().x, 0.0f);
    EXPECT_EQ(finished, 1);

    // Finished at its start: forward again plays the whole way.
    tween->PlayForward();
    for (int i = 0; i < 4; ++i) host.RunFrame(Frame);
    EXPECT_EQ(tween->GetTransform().LocalPosition().x, 8.0f);
    EXPECT_EQ(finished, 2);
    // Playing forward a tween that stands at its end finishes it again on the next frame.
    tween->PlayForward();
    host.RunFrame(Frame);
    EXPECT_EQ(finished, 3);
}

TEST_F(TweenTest, ResetStartsTheNextPlayAtTheStartOfItsDirection) {
    TweenPosition* tween = MakeMove({0, 0, 0}, {8, 0, 0});
    tween->duration = 0.5f;
    tween->PlayReverse();  // a new tween played in reverse starts at `to`
    EXPECT_EQ(tween->GetTransform().LocalPosition().x, 8.0f);
    host.RunFrame(Frame);
    host.RunFrame(Frame);
    EXPECT_EQ(tween->GetTransform().LocalPosition().x, 0.0f);

    // The last direction was reverse, whose start is 8. The reset must not tie the next play to
    // that end: the forward play chooses its own start and shows 0.
    tween->ResetToBeginning();
    tween->PlayForward();  // after the reverse play, reset + forward still plays it all
    EXPECT_EQ(tween->GetTransform().LocalPosition().x, 0.0f);
    host.RunFrame(Frame);
    EXPECT_FLOAT_EQ(tween->GetTransform().LocalPosition().x, 4.0f);
    host.RunFrame(Frame);
    EXPECT_EQ(tween->GetTransform().LocalPosition().x, 8.0f);
    EXPECT_EQ(finished, 2);
}

// Delay and duration together take three frames. The restart after the first frame begins the
// count again, so the finish comes on the fourth frame; had the first wait gone on, `finished`
// would already be 1 after the third.
TEST_F(TweenTest, ASecondPlayDuringTheDelayKeepsOneFinish) {
    TweenPosition* tween = MakeMove({0, 0, 0}, {1, 0, 0});
    tween->duration = 0.25f;
    tween->delay = 0.5f;
    tween->ResetToBeginning();
    tween->PlayForward();
    host.RunFrame(Frame);
    tween->ResetToBeginning();  // a second toast restarts the wait
    tween->PlayForward();
    host.RunFrame(Frame);
    host.RunFrame(Frame);
    EXPECT_EQ(finished, 0);
    host.RunFrame(Frame);
    EXPECT_EQ(finished, 1);
}

TEST_F(TweenTest, ACallbackThatPlaysAgainGetsOneCallPerPlay) {
    TweenPosition* tween = MakeMove({0, 0, 0}, {1, 0, 0});
    tween->duration = 0.0f;
    int plays = 0;
    // The callback asks for another play in the other direction until it has run three times. Were
    // that play carried out at once, a zero duration would nest all three inside the first call.
    tween->onFinished.Add(this, "again", [&] {
        if (++plays < 3) tween->Play(!tween->IsForward());
    });
    tween->PlayForward();
    EXPECT_EQ(plays, 1) << "a play asked for by its own callback waits for the next update";
    EXPECT_EQ(finished, 1);
    // This frame carries out the waiting reverse play, which lands on 0 and asks for the last one,
    // forward again. The third RunFrame below has nothing left to do and shows that no further
    // play follows.
    host.RunFrame(Frame);
    EXPECT_EQ(tween->GetTransform().LocalPosition().x, 0.0f);
    host.RunFrame(Frame);
    host.RunFrame(Frame);
    EXPECT_EQ(plays, 3);
    EXPECT_EQ(finished, 3);
    // These are absolute frame numbers: the count is 0 before a new engine has run its first
    // frame.
    EXPECT_EQ(finishedAt, (std::vector<std::int64_t>{0, 1, 2}));
    EXPECT_EQ(tween->GetTransform().LocalPosition().x, 1.0f);
}

TEST_F(TweenTest, TheSameCallbackAddedTwiceRunsOnce) {
    TweenPosition* tween = MakeMove({0, 0, 0}, {1, 0, 0});
    tween->duration = 0.0f;
    int done = 0;
    // Owner and name together identify a callback, so three additions leave one.
    for (int i = 0; i < 3; ++i) tween->onFinished.Add(this, "Done", [&] { ++done; });
    // The last argument makes the callback go away after its first run.
    tween->onFinished.Add(this, "Once", [&] { done += 10; }, true);
    tween->PlayForward();
    tween->ResetToBeginning();
    tween->PlayForward();
    // The first play adds 1 and 10, the second only 1.
    EXPECT_EQ(done, 1 + 10 + 1);
}

// Both tweens share the fixture's counter, so one check covers the two.
TEST_F(TweenTest, LoopsAndPingPongsNeverFinish) {
    TweenPosition* loop = MakeMove({0, 0, 0}, {4, 0, 0});
    loop->style = TweenStyle::Loop;
    loop->duration = 1.0f;
    TweenPosition* bounce = MakeMove({0, 0, 0}, {4, 0, 0});
    bounce->style = TweenStyle::PingPong;
    bounce->duration = 1.0f;
    loop->PlayForward();
    bounce->PlayForward();
    std::vector<float> loops;
    std::vector<float> bounces;
    for (int i = 0; i < 6; ++i) {
        host.RunFrame(Frame);
        loops.push_back(loop->GetTransform().LocalPosition().x);
        bounces.push_back(bounce->GetTransform().LocalPosition().x);
    }
    // At one second the loop shows 4 and not 0; the next frame, at 1.25, has wrapped to 0.25 and
    // shows 1. The bounce turns round at the same moment and comes down through 3 and 2.
    EXPECT_EQ(loops, (std::vector<float>{1, 2, 3, 4, 1, 2})) << "a loop shows its end, then starts over";
    EXPECT_EQ(bounces, (std::vector<float>{1, 2, 3, 4, 3, 2}));
    EXPECT_FALSE(bounce->IsForward());
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(loop->Enabled());
}

TEST_F(TweenTest, ATweenOnAHiddenObjectWaitsAndKeepsItsPlace) {
    TweenPosition* tween = MakeMove({0, 0, 0}, {4, 0, 0});
    tween->duration = 1.0f;
    tween->PlayForward();
    host.RunFrame(Frame);
    tween->GetGameObject().SetActive(false);
    host.RunFrame(Frame);
    host.RunFrame(Frame);
    tween->GetGameObject().SetActive(true);
    host.RunFrame(Frame);
    // Only the two frames with the object active count, so x is 2. Had the clock run on while it
    // was hidden, the tween would have reached 4.
    EXPECT_FLOAT_EQ(tween->GetTransform().LocalPosition().x, 2.0f);
}

TEST_F(TweenTest, ScaleRotationAndAlphaLandOnTheirTargets) {
    GameObject* parent = GameObject::Create("Card");
    auto* card = parent->AddComponent<engine::UiWidget>();
    GameObject* child = GameObject::Create("Caption", parent);
    auto* caption = child->AddComponent<engine::UiWidget>();
    caption->SetAlpha(0.5f);

    auto* scale = parent->AddComponent<engine::TweenScale>();
    scale->from = {0, 0, 1};
    scale->to = {1, 1, 1};
    scale->duration = 0.35f;
    scale->method = TweenMethod::BounceOut;
    auto* turn = parent->AddComponent<engine::TweenRotation>();
    turn->to = 90.0f;
    turn->duration = 0.5f;
    auto* fade = parent->AddComponent<engine::TweenAlpha>();
    fade->from = 0.0f;
    fade->to = 0.5f;
    fade->duration = 1.0f;
    // All three kinds are found through their common base class, so one loop starts them together.
    for (engine::Tweener* tween : parent->GetComponents<engine::Tweener>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    EXPECT_EQ(caption->FinalAlpha(), 0.0f) << "the fade starts at once and reaches the child";
    host.RunFrame(Frame);
    host.RunFrame(Frame);
    // Half of the fade has passed: 0.25 on the card, times the caption's own 0.5, gives 0.125.
    // Scale and rotation, at 0.35 and 0.5 seconds, are due by this frame as well.
    EXPECT_FLOAT_EQ(card->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(caption->FinalAlpha(), 0.125f);
    EXPECT_FLOAT_EQ(caption->Alpha(), 0.5f) << "the child keeps its own alpha";
    host.RunFrame(Frame);
    host.RunFrame(Frame);
    EXPECT_EQ(parent->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(parent->GetTransform().LocalRotationZ(), 90.0f);
    EXPECT_EQ(card->Alpha(), 0.5f);
    // The finished fade leaves the card at 0.5, and with the caption's 0.5 that makes 0.25 in the
    // final colour.
    EXPECT_FLOAT_EQ(caption->FinalColor().a, 0.25f);
}

TEST_F(TweenTest, BeginPlaysFromThePresentValue) {
    GameObject* object = GameObject::Create("Label");
    object->GetTransform().SetLocalScale({2, 2, 1});
    // Begin takes the present scale of 2 as its start and sets the tween running without a Play
    // call. `to` can still be set afterwards, as long as no frame has run: one frame is half the
    // duration, so x is 1.5.
    auto* tween = engine::Tweener::Begin<engine::TweenScale>(*object, 0.5f);
    tween->to = {1, 1, 1};
    host.RunFrame(Frame);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, 1.5f);
    host.RunFrame(Frame);
    EXPECT_EQ(object->GetTransform().LocalScale().x, 1.0f);
}

TEST(TweenCurveTest, EveryCurveStartsAndEndsExactly) {
    for (TweenMethod method : {TweenMethod::Linear, TweenMethod::EaseIn, TweenMethod::EaseOut, TweenMethod::EaseInOut,
                               TweenMethod::BounceIn, TweenMethod::BounceOut}) {
        SCOPED_TRACE(static_cast<int>(method));
        EXPECT_EQ(engine::TweenCurve::Apply(method, 0.0f), 0.0f);
        EXPECT_EQ(engine::TweenCurve::Apply(method, 1.0f), 1.0f);
        EXPECT_EQ(engine::TweenCurve::Apply(method, -3.0f), 0.0f);
        EXPECT_EQ(engine::TweenCurve::Apply(method, 7.0f), 1.0f);
        // NaN fails every comparison, so a plain clamp could let it through; the rule here is that
        // it counts as the end.
        EXPECT_EQ(engine::TweenCurve::Apply(method, std::numeric_limits<float>::quiet_NaN()), 1.0f);
        // Adding 0.01 in floats may stop just short of 1, which is why the exact ends are checked
        // separately above.
        for (float t = 0.0f; t <= 1.0f; t += 0.01f) {
            float value = engine::TweenCurve::Apply(method, t);
            EXPECT_GE(value, 0.0f);
            EXPECT_LE(value, 1.0f);
        }
    }
}

TEST(TweenCurveTest, BounceOutTouchesDownAndRisesAgain) {
    using engine::TweenCurve::Apply;
    // First touch-down at 1/2.75, then a smaller hop before resting on 1.
    EXPECT_NEAR(Apply(TweenMethod::BounceOut, 1.0f / 2.75f), 1.0f, 1e-5f);
    // 1.5/2.75 is about 0.545, the low point of the second hop, so the value has to fall back from
    // 1 there.
    EXPECT_LT(Apply(TweenMethod::BounceOut, 1.5f / 2.75f), 0.76f);
    EXPECT_GT(Apply(TweenMethod::BounceOut, 0.2f), Apply(TweenMethod::Linear, 0.2f));
    // BounceIn is BounceOut mirrored in both time and value, so 0.3 on one matches 0.7 on the
    // other.
    EXPECT_FLOAT_EQ(Apply(TweenMethod::BounceIn, 0.3f), 1.0f - Apply(TweenMethod::BounceOut, 0.7f));
    EXPECT_FLOAT_EQ(Apply(TweenMethod::EaseInOut, 0.5f), 0.5f);
    EXPECT_LT(Apply(TweenMethod::EaseIn, 0.5f), 0.5f);
    EXPECT_GT(Apply(TweenMethod::EaseOut, 0.5f), 0.5f);
}

}  // namespace
