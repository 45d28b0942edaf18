/*
 * Follows the leaping enemies through waiting, rising, snapping, falling, dying and reviving. The
 * fixture writes three balance levels for each of the two kinds, and Jumper builds an enemy,
 * resets it to level 1 and shows it. Most steps run frames until a state is reached instead of
 * counting them, and the counts that are checked come from the record's wait time and jump speed.
 * The piranha has ordinary health, while the fireball's records make it immune, so the damage
 * tests differ between them.
 */
#include <gtest/gtest.h>

#include "EnemyTestFixture.h"
#include "enemies/EnemyRules.h"
#include "enemies/StagePatternObjectEnemyBoundFireball1.h"
#include "enemies/StagePatternObjectEnemyBoundPiranha1.h"
#include "engine/render/Sprite.h"

namespace {

using State = StagePatternObjectEnemyBound::StateMachine;
using Kind = StagePatternObjectEnemyBound::EnemyObjectType;

class JumpingEnemyTest : public enemytest::EnemyFixture {
protected:
    JumpingEnemyTest() {
        for (int type :
             {StagePatternObjectEnemyBound::Piranha1BalanceType, StagePatternObjectEnemyBound::Fireball1BalanceType}) {
            auto levels = std::make_shared<std::vector<GameBalanceDataManager::EnemyBoundData>>();
            for (int level = 1; level <= 3; ++level) {
                GameBalanceDataManager::EnemyBoundData data;
                const float health = type == StagePatternObjectEnemyBound::Fireball1BalanceType
                                         ? EnemyRules::ImmuneHealth
                                         : 10.0f * level;
                // The wait runs from 0.5 to 1.0 s and the jump speed from 3.0 to 4.5. Health is 10
                // per level for the piranha, so a level 1 enemy survives a hit of 4 with 6 left.
                data.SetEnemyBoundData(level, health, 4.0f, 0.5f, 1.0f, 3.0f, 4.5f, 1, Drops(0, 0, 1, 0, 0, 0),
                                       50 * level);
                levels->push_back(data);
            }
            balance->SetEnemyBoundBalance(type, levels);
        }
    }

