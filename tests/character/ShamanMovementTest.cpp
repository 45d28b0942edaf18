/*
 * Runs the character frame by frame over ground, walls, platforms and springs made of boxes, and
 * checks where it ends up and in which state. A test lays out the boxes, places the character,
 * enters a state and lets frames pass with Run or RunUntil, with held input supplied through
 * Driver. StandY gives the height at which the character's feet rest on a given top, so a landing
 * can be compared exactly. Values that exist only on the way, such as the top of a jump, are
 * collected inside the RunUntil condition, which is evaluated as the frames pass.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "CharacterTestSupport.h"
#include "StandIns.h"
#include "character/ShamanCharacterCodes.h"

namespace charactertest {
namespace {

// The fixture leaves set-up to each test, because the boxes differ. Held input stays in force
// until a test replaces it or sets it to nullptr.
class ShamanMovementTest : public CharacterStage {
protected:
    // The character standing still on ground whose top is at 0, from x = -10 to 10.
    void StandOnGround(float x = 0.0f) {
        Ground(-10.0f, 10.0f, 0.0f);
        MakeCharacter({x, 0.5f, 0.0015f});
        // The character is placed a hundredth above its standing height, so the two frames in the
        // wait state have to bring its feet onto the top themselves.
        Place({x, StandY(0.0f) + 0.01f, 0.0015f});
        Enter(State::Wait);
        Run(2);
    }
    void HoldRight() {
        Driver->input = [](ShamanCommonCharacter& c, float dt) { c.RightMoveAction(dt); };
    }
    void HoldLeft() {
        Driver->input = [](ShamanCommonCharacter& c, float dt) { c.LeftMoveAction(dt); };
    }
};

TEST_F(ShamanMovementTest, StandsOnTheGroundWithItsFeetOnTheTop) {
    StandOnGround();
    EXPECT_EQ(CharacterState(), State::Wait);
    EXPECT_FLOAT_EQ(Position().y, StandY(0.0f));
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Log.Errors().empty()) << Log.Errors().front();
    ASSERT_NE(Animator().CurrentClip(), nullptr);
    EXPECT_EQ(Animator().CurrentClip()->name, "basic_wait");
    // Thirty frames are half a second, in which even a small pull per frame would show.
    Run(30);
    EXPECT_FLOAT_EQ(Position().y, StandY(0.0f)) << "no gravity acts on a standing character";
}

TEST_F(ShamanMovementTest, AJumpRisesByTheJumpSpeedUnderGravityNineAndLandsBackOnTheTop) {
    StandOnGround();
    ASSERT_FLOAT_EQ(Character->JumpSpeed, 3.25f) << "character 1001, level 1";
    const float ground = Position().y;
    Character->JumpAction();
    Run(1);
    ASSERT_EQ(CharacterState(), State::Jump);
    float apex = ground;
    // The condition also records the highest point, so it must run for every frame of the jump and
    // not just at its end.
    int frames = RunUntil([&] {
        apex = std::max(apex, Position().y);
        return CharacterState() == State::Wait;
    });
    ASSERT_GT(frames, 0);
    // v^2 / 2g, less at most one step's worth for the frame-wise integration.
    const float v = 3.25f;
    // For 3.25 this is 10.5625 / 18, about 0.587. One frame at full speed covers about 0.054, so
    // the measured rise must lie between roughly 0.533 and 0.587.
    const float ideal = v * v / (2.0f * 9.0f);
    EXPECT_LE(apex - ground, ideal);
    EXPECT_GE(apex - ground, ideal - v * Frame);
    EXPECT_FLOAT_EQ(Position().y, ground) << "the landing snaps the feet onto the top";
    EXPECT_EQ(CountState(ShamanCharacterCodes::HighFallLanded), 0) << "an ordinary landing raises nothing";
}

TEST_F(ShamanMovementTest, AFallReachesTheCapOfSevenAfterSevenNinthsOfASecond) {
    // The floor is far enough down that the character cannot land while the speed is being
    // watched.
    Ground(-10.0f, 10.0f, -100.0f);
    MakeCharacter({0.0f, 0.0f, 0.0015f});
    Enter(State::Down);
    float slowest = 0.0f;
    int steps = 0;
    // The exact comparison works because the cap sets the speed to -7 itself. The limit of 200
    // steps ends the loop if that value does not come up.
    while (Character->VerticalSpeed() != -7.0f && steps < 200) {
        Run(1);
        ++steps;
        // This keeps the most negative speed, which is the fastest fall.
        slowest = std::min(slowest, Character->VerticalSpeed());
        if (steps == 30) {
            EXPECT_NEAR(Character->VerticalSpeed(), -9.0f * 30 * Frame, 1e-4f);
        }
    }
    // 7 / 9 s is about 47 frames. The tolerance allows for the frame in which the state is entered
    // and the one in which the cap takes hold.
    EXPECT_NEAR(steps * Frame, 7.0f / 9.0f, 2.5f * Frame);
    EXPECT_GE(slowest, -7.0f - 9.0f * Frame) << "the speed passes the cap by one step at most";
    Run(20);
    EXPECT_EQ(Character->VerticalSpeed(), -7.0f);
}

TEST_F(ShamanMovementTest, LongFramesFallInSixtiethStepsAndShortOnesInRealTime) {
    struct Case {
        float frame;
        float step;
    } cases[] = {{0.05f, 0.01667f}, {0.034f, 0.01667f}, {0.03f, 0.03f}, {1.0f / 60.0f, 1.0f / 60.0f}};
    Ground(-10.0f, 10.0f, -100.0f);
    MakeCharacter({0.0f, 0.0f, 0.0015f});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frame);
        // A fresh fall from rest at the origin.
        Place({0.0f, 0.0f, 0.0015f});
        Character->SetCharacterStateWait();
        Run(1, c.frame);
        Character->DownAction();
        Run(1, c.frame);
        // The frame after DownAction still moves at speed 0, so the start is read after it. The
        // ten frames that follow move by 1 to 10 speed steps, 55 in total. A frame of 0.05 gives
        // -9 * 0.01667 * 0.01667 * 55, about -0.138, and one of 0.03 gives about -0.446.
        const float start = Position().y;
        Run(10, c.frame);
        // After k steps vy is -9 k step, and each frame moves by vy step.
        EXPECT_NEAR(Position().y - start, -9.0f * c.step * c.step * 55.0f, 1e-4f);
    }
}

TEST_F(ShamanMovementTest, AHighFallIsNotCappedAndItsLandingRaisesTheShakeCodeBeforeTheWait) {
    // Passing a speed of 10 takes a fall of about 5.6 units, so 30 leaves plenty of room to show
    // that the cap of 7 does not apply here.
    Ground(-10.0f, 10.0f, -30.0f);
    MakeCharacter({0.0f, 0.0f, 0.0015f});
    Character->SetCharacterStateUndergroundDropEntree();
    Run(1);
    EXPECT_EQ(CharacterState(), State::HighDown) << "the drop turns into the high fall at once";
    float fastest = 0.0f;
    int frames = RunUntil([&] {
        fastest = std::min(fastest, Character->VerticalSpeed());
        return CharacterState() != State::HighDown;
    });
    ASSERT_GT(frames, 0);
    EXPECT_LT(fastest, -10.0f);
    EXPECT_EQ(CharacterState(), State::Wait);
    EXPECT_FLOAT_EQ(Position().y, StandY(-30.0f));
    // The code is raised once per landing, and only this kind of fall raises it; the ordinary jump
    // above expects none.
    EXPECT_EQ(CountState(ShamanCharacterCodes::HighFallLanded), 1);
}

TEST_F(ShamanMovementTest, RunningUpAStepLiftsTheCharacterOntoIt) {
    Ground(-10.0f, 1.0f, 0.0f);
    // The second ground begins at x 1 and is 0.1 higher. The run has to continue over that edge
    // without turning into a jump, a fall or a stop.
    Ground(1.0f, 10.0f, 0.1f);
    MakeCharacterOn(0.0f, 0.0f);
    Enter(State::Wait);
    HoldRight();
    RunUntil([&] { return Position().x > 1.5f; });
    EXPECT_FLOAT_EQ(Position().y, StandY(0.1f));
    EXPECT_EQ(CharacterState(), State::Run);
}

TEST_F(ShamanMovementTest, AWallAheadStopsTheRunEveryFrameAtThreeQuartersOfAHalfWidth) {
    Ground(-10.0f, 10.0f, 0.0f);
    Box("GROUND", {2.5f, 1.0f}, {1.0f, 2.0f});  // its left face at x = 2
    MakeCharacterOn(0.0f, 0.0f);
    Enter(State::Wait);
    HoldRight();
    // The speed is also 0 before the run has begun, so the position is needed to recognise the
    // stop at the wall.
    RunUntil([&] { return Character->CharacterMoveSpeed() == 0.0f && Position().x > 1.5f; });
    // The distance is measured from the middle of the sprite, so the sprite's centre offset is
    // taken off to get the position.
    const float stop = 2.0f - 0.75f * HalfWidth() - Character->SpriteCenter().x;
    // The held input speeds the character up again in each frame, so the wall has to stop it each
    // time and put it back at the same x.
    for (int i = 0; i < 10; ++i) {
        Run(1);
        EXPECT_FLOAT_EQ(Position().x, stop);
        EXPECT_EQ(Character->CharacterMoveSpeed(), 0.0f);
    }
}

TEST_F(ShamanMovementTest, ALedgeHoldsTheCharacterWhileTheRayAheadStillFindsGround) {
    Ground(-10.0f, 1.0f, 0.0f);
    Ground(-10.0f, 10.0f, -3.0f);
    // Just past the edge, facing back toward the ground: the forward ray stands on it.
    MakeCharacterOn(1.05f, 0.0f);
    Enter(State::Wait);
    Character->LeftMoveAction(Frame);  // turns left (and starts a run)
    // The turn also started a run, which would carry the character back over the ground. Waiting
    // keeps it at 1.05, where only the ray ahead can find the edge at x 1.
    Character->SetCharacterStateWait();
    Run(5);
    EXPECT_EQ(CharacterState(), State::Wait);
    EXPECT_FLOAT_EQ(Position().y, StandY(0.0f));
    // Facing away from the ground, neither ray finds it.
    Character->RightMoveAction(Frame);
    Character->SetCharacterStateWait();
    Run(2);
    EXPECT_EQ(CharacterState(), State::Down);
    RunUntil([&] { return CharacterState() == State::Wait; });
    EXPECT_FLOAT_EQ(Position().y, StandY(-3.0f));
}

TEST_F(ShamanMovementTest, RunningOverAGapFallsIntoItAndLandsOnTheFloorBelow) {
    Ground(-10.0f, 1.0f, 0.0f);
    Ground(3.0f, 10.0f, 0.0f);
    // The lower floor runs under the whole scene, so the character lands wherever its speed takes
    // it inside the gap.
    Ground(-10.0f, 10.0f, -2.0f);
    MakeCharacterOn(0.0f, 0.0f);
    Enter(State::Wait);
    HoldRight();
    EXPECT_GT(RunUntil([&] { return CharacterState() == State::Down; }), 0);
    EXPECT_GT(Position().x, 1.0f);
    Driver->input = nullptr;
    // The input is released during the fall, but speed may be left over on landing, so both a run
    // and a wait count as having landed.
    RunUntil([&] { return CharacterState() == State::Run || CharacterState() == State::Wait; });
    EXPECT_FLOAT_EQ(Position().y, StandY(-2.0f));
}

TEST_F(ShamanMovementTest, AOneWayPlatformIsJumpedThroughFromBelowAndStoodOnFromAbove) {
    StandOnGround();
    const float top = 0.4f;
    // The platform fills the heights from 0.3 to 0.4. The jump rises by nearly 0.59, enough to
    // carry the feet over the top, and the landing must then be on the platform and not on the
    // ground.
    Box("PLATFORM1", {0.0f, top - 0.05f}, {2.0f, 0.1f});
    Character->JumpAction();
    RunUntil([&] { return CharacterState() == State::Wait; });
    EXPECT_FLOAT_EQ(Position().y, StandY(top));
}

TEST_F(ShamanMovementTest, ACeilingStopsTheRiseAtOnceAndTheFallStartsFromRest) {
    StandOnGround();
    const float bottom = 0.7f;
    Box("GROUND", {0.0f, bottom + 0.5f}, {2.0f, 1.0f});
    Character->JumpAction();
    Run(1);
    float highest = Position().y;
    RunUntil([&] {
        highest = std::max(highest, Position().y);
        return CharacterState() == State::Down;
    });
    // The probe upwards reaches half of the half height above the sprite's middle, so that much is
    // kept free below the ceiling.
    const float stop = bottom - 0.5f * HalfHeight() - Character->SpriteCenter().y;
    EXPECT_FLOAT_EQ(Position().y, stop) << "put back under the ceiling";
    EXPECT_LE(highest - stop, Character->JumpSpeed * Frame) << "the probe runs before the move: one step over at most";
    Run(1);
    EXPECT_EQ(Character->VerticalSpeed(), 0.0f) << "the fall begins from rest";
}

TEST_F(ShamanMovementTest, AMovingPlatformCarriesItsRiderWhateverOrderTheRoutinesRunIn) {
    PlatformStandIn* platform = nullptr;
    Box("PLATFORM_MOVE_H", {0.0f, -0.05f}, {3.0f, 0.1f}, [&](engine::GameObject& object) {
        platform = object.AddComponent<PlatformStandIn>();
        platform->velocityX = 0.6f;
    });
    MakeCharacterOn(0.0f, 0.0f);
    Run(1);  // the platform's routine starts first, so it moves before the character's probe
    Enter(State::Wait);
    Run(2);
    ASSERT_EQ(Character->OnStagePatternObjectPlatformMove(), platform);
    // At 0.6 a second the platform travels about 0.3 in the thirty frames. An unchanged offset
    // means the character travelled just as far without any input.
    const float offset = platform->GetTransform().Position().x - Position().x;
    // Cleared here so that the last speed read below comes from the ride.
    Speeds.clear();
    Run(30);
    EXPECT_NEAR(platform->GetTransform().Position().x - Position().x, offset, 1e-4f) << "carried along";
    EXPECT_FLOAT_EQ(Position().y, StandY(0.0f));
    ASSERT_FALSE(Speeds.empty());
    EXPECT_FLOAT_EQ(Speeds.back(), 0.6f) << "the rider's speed is reported on top of its own";
    EXPECT_FALSE(platform->clashes.empty());
    // The platform is told 2 while the character stands on it.
    EXPECT_EQ(platform->clashes.back(), 2);

    // Walking off onto plain ground forgets the platform.
    Ground(-10.0f, 10.0f, 1.0f);
    Place({Position().x, StandY(1.0f), 0.0015f});
    Run(2);
    EXPECT_EQ(Character->OnStagePatternObjectPlatformMove(), nullptr);
    Run(1);
    EXPECT_FLOAT_EQ(Speeds.back(), 0.0f);
}

TEST_F(ShamanMovementTest, AVerticalPlatformLiftsItsRider) {
    PlatformStandIn* platform = nullptr;
    Box("GROUND_MOVE_V", {0.0f, -0.05f}, {3.0f, 0.1f}, [&](engine::GameObject& object) {
        platform = object.AddComponent<PlatformStandIn>();
        platform->velocityY = 0.3f;
    });
    MakeCharacterOn(0.0f, 0.0f);
    Enter(State::Wait);
    Run(60);
    // The box is 0.1 high, so its top is 0.05 above its position. In one second at 0.3 it rises by
    // about 0.3; the check for 0.25 leaves room for the first frames.
    const float top = platform->GetTransform().Position().y + 0.05f;
    EXPECT_GT(top, 0.25f);
    EXPECT_NEAR(Position().y, StandY(top), 1e-4f);
    EXPECT_EQ(CharacterState(), State::Wait);
}

TEST_F(ShamanMovementTest, ASmallSpringBouncesAFallingCharacterIntoTheHighJump) {
    SpringStandIn* spring = nullptr;
    // The box is 0.2 high around y -0.1, which puts the spring's top at 0.
    Box("SPRING_OBJECT", {0.0f, -0.1f}, {0.4f, 0.2f},
        [&](engine::GameObject& object) { spring = object.AddComponent<SpringStandIn>(); });
    MakeCharacter({0.0f, 1.0f, 0.0015f});
    Enter(State::Down);
    ASSERT_GT(RunUntil([&] { return CharacterState() == State::HighJump; }, 120), 0);
    // One start per landing: the high jump has to take the character off before the spring can act
    // again.
    EXPECT_EQ(spring->started, 1);
    // Snapped onto the spring, then that frame's fall step still ran: a spring never grounds.
    EXPECT_NEAR(Position().y, StandY(0.0f), 7.0f * Frame);
    Run(2);
    EXPECT_GT(Position().y, StandY(0.0f));
    // The first of the two frames sets the jump speed and the second takes off one step of
    // gravity, about 0.15.
    EXPECT_NEAR(Character->VerticalSpeed(), Character->HighJumpSpeed - 9.0f * Frame, 1e-4f);
}

TEST_F(ShamanMovementTest, TheCaveExitSpringStartsTheJumpOutOnlyWithAContactHandler) {
    SpringStandIn* spring = nullptr;
    Box("SPRING_OBJECT", {0.0f, -0.1f}, {0.4f, 0.2f}, [&](engine::GameObject& object) {
        spring = object.AddComponent<SpringStandIn>();
        spring->kind = ShamanContactTargets::Spring::ExitCaveSpring;
    });
    MakeCharacter({0.0f, 0.6f, 0.0015f});
    Enter(State::Down);
    ASSERT_GT(RunUntil([&] { return CharacterState() == State::UndergroundJumpExit; }, 120), 0);
    ASSERT_FALSE(Objects.empty());
    EXPECT_EQ(Objects.back().object, spring);
    // The spring is reported like an entrance sign, with the code whose handling starts the jump
    // out.
    EXPECT_EQ(Objects.back().code, 9111.0f);

    // The same landing with no contact handler: the spring acts, but no entrance is taken.
    Character->ShamanCharacterGetObjectEvent.Clear();
    Place({0.0f, 0.6f, 0.0015f});
    Enter(State::Down);
    for (int i = 0; i < 60; ++i) {
        Run(1);
        // The character may sink by one fall step before it is put back on the top: the cap of 7
        // plus one step of gravity, for one frame, about 0.12.
        ASSERT_GE(Position().y, StandY(0.0f) - (7.0f + 9.0f * Frame) * Frame - 1e-5f) << "carried on its top";
    }
    EXPECT_EQ(CharacterState(), State::Down) << "a spring never grounds: the fall goes on on its top";
    EXPECT_GE(spring->started, 2);
}

TEST_F(ShamanMovementTest, ASpringIsIgnoredWhileStandingOrJumping) {
    SpringStandIn* spring = nullptr;
    Ground(-10.0f, 10.0f, 0.0f);
    // The spring covers the heights from 0 to 0.1, right at the feet of the standing character. It
    // stays idle because the character is not falling.
    Box("SPRING_OBJECT", {0.0f, 0.05f}, {0.4f, 0.1f},
        [&](engine::GameObject& object) { spring = object.AddComponent<SpringStandIn>(); });
    MakeCharacterOn(0.0f, 0.0f);
    Enter(State::Wait);
    Run(10);
    EXPECT_EQ(spring->started, 0);
    EXPECT_EQ(CharacterState(), State::Wait);
}

TEST_F(ShamanMovementTest, AGateAheadBlocksAndReportsItselfEveryFrame) {
    TouchedObject* gate = nullptr;
    Ground(-10.0f, 10.0f, 0.0f);
    Box("GATE_OBJECT", {1.0f, 0.5f}, {0.2f, 1.0f},
        [&](engine::GameObject& object) { gate = object.AddComponent<TouchedObject>(); });
    MakeCharacterOn(0.0f, 0.0f);
    Enter(State::Wait);
    HoldRight();
    RunUntil([&] { return !Objects.empty(); });
    // The reports made so far are dropped, so that five more frames must give exactly five.
    Objects.clear();
    Run(5);
    EXPECT_EQ(Objects.size(), 5u);
    for (const ObjectReport& report : Objects) {
        EXPECT_EQ(report.object, gate);
        EXPECT_EQ(report.code, 211.0f);
    }
    // The gate is 0.2 wide around x 1, so its near face is at 0.9, and the character stops at the
    // same distance as from a wall.
    EXPECT_FLOAT_EQ(Position().x, 0.9f - 0.75f * HalfWidth());
}

TEST_F(ShamanMovementTest, BreakableObjectsBlockUntilBrokenAndTheOpenCaveLidIsTheWayDown) {
    struct Case {
        bool broken;
        int kind;
        bool blocks;
        bool entersCave;
    } cases[] = {
        {false, ShamanContactTargets::Breakable::DropEntranceCave, true, false},
        {true, ShamanContactTargets::Breakable::DropEntranceCave, false, true},
        {true, 2, false, false},
    };
    Ground(-10.0f, 20.0f, 0.0f);
    MakeCharacterOn(0.0f, 0.0f);
    float x = 0.0f;
    for (const Case& c : cases) {
        // Kind and broken flag are folded into one number, so each case has a label of its own.
        SCOPED_TRACE(c.kind * 10 + c.broken);
        Objects.clear();
        Box("BROKEN_OBJECT", {x + 1.0f, 0.3f}, {0.2f, 0.6f}, [&](engine::GameObject& object) {
            auto* trap = object.AddComponent<BreakableStandIn>();
            trap->broken = c.broken;
            trap->kind = c.kind;
        });
        Place({x, StandY(0.0f), 0.0015f});
        // The previous case may have ended at a run, and that speed would carry over into this
        // one.
        Character->SetCharacterMoveSpeed(0.0f);
        Enter(State::Wait);
        HoldRight();
        // Two seconds at a top speed near 1 are enough to pass a box that does not block.
        Run(120);
        Driver->input = nullptr;
        // The box ends at x + 1.1, so beyond x + 1.2 the character is clearly past it.
        const bool passed = Position().x > x + 1.2f;
        EXPECT_EQ(passed, !c.blocks && !c.entersCave);
        EXPECT_EQ(!Objects.empty() && Objects.front().code == 9101.0f, c.entersCave);
        if (c.entersCave) {
            Run(1);
            EXPECT_EQ(CharacterState(), State::MomentEnter);
        }
        // The boxes are left standing, so each case moves five units on to keep clear of the
        // earlier ones. The last starts at 10, well inside the ground's end at 20.
        x += 5.0f;
    }
}

}  // namespace
}  // namespace charactertest
