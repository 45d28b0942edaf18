/*
 * Checks traps, blocks and signs from the balance values they read at reset to the way they break
 * or go. Damage lowers health and a crash call skips it; both lead through a short crash, with the
 * collider off, to the broken or gone state. The routine moves these states on as frames run, so
 * the number of frames between a hit and a check is part of what is tested. Listen collects the
 * codes an object raises on the way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ObjectsFixture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAnimator.h"
#include "objects/StagePatternObjectBrokenTrap.h"
#include "objects/StagePatternObjectBrokenTrapDropEntranceCave.h"
#include "objects/StagePatternObjectDamagedTrapBonfire.h"
#include "objects/StagePatternObjectDamagedTrapStone.h"
#include "objects/StagePatternObjectExplosionTrap.h"
#include "objects/StagePatternObjectGateTrap.h"
#include "objects/StagePatternObjectSignsObject.h"
#include "objects/StagePatternObjectStaticTrap.h"

namespace {

using objectstest::ObjectsFixture;
using State = StagePatternObjectBreakable::StateMachine;
using Store = GameBalanceDataManager;

class TrapTest : public ObjectsFixture {};

// Needs no stage, since the level depends on the number alone: stages 1 to 5 give 1, stage 6 gives
// 2 and stage 20 gives 4.
TEST(StageObjectLevel, FiveStagesMakeOneLevel) {
    const int expected[] = {1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4};
    for (int stage = 1; stage <= 20; ++stage)
        EXPECT_EQ(StageObjectLevel(static_cast<float>(stage)), expected[stage - 1]);
}

TEST_F(TrapTest, TrapsReadTheirBalanceAtTheirObjectLevel) {
    Store* store = Managers::GameBalanceData();
    // The stages sit on the edges of the levels: 5 is the last of level 1, while 6, 11 and 16 each
    // start a new one.
    for (float stage : {1.0f, 5.0f, 6.0f, 11.0f, 16.0f, 20.0f}) {
        int level = StageObjectLevel(stage);
        auto* block = Placed<StagePatternObjectBrokenTrap>("Trap_TopographyBlock1", stage);
        // The expected values are read from the same store at the level worked out above, so a
        // change to the balance tables does not break this test.
        Store::BrokenTrapData blockRecord = store->GetBrokenTrapData(1021, level);
        EXPECT_EQ(block->ObjectLevel(), level);
        EXPECT_FLOAT_EQ(block->ObjectHealth(), blockRecord.ObjectHealth) << stage;
        EXPECT_FLOAT_EQ(block->ObjectAttackDamage(), blockRecord.ObjectAttackDamage) << stage;
        EXPECT_EQ(block->ObjectScore(), blockRecord.ObjectScore.Get()) << stage;
        // A missing record could give zero on both sides and still compare equal, so the health
        // must also be above zero.
        EXPECT_GT(block->ObjectHealth(), 0.0f);

        auto* bonfire = Placed<StagePatternObjectDamagedTrapBonfire>("Trap_Bonfire1", stage);
        Store::DamagedTrapData fire = store->GetDamagedTrapData(1001, level);
        EXPECT_FLOAT_EQ(bonfire->ObjectAttackDamage(), fire.ObjectAttackDamage) << stage;
        EXPECT_EQ(bonfire->ObjectScore(), fire.ObjectScore.Get()) << stage;
        auto* stone = Placed<StagePatternObjectDamagedTrapStone>("Trap_Stone1", stage);
        Store::DamagedTrapData rock = store->GetDamagedTrapData(1011, level);
        EXPECT_FLOAT_EQ(stone->ObjectAttackDamage(), rock.ObjectAttackDamage) << stage;
        EXPECT_FLOAT_EQ(stone->ObjectHealth(), rock.ObjectHealth) << stage;

        auto* lid = Placed<StagePatternObjectBrokenTrapDropEntranceCave>("Trap_EnterCave", stage);
        // Broken and damaging traps have separate tables, so 1001 here is not the bonfire's record
        // of the same number.
        Store::BrokenTrapData wood = store->GetBrokenTrapData(1001, level);
        EXPECT_EQ(lid->ObjectLevel(), level);
        EXPECT_FLOAT_EQ(lid->ObjectHealth(), wood.ObjectHealth) << stage;
        EXPECT_EQ(lid->ObjectScore(), wood.ObjectScore.Get()) << stage;
    }
}

TEST_F(TrapTest, AnUnbreakableBlockIgnoresDamageButACrashStillBreaksIt) {
    auto* block = Placed<StagePatternObjectBrokenTrap>("Trap_TopographyBlock2");
    EXPECT_FLOAT_EQ(block->ObjectHealth(), StagePatternObjectBreakable::ImmuneHealth);
    EXPECT_FLOAT_EQ(block->ObjectAttackDamage(), 300.0f);
    block->DamageToObject(1.0e6f);
    Frames(3);
    EXPECT_EQ(block->CurrentState(), State::Idle);
    // A crash does not go through health, so it breaks even a block whose immune health ignored a
    // million points of damage.
    block->CrashPatternObject(0);
    Frames(2);
    EXPECT_EQ(block->CurrentState(), State::Broken);
    EXPECT_TRUE(block->IsBroken());
}

TEST_F(TrapTest, ABlockBreaksWhenItsHealthReachesZeroAndThenTakesNoMoreDamage) {
    auto* block = Placed<StagePatternObjectBrokenTrap>("Trap_TopographyBlock1");
    float health = block->ObjectHealth();
    // Leaves exactly 0.5, to show that a block breaks at zero and not merely when it is low.
    block->DamageToObject(health - 0.5f);
    Frames(2);
    EXPECT_EQ(block->CurrentState(), State::Idle) << "0.5 left does not break it";
    EXPECT_FLOAT_EQ(block->ObjectHealth(), 0.5f);
    block->DamageToObject(0.5f);
    EXPECT_FLOAT_EQ(block->ObjectHealth(), 0.0f);
    // The first frame enters Broken with the collider still off; the second marks the block as
    // broken, turns the collider on again and changes the sprite.
    Frames(1);
    EXPECT_EQ(block->CurrentState(), State::Broken) << "Crash hands over at once";
    EXPECT_FALSE(block->ThisCollider()->Enabled()) << "no hit reaches it while it crashes";
    Frames(1);
    EXPECT_TRUE(block->IsBroken());
    EXPECT_TRUE(block->ThisCollider()->Enabled()) << "probes still find a broken block";
    EXPECT_EQ(block->ThisSprite()->FrameName(), "Trap_TopographyBlock1_B");
    block->DamageToObject(10.0f);
    // Health stays at 0 and does not fall to -10, since a broken block takes no damage.
    EXPECT_FLOAT_EQ(block->ObjectHealth(), 0.0f);
    Frames(30);
    EXPECT_EQ(block->CurrentState(), State::Broken);
}

TEST_F(TrapTest, ACaveLidSmashedOnceRaises161OnceAndOpens) {
    auto* lid = Placed<StagePatternObjectBrokenTrapDropEntranceCave>("Trap_EnterCave");
    Listen(lid);
    EXPECT_EQ(lid->ThisSprite()->FrameName(), "Trap_EnterCave_N");
    EXPECT_EQ(lid->GetBrokenTrapType(), StagePatternObjectBrokenTrap::BrokenTrapType::DropEntranceCave);
    lid->DamageToObject(1000.0f);
    Frames(2);
    EXPECT_EQ(raised, std::vector<int>{StagePatternObjectBrokenTrapDropEntranceCave::SmashedState});
    EXPECT_TRUE(lid->IsBroken());
    EXPECT_EQ(lid->ThisSprite()->FrameName(), "Trap_EnterCave_B");
    // Ten more frames in the broken state must not raise the code again.
    Frames(10);
    EXPECT_EQ(raised.size(), 1u);
}

TEST_F(TrapTest, ALidShownAgainWhileCrashingSkipsItsCodeButStillBreaks) {
    auto* lid = Placed<StagePatternObjectBrokenTrapDropEntranceCave>("Trap_EnterCave");
    Listen(lid);
    lid->DamageToObject(1000.0f);
    // No frame runs after the damage, so the lid is hidden before its routine could raise the
    // code. Shown again, it needs one frame instead of two to be broken, and raises nothing.
    Hide(lid);
    Show(lid);
    EXPECT_TRUE(raised.empty());
    Frames(1);
    EXPECT_TRUE(lid->IsBroken());
    EXPECT_EQ(lid->ThisSprite()->FrameName(), "Trap_EnterCave_B");
    EXPECT_TRUE(raised.empty());
}

TEST_F(TrapTest, ABonfirePlaysItsIdleClipWithoutRestartingIt) {
    auto* bonfire = Placed<StagePatternObjectDamagedTrapBonfire>("Trap_Bonfire1");
    engine::SpriteAnimator* animator = bonfire->ThisSpriteAnimator();
    EXPECT_TRUE(animator->IsPlaying("Bonfire1_idle"));
    // The clip has to be past its first frame before the second reset, or a restart at frame 0
    // would look the same as no restart.
    Frames(7);
    int frame = animator->CurrentFrame();
    ASSERT_GT(frame, 0);
    bonfire->ResetPatternObject(3.0f);
    EXPECT_EQ(animator->CurrentFrame(), frame);
    EXPECT_EQ(bonfire->GetDamagedTrapType(), StagePatternObjectDamagedTrap::DamagedTrapType::Bonfire1);
}

TEST_F(TrapTest, ACrashedLandMineRaises161AndGoes) {
    auto* mine = Placed<StagePatternObjectExplosionTrap>("Trap_LandMine");
    Listen(mine);
    EXPECT_TRUE(mine->ThisSpriteAnimator()->IsPlaying("LandMine_idle"));
    mine->CrashPatternObject(0);
    // The first frame raises the code and turns the collider off while the mine is still there;
    // the second one switches it off.
    Frames(1);
    EXPECT_EQ(raised, std::vector<int>{StagePatternObjectExplosionTrap::CrashedState});
    EXPECT_FALSE(mine->ThisCollider()->Enabled());
    Frames(1);
    EXPECT_FALSE(mine->GetGameObject().ActiveSelf());
}

TEST_F(TrapTest, BlocksDamagingTrapsAndSignsReviveWithTheirSetOthersDoNot) {
    EXPECT_TRUE(Placed<StagePatternObjectBrokenTrap>("Trap_TopographyBlock1")->RevivesWithItsSet());
    EXPECT_TRUE(Placed<StagePatternObjectDamagedTrapStone>("Trap_Stone1")->RevivesWithItsSet());
    EXPECT_TRUE(Placed<StagePatternObjectSignsObject>("Sign_Plain")->RevivesWithItsSet());
    EXPECT_FALSE(Placed<StagePatternObjectExplosionTrap>("Trap_LandMine")->RevivesWithItsSet());
    EXPECT_FALSE(Placed<StagePatternObjectGateTrap>("Gate1_Red")->RevivesWithItsSet());
    EXPECT_FALSE(Placed<StagePatternObjectStaticTrap>("Trap_Static1")->RevivesWithItsSet());
}

TEST_F(TrapTest, ASignPostNeverBreaks) {
    auto* sign = Placed<StagePatternObjectSignsObject>("Sign_Brokenable");
    // The sign relies on the same immune health as the unbreakable block, so even 1.0e9 damage
    // leaves it idle with its collider on. Unlike that block, it does no damage itself.
    EXPECT_FLOAT_EQ(sign->ObjectHealth(), StagePatternObjectBreakable::ImmuneHealth);
    EXPECT_FLOAT_EQ(sign->ObjectAttackDamage(), 0.0f);
    sign->DamageToObject(1.0e9f);
    Frames(5);
    EXPECT_EQ(sign->CurrentState(), State::Idle);
    EXPECT_TRUE(sign->ThisCollider()->Enabled());
}

}  // namespace
