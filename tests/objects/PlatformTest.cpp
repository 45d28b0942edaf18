/*
 * Moves platforms, mask tiles and springs frame by frame and compares where they are with times
 * worked out from distance and speed. Platform changes the template's kind, travel and speed
 * before the reset, and FramesUntilX turns a journey into a number of frames. An automatic
 * platform starts in Move, while the others wait in Detect until a rider's landing is reported
 * through ClashPatternObject. Several tests hide and show an object with no frame between, to pin
 * down what it keeps and what it starts over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ObjectsFixture.h"
#include "engine/render/Sprite.h"
#include "objects/StagePatternObjectMaskTile.h"
#include "objects/StagePatternObjectPlatformMove.h"
#include "objects/StagePatternObjectUsefulBigSpring.h"
#include "objects/StagePatternObjectUsefulSmallSpring.h"

namespace {

using objectstest::ObjectsFixture;
using Move = StagePatternObjectPlatformMove;
using MoveState = Move::StateMachine;
using MoveType = Move::PlatformMoveType;

class PlatformTest : public ObjectsFixture {
protected:
    // A moving platform of a kind, travel and speed, reset and shown once.
    Move* Platform(MoveType type, float distance, float speed = 1.0f, engine::Vector3 at = {0.0f, 0.0f, 0.0f}) {
        Move* platform = Make<Move>("Objects/Forest/PlatformMoveHorizontal", at);
        // The fields are set before the reset and the first showing, so both work with these
        // values and not with the template's own.
        platform->_platformMoveType = type;
        platform->_moveDistance = distance;
        platform->_moveSpeed = speed;
        platform->ResetPatternObject(1.0f);
        Show(platform);
        return platform;
    }
    // Frames until the platform's x reaches `x` (at most `limit`).
    int FramesUntilX(Move* platform, float x, int limit) {
        int frames = 0;
        // One frame moves a platform by about 0.009 units, far more than the tolerance, so the
        // loop relies on the platform landing exactly on its end. If it does not, the limit is
        // returned and the time check after it fails.
        while (std::fabs(platform->GetTransform().Position().x - x) > 1e-4f && frames < limit) {
            Frames(1);
            ++frames;
        }
        return frames;
    }
};

TEST_F(PlatformTest, AHorizontalPlatformTravelsItsLegAtItsSpeedAndWaitsAtEachEnd) {
    Move* platform = Platform(MoveType::Move_Horizontal_Auto, 3.2f);
    EXPECT_EQ(platform->CurrentState(), MoveState::Move);
    EXPECT_TRUE(platform->IsMoveUpOrRight());
    int frames = FramesUntilX(platform, 3.2f, 600);
    // 3.2 / 0.533333 is 6 s, or 360 frames; two frames either way are allowed.
    EXPECT_NEAR(frames / 60.0f, 6.0f, 2.0f / 60.0f) << "3.2 units at 0.533333 per second";
    EXPECT_FLOAT_EQ(platform->GetTransform().Position().y, 0.0f);
    EXPECT_GT(platform->RiderMoveSpeed(), 0.0f);
    Frames(3);
    EXPECT_NEAR(platform->GetTransform().Position().x, 3.2f, 1e-5f) << "it waits at the end";
    frames = FramesUntilX(platform, 0.0f, 600);
    // The way back takes a wait of 0.1 s and another 6 s. Three frames of that wait have already
    // run, so 6.05 s are left.
    EXPECT_NEAR(frames / 60.0f, 6.1f - 3.0f / 60.0f, 3.0f / 60.0f);
    EXPECT_LT(platform->RiderMoveSpeed(), 0.0f);
}

TEST_F(PlatformTest, APlatformWithoutTravelStandsStill) {
    Move* platform = Platform(MoveType::Move_Horizontal_Auto, 0.0f, 1.0f, {2.0f, 1.0f, 0.0f});
    Frames(120);
    engine::Vector3 at = platform->GetTransform().Position();
    // A leg of no length can turn a division by its distance or time into 0 / 0, so position and
    // rider speed are both checked for NaN.
    EXPECT_FALSE(std::isnan(at.x));
    EXPECT_FLOAT_EQ(at.x, 2.0f);
    EXPECT_FLOAT_EQ(at.y, 1.0f);
    EXPECT_FALSE(std::isnan(platform->RiderMoveSpeed()));
}

TEST_F(PlatformTest, ANegativeTravelFirstArrivesWhereItStandsThenGoesToTheEnd) {
    Move* platform = Platform(MoveType::Move_Horizontal_Auto, -1.6f);
    EXPECT_FALSE(platform->IsMoveUpOrRight());
    Frames(3);
    EXPECT_FLOAT_EQ(platform->GetTransform().Position().x, 0.0f) << "it waits at its start first";
    // Its first arrival is at the start, so the 0.1 s wait comes before the journey. 1.6 /
    // 0.533333 is 3 s, which makes 3.1 s less the three frames already run.
    int frames = FramesUntilX(platform, -1.6f, 600);
    EXPECT_NEAR(frames / 60.0f, 3.1f - 3.0f / 60.0f, 3.0f / 60.0f);
}

TEST_F(PlatformTest, APlatformShownMidLegFinishesAtTheSpeedOfAFullLeg) {
    Move* platform = Platform(MoveType::Move_Horizontal_Auto, 3.2f);
    Frames(180);
    Hide(platform);
    Show(platform);
    // No frame runs between hiding and showing, so this is where the leg was cut, about 1.6 after
    // 3 s. The rest should take about 3 s; spreading it over a full leg's 6 s would halve the
    // speed.
    float from = platform->GetTransform().Position().x;
    int frames = FramesUntilX(platform, 3.2f, 600);
    EXPECT_NEAR(frames / 60.0f, (3.2f - from) / 0.533333f, 2.0f / 60.0f);
}

TEST_F(PlatformTest, AOncePlatformGoesToTheEndAndBackOnALandingThenWaitsAgain) {
    Move* platform = Platform(MoveType::Move_Horizontal_Once_AfterClash, 0.8f);
    EXPECT_EQ(platform->CurrentState(), MoveState::Detect);
    platform->ClashPatternObject(1);
    Frames(2);
    EXPECT_EQ(platform->CurrentState(), MoveState::Detect) << "only the rider's report starts it";
    platform->SetGapPosition(0.3f);
    // The gap is the platform's x less the given x: 0 - 0.3 = -0.3.
    EXPECT_FLOAT_EQ(platform->GapPositionX(), -0.3f);
    platform->ClashPatternObject(Move::RiderLanded);
    Frames(3);
    EXPECT_EQ(platform->CurrentState(), MoveState::Move);
    FramesUntilX(platform, 0.8f, 300);
    // This landing comes at the far end, before the return leg. It must neither restart the
    // journey nor queue a second one.
    platform->ClashPatternObject(Move::RiderLanded);
    Frames(5);
    EXPECT_EQ(platform->CurrentState(), MoveState::Move) << "a landing on the way changes nothing";
    FramesUntilX(platform, 0.0f, 300);
    // Eight frames outlast the 0.1 s wait, which is six, so the platform is back in Detect. The 60
    // frames after that show that it does not set off again.
    Frames(8);
    EXPECT_EQ(platform->CurrentState(), MoveState::Detect);
    Frames(60);
    EXPECT_FLOAT_EQ(platform->GetTransform().Position().x, 0.0f);
}

TEST_F(PlatformTest, APlatformWithAnIdIsNeverStartedByALanding) {
    Move* platform = Make<Move>("Objects/Forest/PlatformMoveVerticalAfterClash");
    // The id has to be set before the reset. With it, the landing that starts other waiting
    // platforms is ignored.
    platform->_platformMoveObjectID = 4;
    platform->ResetPatternObject(1.0f);
    Show(platform);
    platform->ClashPatternObject(Move::RiderLanded);
    Frames(30);
    EXPECT_EQ(platform->CurrentState(), MoveState::Detect);
}

TEST_F(PlatformTest, ADroppingPlatformShakesFallsWaitsBelowAndComesBack) {
    Move* platform = Make<Move>("Objects/Forest/PlatformDrop", {1.0f, 2.0f, 0.0f});
    platform->ResetPatternObject(1.0f);
    Show(platform);
    ASSERT_EQ(platform->CurrentState(), MoveState::Detect);
    platform->ClashPatternObject(Move::RiderLanded);
    Frames(3);
    ASSERT_EQ(platform->CurrentState(), MoveState::Drop);
    bool shook = false;
    for (int i = 0; i < 20; ++i) {
        Frames(1);
        engine::Vector3 at = platform->GetTransform().Position();
        // One frame away from the base is enough to count as shaking, while the check below holds
        // each frame to 0.02 sideways.
        if (!(at == engine::Vector3{1.0f, 2.0f, 0.0f})) shook = true;
        EXPECT_LE(std::fabs(at.x - 1.0f), 0.02f + 1e-5f);
    }
    EXPECT_TRUE(shook);
    Frames(30);
    EXPECT_FALSE(platform->ThisCollider()->Enabled()) << "a rider falls on its own";
    EXPECT_LT(platform->GetTransform().Position().y, 2.0f);
    Frames(60);
    // The fall ends exactly 4 below the base, at y = -2. The direction already reads as up,
    // because the next move is the return.
    EXPECT_FLOAT_EQ(platform->GetTransform().Position().y, 2.0f - 4.0f) << "it stops at its end";
    EXPECT_TRUE(platform->IsMoveUpOrRight());
    // The wait below lasts about five seconds; the two extra frames let the platform return and go
    // back to Detect.
    Frames(5 * 60 + 2);
    EXPECT_EQ(platform->CurrentState(), MoveState::Detect);
    EXPECT_EQ(platform->GetTransform().Position(), (engine::Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(platform->ThisCollider()->Enabled());
}

TEST_F(PlatformTest, ADroppingPlatformShownAgainWhileFallingIsBackAtItsBase) {
    Move* platform = Make<Move>("Objects/Forest/PlatformDrop", {1.0f, 2.0f, 0.0f});
    platform->ResetPatternObject(1.0f);
    Show(platform);
    platform->ClashPatternObject(Move::RiderLanded);
    // One second after the landing the shake is over and the platform is below its base, so the
    // showing interrupts a fall.
    Frames(60);
    ASSERT_LT(platform->GetTransform().Position().y, 2.0f);
    Hide(platform);
    Show(platform);
    EXPECT_EQ(platform->CurrentState(), MoveState::Detect);
    EXPECT_EQ(platform->GetTransform().Position(), (engine::Vector3{1.0f, 2.0f, 0.0f}));
    EXPECT_TRUE(platform->ThisCollider()->Enabled());
}

TEST_F(PlatformTest, ARandomLookPicksByItsChances) {
    StagePatternObjectPlatform* tile = Make<StagePatternObjectPlatform>("Objects/Forest/GroundTop");
    // The chances add up to the bounds 30, 60 and 100, and a draw belongs to the first bound above
    // it. So 29 gives 0, 30 and 59 give 1, and 60 gives 2.
    tile->_changeSpriteNamesProbability = {30, 30, 40};
    EXPECT_EQ(tile->PickedImage(0), 0);
    EXPECT_EQ(tile->PickedImage(29), 0);
    EXPECT_EQ(tile->PickedImage(30), 1);
    EXPECT_EQ(tile->PickedImage(59), 1);
    EXPECT_EQ(tile->PickedImage(60), 2);
    EXPECT_EQ(tile->PickedImage(99), 2);
    // These chances add up to 20, so a draw of 50 lies beyond the last bound and picks nothing.
    tile->_changeSpriteNamesProbability = {10, 10};
    EXPECT_EQ(tile->PickedImage(50), -1) << "chances short of the draw keep the sprite";
    tile->_changeSpriteNamesProbability = {50, 30, 20};
    tile->ResetPatternObject(1.0f);
    // The reset makes its own random draw, so any of the three looks is accepted.
    const std::string frame = tile->ThisSprite()->FrameName();
    EXPECT_TRUE(frame == "Forest_Ground_Top" || frame == "Forest_Ground_Top2" || frame == "Forest_Ground_Top3");
}

TEST_F(PlatformTest, AMaskTileScalesItsBoxFromItsAnchorAndTurnsSeeThrough) {
    using Anchor = StagePatternObjectMaskTile::ColliderAnchorType;
    // The anchored corner stays put while the box grows. Centre (1, 0.5) with size (2, 1) has its
    // lower left corner at (0, 0), so size (4, 2) moves the centre to (2, 1).
    engine::Vector3 center = StagePatternObjectMaskTile::AnchoredCenter(Anchor::Lower_Left, {1.0f, 0.5f, 0.0f},
                                                                        {2.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 0.0f});
    EXPECT_EQ(center, (engine::Vector3{2.0f, 1.0f, 0.0f}));
    // The upper right corner of the same box is (2, 1). Going back half of the new size from there
    // gives (0, 0).
    center = StagePatternObjectMaskTile::AnchoredCenter(Anchor::Upper_Right, {1.0f, 0.5f, 0.0f}, {2.0f, 1.0f, 0.0f},
                                                        {4.0f, 2.0f, 0.0f});
    EXPECT_EQ(center, (engine::Vector3{0.0f, 0.0f, 0.0f}));

    auto* tile = Placed<StagePatternObjectMaskTile>("Forest/MaskTile1");
    // Read after the first showing, when the box has already been scaled, so a second scaling
    // would change it.
    engine::Vector3 size = tile->ThisBoxCollider()->Size();
    Hide(tile);
    Show(tile);
    EXPECT_EQ(tile->ThisBoxCollider()->Size(), size) << "showing again does not grow the box further";

    engine::GameObject* character = engine::GameObject::Create("Character");
    character->SetTag("MAIN_CHARACTER");
    auto* body = character->AddComponent<engine::BoxCollider>();
    body->SetSize({0.3f, 0.5f, 0.1f});
    body->SetTrigger(true);
    // The overlap is noticed as a frame runs, so one frame follows this move and another follows
    // the move away.
    character->GetTransform().SetPosition(tile->GetTransform().Position());
    Frames(1);
    EXPECT_FLOAT_EQ(tile->ThisSprite()->Alpha(), StagePatternObjectMaskTile::SeeThroughAlpha);
    character->GetTransform().SetPosition({100.0f, 100.0f, 0.0f});
    Frames(1);
    EXPECT_FLOAT_EQ(tile->ThisSprite()->Alpha(), 1.0f);
}

TEST_F(PlatformTest, ASpringBouncesUpAndBackAndRestartsOnANewLanding) {
    auto* spring = Placed<StagePatternObjectUsefulSmallSpring>("Spring_Small", 1.0f, {0.0f, 1.0f, 0.0f});
    EXPECT_EQ(spring->InitPosition(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
    engine::Sprite* stem = spring->_stemSpringSprite.Get();
    ASSERT_NE(stem, nullptr);
    spring->StartSpringAction();
    EXPECT_FLOAT_EQ(spring->GetTransform().LocalPosition().y, 1.0f) << "no movement in the set-up frame";
    float top = 1.0f;
    float stretch = 1.0f;
    // Seven frames are enough to reach the top of the bounce. The maxima are kept because the
    // spring may already be on its way down when the loop ends.
    for (int i = 0; i < 7; ++i) {
        Frames(1);
        top = std::max(top, spring->GetTransform().LocalPosition().y);
        stretch = std::max(stretch, stem->GetTransform().LocalScale().y);
    }
    EXPECT_FLOAT_EQ(top, 1.1f);
    EXPECT_FLOAT_EQ(stretch, 1.7f);
    spring->StartSpringAction();
    Frames(2);
    EXPECT_LT(spring->GetTransform().LocalPosition().y, 1.1f) << "a restart rises again from rest";
    Frames(20);
    EXPECT_FLOAT_EQ(spring->GetTransform().LocalPosition().y, 1.0f);
    EXPECT_FLOAT_EQ(stem->GetTransform().LocalScale().y, 1.0f);

    // Moving the spring does not change its rest position: the reset returns it to y = 1, where it
    // was first placed, and not to 3.
    spring->GetTransform().SetLocalPosition({0.0f, 3.0f, 0.0f});
    spring->ResetPatternObject(1.0f);
    EXPECT_FLOAT_EQ(spring->GetTransform().LocalPosition().y, 1.0f) << "a reset puts it back at rest";
}

}  // namespace