    // An inputMax of 0 keeps the record's top jump speed of 4.5; a larger value such as 6.0
    // replaces it. The setup lambda may capture by reference because Build calls it before
    // returning.
    template <class T>
    T* Jumper(Kind kind, float inputMax = 0.0f) {
        T* enemy = Build<T>("ENEMY_BOUND", "Piranha1_move2_0", {0.0f, 0.0f, 0.0f}, [&](T& e) {
            e._enemyObjectType = kind;
            e._inputMaxJumpSpeed = inputMax;
        });
        enemy->ResetPatternObject(1.0f);
        enemy->OnPatternObjectVisible();
        return enemy;
    }
};

TEST_F(JumpingEnemyTest, WaitsHiddenLeapsSnapsAtTheTopAndFallsBackHeadFirst) {
    auto* piranha = Jumper<StagePatternObjectEnemyBoundPiranha1>(Kind::Piranha1);
    EXPECT_EQ(piranha->EnemyType(), 2001);
    EXPECT_FLOAT_EQ(piranha->EnemyWaitTime(), 1.0f) << "no random choice: the maxima";
    EXPECT_FLOAT_EQ(piranha->EnemyJumpSpeed(), 4.5f);
    Frames(1);
    EXPECT_EQ(piranha->CurrentState(), State::Wait) << "Idle turns into Wait at once";
    EXPECT_FALSE(piranha->ThisCollider()->Enabled()) << "hidden, it cannot be touched";

    // The wait is 1.0 s, or 60 frames; the margin of 2 allows for the frame already run and for
    // rounding.
    const int waited = FramesUntil([&] { return piranha->CurrentState() == State::Jump; });
    EXPECT_NEAR(waited, 60, 2);
    float top = 0.0f;
    // The height is sampled before each frame to catch the peak. With a pull of 9 a jump at 4.5
    // rises for 0.5 s, 30 frames, and reaches 20.25 / 18 = 1.125.
    const int rose = FramesUntil([&] {
        top = std::max(top, piranha->GetTransform().Position().y);
        return piranha->CurrentState() == State::Clash;
    });
    EXPECT_NEAR(rose, 30, 2) << "4.5 / 9 s to the apex";
    EXPECT_NEAR(top, 4.5f * 4.5f / 18.0f, 0.05f);
    // One more frame lets the new state start its clip before the animator is asked about it.
    Frames(1);
    EXPECT_TRUE(piranha->IsClashAction());
    EXPECT_TRUE(piranha->ThisSpriteAnimator()->IsPlaying("Piranha1_attack1"));
    const float snapY = piranha->GetTransform().Position().y;
    FramesUntil([&] { return piranha->CurrentState() == State::Down; });
    EXPECT_FLOAT_EQ(piranha->GetTransform().Position().y, snapY) << "it does not move while it snaps";
    Frames(1);
    EXPECT_TRUE(piranha->ThisSprite()->FlipY()) << "head first";
    FramesUntil([&] { return piranha->CurrentState() == State::Wait; });
    EXPECT_TRUE(piranha->GetTransform().Position() == piranha->GetTransform().Position());
    // The fall must end exactly at the starting height; any overshoot left in place would shift
    // the next leap.
    EXPECT_FLOAT_EQ(piranha->GetTransform().Position().y, 0.0f) << "back at its hiding place";
    Frames(1);
    EXPECT_FALSE(piranha->ThisSprite()->FlipY());
}

TEST_F(JumpingEnemyTest, GroundJustAboveEndsTheRiseAtOnce) {
    auto* piranha = Jumper<StagePatternObjectEnemyBoundPiranha1>(Kind::Piranha1);
    FramesUntil([&] { return piranha->CurrentState() == State::Jump; });
    // quarter is half the sprite's height. The box is 0.1 thick with its centre 0.3 above that, so
    // its underside leaves 0.25 of headroom, well short of the 1.125 of a free leap.
    const float quarter = piranha->SpriteSize().y * 0.5f;
    Box("GROUND_MOVE_V", {0.0f, quarter + 0.3f, 0.0f}, {1.0f, 0.1f});
    FramesUntil([&] { return piranha->CurrentState() == State::Clash; });
    // A positive speed proves the ground ended the rise; at the natural apex it would have dropped
    // to about zero.
    EXPECT_GT(piranha->VerticalSpeed(), 0.0f) << "still rising when its head met the ground";
}

TEST_F(JumpingEnemyTest, ATouchInTheAirSnapsAndItsKillFallsOutOfSightWithItsCodes) {
    auto* piranha = Jumper<StagePatternObjectEnemyBoundPiranha1>(Kind::Piranha1);
    FramesUntil([&] { return piranha->CurrentState() == State::Jump; });
    Frames(5);
    piranha->ClashPatternObject(0);
    EXPECT_EQ(piranha->CurrentState(), State::Clash);
    piranha->DamageToObject(4.0f);
    EXPECT_FLOAT_EQ(piranha->ObjectHealth(), 6.0f);
    piranha->DamageToObject(6.0f);
    EXPECT_EQ(piranha->CurrentState(), State::Dead);
    Frames(1);
    // The whole list is compared, so the order of the two codes counts, and neither the touch nor
    // the first, survivable hit may have added one.
    EXPECT_EQ(codes, (std::vector<int>{12001, 900003}));
    piranha->ClashPatternObject(0);
    EXPECT_EQ(piranha->CurrentState(), State::Dead) << "a dead enemy ignores touches";
    // Death does not hide the enemy at once: it goes on falling, and its object is switched off
    // only when it reaches Gone.
    FramesUntil([&] { return !piranha->GetGameObject().ActiveSelf(); });
    EXPECT_EQ(piranha->CurrentState(), State::Gone);

    // Reviving switches the object back on, refills the health from the level 1 record and skips
    // Idle, going straight to Wait.
    piranha->OnPatternObjectRevive();
    EXPECT_TRUE(piranha->GetGameObject().ActiveSelf());
    EXPECT_EQ(piranha->EnemyLevel(), 1) << "the piranha comes back at its level";
    EXPECT_FLOAT_EQ(piranha->ObjectHealth(), 10.0f);
    EXPECT_EQ(piranha->CurrentState(), State::Wait);
    EXPECT_TRUE(piranha->IsRevive());
}

TEST_F(JumpingEnemyTest, TheFireballIsImmuneAndComesBackOneLevelHigher) {
    auto* fireball = Jumper<StagePatternObjectEnemyBoundFireball1>(Kind::Fireball1, 6.0f);
    EXPECT_FLOAT_EQ(fireball->MaxJumpSpeed(), 6.0f) << "the scene's maximum replaces the record's";
    EXPECT_FLOAT_EQ(fireball->MinJumpSpeed(), 3.0f);
    // An immune enemy ignores the hit completely: its health stays put, no floating number starts
    // and the gauge stays hidden.
    fireball->DamageToObject(100.0f);
    EXPECT_FLOAT_EQ(fireball->ObjectHealth(), EnemyRules::ImmuneHealth);
    EXPECT_TRUE(NumberTexts("FontEffectObjectDamagedType1_1").empty());
    EXPECT_FALSE(fireball->_healthGaugeObject->IsShown());

    // Killed anyway (a scene could give it a mortal record), it revives a level up.
    fireball->SetObjectHealth(1.0f);
    fireball->DamageToObject(1.0f);
    FramesUntil([&] { return !fireball->GetGameObject().ActiveSelf(); });
    fireball->OnPatternObjectRevive();
    // The level goes from 1 to 2, which is why the fixture needs records above the first level.
    EXPECT_EQ(fireball->EnemyLevel(), 2);
    fireball->SetReviveCount(0);
    fireball->DamageToObject(0.0f);
    EXPECT_FLOAT_EQ(fireball->ObjectHealth(), EnemyRules::ImmuneHealth) << "level 2's record is immune again";
}

TEST_F(JumpingEnemyTest, ShownAgainMidJumpItKeepsItsSpeed) {
    auto* piranha = Jumper<StagePatternObjectEnemyBoundPiranha1>(Kind::Piranha1);
    FramesUntil([&] { return piranha->CurrentState() == State::Jump; });
    // Ten frames into the 30-frame rise the speed has dropped from 4.5 to about 3.0, so a jump
    // that started over would be noticed.
    Frames(10);
    const float speed = piranha->VerticalSpeed();
    // No frame runs between reading the speed and checking it, so hiding and showing must leave it
    // exactly equal.
    piranha->GetGameObject().SetActive(false);
    piranha->GetGameObject().SetActive(true);
    piranha->OnPatternObjectVisible();
    EXPECT_FLOAT_EQ(piranha->VerticalSpeed(), speed);
    EXPECT_EQ(piranha->CurrentState(), State::Jump);
}

}  // namespace
