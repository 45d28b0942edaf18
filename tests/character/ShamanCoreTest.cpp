/*
 * Checks the character's own rules by calling its methods directly: its stats, its template, its
 * state changes and its response to direction input. No test here calls Run; time passes only
 * through the seconds handed to FrameUpdate and the move actions, which makes each result a short
 * sum. The usual pattern is to build the character, force a state, set a speed if it matters, make
 * one call and read the state, speed and facing. Tests that depend on stats create the services
 * first, because the character takes its numbers from them when it is made.
 */
#include <gtest/gtest.h>

#include "CharacterTestSupport.h"
#include "StandIns.h"
#include "character/ShamanCharacterCodes.h"

namespace charactertest {
namespace {

using Direction = ShamanCommonCharacter::CharacterDirectionType;

// Adds no set-up of its own, so each test decides whether services, a camera or flags exist before
// the character does.
class ShamanCoreTest : public CharacterStage {};

TEST_F(ShamanCoreTest, InitializeTakesTheStatsOfTheSelectedCharacterAndWeaponsWithTheBuffs) {
    MakeServices();
    // The flags must be set between MakeServices, which provides UserData, and MakeCharacter,
    // which reads them. Set any later, they would miss the initialisation.
    UserData->IsGamePlayStaminaUP = true;
    UserData->IsGamePlayPowerUP = true;
    UserData->IsGamePlayDefenseUP = true;
    MakeCharacter({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(static_cast<int>(Character->CharacterIndexNumber), 1001);
    EXPECT_FLOAT_EQ(Character->JumpSpeed, 3.25f);
    EXPECT_FLOAT_EQ(Character->HighJumpSpeed, 4.25f);
    EXPECT_FLOAT_EQ(Character->MaxCharacterMoveSpeed(), 1.2f);
    EXPECT_FLOAT_EQ(Character->WeightMoveSpeedValue(), 3.0f);
    EXPECT_EQ(static_cast<int>(Character->MaxBulletWeaponAmount), 30);
    // The Ori field keeps the health without the buff, so the buffed maximum can be checked as a
    // product of the two.
    const float health = Character->HealthGaugeMaxAmountOri;
    EXPECT_GT(health, 0.0f);
    EXPECT_FLOAT_EQ(Character->HealthGaugeMaxAmount, health * Balance->BuffItemStaminaUPValue);
    // 3001 and 4001 are the selected weapons, both at level 1. The power buff multiplies their
    // damage, while the blow's range and the bullet's delay are taken over unchanged.
    GameBalanceDataManager::BlowWeaponLevelData blow = Balance->GetBlowWeaponLevelData(3001, 1);
    GameBalanceDataManager::BulletWeaponLevelData bullet = Balance->GetBulletWeaponLevelData(4001, 1);
    EXPECT_FLOAT_EQ(Character->BlowAttackRange, blow.AttackRange);
    EXPECT_FLOAT_EQ(Character->BlowAttackDamage, blow.AttackDamage * Balance->BuffItemPowerUPValue);
    EXPECT_FLOAT_EQ(Character->FireBulletDamage, bullet.AttackDamage * Balance->BuffItemPowerUPValue);
    EXPECT_FLOAT_EQ(Character->FireBulletDelayTime, bullet.AttackDelay);
    // The defence buff does not alter a stat here. It is kept as a flag and a factor, which are
    // applied when damage is reported.
    EXPECT_TRUE(Character->IsDefenseUP);
    EXPECT_FLOAT_EQ(Character->DefenseUPValue, Balance->BuffItemDefenseUPValue);
    EXPECT_EQ(Character->Gravity(), 9.0f);
    // No state has been entered yet, so a new character is idle and not waiting.
    EXPECT_EQ(CharacterState(), State::Idle);
    EXPECT_GT(HalfWidth(), 0.0f) << "measured from the sprite at creation";
}

TEST_F(ShamanCoreTest, AMissingCharacterTemplateFallsBackToTheFirstCharacterWithOneError) {
    engine::Template found = ShamanCommonCharacter::FindCharacterTemplate(1002);
    ASSERT_TRUE(found);
    EXPECT_EQ(found.Name(), "ShamanCharacter/ShamanCharacter1002");
    EXPECT_TRUE(Log.Errors().empty());

    // No template exists for 1009. The error list was checked as empty just above, so the one
    // error belongs to this call, and it names the missing template instead of the one used in its
    // place.
    engine::Template fallback = ShamanCommonCharacter::FindCharacterTemplate(1009);
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback.Name(), "ShamanCharacter/ShamanCharacter1001");
    ASSERT_EQ(Log.Errors().size(), 1u);
    EXPECT_TRUE(Log.Contains("ShamanCharacter1009"));
}

TEST_F(ShamanCoreTest, BothTemplatesBuildTheCharacterWithTaggedColliderAndHiddenShell) {
    MakeCamera();
    // Both templates go through the same checks, so a part left out of one of them is caught here.
    for (int number : {1001, 1002}) {
        engine::GameObject* made = ShamanCommonCharacter::FindCharacterTemplate(number).Instantiate({0, 0, 0});
        ASSERT_NE(made, nullptr);
        auto* character = made->GetComponent<ShamanCommonCharacter>();
        ASSERT_NE(character, nullptr);
        EXPECT_TRUE(made->CompareTag("MAIN_CHARACTER"));
        auto* collider = made->GetComponent<engine::BoxCollider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->IsTrigger());
        // Every probe starts inside the character's own collider.
        EXPECT_GT(collider->WorldBounds().extents.x, 0.5f * character->SpriteSize().x);
        EXPECT_GT(collider->WorldBounds().extents.y, 0.5f * character->SpriteSize().y);
        ASSERT_TRUE(character->_shamanCharacterBubbleMode);
        EXPECT_FALSE(character->_shamanCharacterBubbleMode->IsActiveSpriteObject()) << "the shell starts hidden";
        EXPECT_EQ(made->GetComponent<engine::Sprite>()->AtlasName(), "Shaman" + std::to_string(number));
    }
    EXPECT_TRUE(Log.Errors().empty());
}

TEST_F(ShamanCoreTest, TheFrameUpdateMovesByTheSpeedAndStopsAtTheLimits) {
    MakeCharacter({0.0f, 0.0f, 0.0f});
    // The right limit is given first and the left one second.
    Character->CharacterMoveLimitedPositionX(2.0f, -2.0f);
    Character->SetCharacterStateRun();
    Character->SetCharacterMoveSpeed(1.0f);
    Character->FrameUpdate(0.5f);
    EXPECT_FLOAT_EQ(Position().x, 0.5f);
    EXPECT_FLOAT_EQ(Speeds.back(), 1.0f);
    // Two seconds at speed 1 would carry the character from 0.5 to 2.5, past the limit of 2. It is
    // put back by half its width, so that its edge and not its centre meets the limit, and its
    // speed is cleared.
    Character->FrameUpdate(2.0f);
    EXPECT_FLOAT_EQ(Position().x, 2.0f - HalfWidth()) << "the limit keeps the sprite inside";
    EXPECT_EQ(Character->CharacterMoveSpeed(), 0.0f);
    EXPECT_EQ(Speeds.back(), 0.0f) << "the frame's speed event carries the stop";

    // The count is taken before the state without a horizontal step, so one extra speed event
    // would show even though the position stays the same.
    const std::size_t reported = Speeds.size();
    Character->SetCharacterStateRevive();  // no horizontal step
    Character->SetCharacterMoveSpeed(1.0f);
    Character->FrameUpdate(1.0f);
    EXPECT_FLOAT_EQ(Position().x, 2.0f - HalfWidth());
    EXPECT_EQ(Speeds.size(), reported) << "nothing is raised without the step";
}

TEST_F(ShamanCoreTest, DirectionInputFollowsTheStateTable) {
    // The expected values use an acceleration of 3 and the character's maximum speed, both of
    // which come from the services.
    MakeServices();
    MakeCharacter({0.0f, 0.0f, 0.0f});
    const float max = Character->MaxCharacterMoveSpeed();
    const float dt = 0.1f;
    struct Case {
        const char* what;
        std::function<void()> enter;
        // Speeds are signed, positive to the right. A turn keeps the sign of the old speed: after
        // 1.0 to the right, a left input gives 0.3, so the character faces left while still
        // sliding right.
        float speed;
        bool right;
        float expected;
        Direction facing;
    } cases[] = {
        {"wait starts a run", [&] { Character->SetCharacterStateWait(); }, 0.0f, true, 0.0f, Direction::Right},
        {"run accelerates", [&] { Character->SetCharacterStateRun(); }, 0.5f, true, 0.5f + 3.0f * dt, Direction::Right},
        {"run is capped", [&] { Character->SetCharacterStateRun(); }, max, true, max, Direction::Right},
        {"a turn keeps 30 %", [&] { Character->SetCharacterStateRun(); }, 1.0f, false, 0.3f, Direction::Left},
        {"air from rest gives 0.1", [&] { Character->DownAction(); }, 0.0f, false, -0.1f, Direction::Left},
        {"air accelerates", [&] { Character->DownAction(); }, -0.5f, false, -0.5f - 3.0f * dt, Direction::Left},
        {"an air turn keeps 35 %", [&] { Character->DownAction(); }, -1.0f, true, -0.35f, Direction::Right},
        {"a high-jump turn keeps 35 %", [&] {
             // The high jump is refused from some states, so the row goes through the wait state
             // first and does not rely on what the previous row left behind.
             Character->SetCharacterStateWait();
             Character->HighJumpAction();
         }, 1.0f, false, 0.35f, Direction::Left},
        {"the high jump accelerates like a run", [&] {
             Character->SetCharacterStateWait();
             Character->HighJumpAction();
         }, -0.5f, false, -0.5f - 3.0f * dt, Direction::Left},
        {"the high fall only turns", [&] {
             Character->SetCharacterStateWait();
             Character->HighJumpAction();
             Character->HighDownAction();
         }, 0.8f, false, 0.8f, Direction::Left},
        {"the bubble drifts at half", [&] {
             // The drift uses half the acceleration: 1.5 * 0.1 = 0.15. The next row turns right
             // yet still drifts by -0.15, because that step uses the facing from before the turn.
             Character->SetCharacterStateWait();
             Character->BubbleAction();
         }, 0.0f, false, -1.5f * dt, Direction::Left},
        {"a bubble turn drifts the old way", [&] {
             Character->SetCharacterStateWait();
             Character->BubbleAction();
         }, 0.0f, true, -1.5f * dt, Direction::Right},
        {"scripted states take no input", [&] { Character->SetCharacterStateRevive(); }, 0.4f, false, 0.4f,
         Direction::Right},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.enter();
        // The speed is set after the state, so that nothing done on entering the state can change
        // the row's starting speed.
        Character->SetCharacterMoveSpeed(c.speed);
        if (c.right) {
            Character->RightMoveAction(dt);
        } else {
            Character->LeftMoveAction(dt);
        }
        EXPECT_NEAR(Character->CharacterMoveSpeed(), c.expected, 1e-5f);
        EXPECT_EQ(Character->CharacterDirection(), c.facing);
        EXPECT_EQ(CharacterSprite().FlipX(), c.facing == Direction::Left);
    }
    // The table's first row checks only that the speed stays 0. This shows that the same input
    // also changes the state to a run.
    Character->SetCharacterStateWait();
    Character->RightMoveAction(dt);
    EXPECT_EQ(CharacterState(), State::Run);
}

TEST_F(ShamanCoreTest, NoDirectionDecaysTheRunToAStopAndHalvesTheBubbleDrift) {
    MakeServices();
    MakeCharacter({0.0f, 0.0f, 0.0f});
    Character->SetCharacterStateRun();
    Character->SetCharacterMoveSpeed(1.0f);
    // A tenth of a second takes 0.4 off the speed. The next call covers twice the time and ends at
    // exactly 0 instead of running on into the opposite direction, and reaching 0 is what ends the
    // run.
    Character->NoMoveAction(0.1f);
    EXPECT_FLOAT_EQ(Character->CharacterMoveSpeed(), 0.6f);
    EXPECT_EQ(CharacterState(), State::Run);
    Character->NoMoveAction(0.2f);
    EXPECT_EQ(Character->CharacterMoveSpeed(), 0.0f);
    EXPECT_EQ(CharacterState(), State::Wait);

    Character->BubbleAction();
    Character->SetCharacterMoveSpeed(-1.0f);
    Character->NoMoveAction(0.1f);
    // The expected drift is half of the maximum speed, not half of the current one. With a maximum
    // of 1.2 this is -0.6, still to the left.
    EXPECT_FLOAT_EQ(Character->CharacterMoveSpeed(), -0.5f * Character->MaxCharacterMoveSpeed());
}

TEST_F(ShamanCoreTest, TheStageStartPlacesTheCharacterByItsEntryMotion) {
    MakeCharacter({5.0f, 5.0f, 0.0015f});
    Character->SetCharacterStateReady(2, 1, {1.0f, 2.0f, 9.0f});
    EXPECT_EQ(Position(), engine::Vector3(5.0f, 5.0f, 0.0015f)) << "entry 2 leaves the character where it is";
    // The save position takes x and y from the argument even when the character stays put. Its z
    // remains the character's 0.0015, not the 9 that was passed.
    EXPECT_EQ(Character->CharacterSavePosition(), engine::Vector3(1.0f, 2.0f, 0.0015f));
    EXPECT_EQ(CharacterState(), State::Ready);
    EXPECT_EQ(States, std::vector<int>{ShamanCharacterCodes::Placed});

    Character->SetCharacterStateReady(1, 2, {1.0f, 2.0f, 0.0f});
    // Entry 1 starts just out of sight on the left. On a screen 4 wide, with a half width of 0.2
    // and a centred sprite, x would be -2.2. The sprite's centre is subtracted because the
    // position and the middle of the picture may differ. Only y comes from the argument.
    const float offLeft = -0.5f * Character->ScreenSize().x - HalfWidth() - Character->SpriteCenter().x;
    EXPECT_EQ(Position(), engine::Vector3(offLeft, 2.0f, 0.0015f));
    EXPECT_EQ(Character->CharacterDirection(), Direction::Left);
    EXPECT_TRUE(CharacterSprite().FlipX());

    Character->SetCharacterStateReady(0, 7, {3.0f, 4.0f, 0.0f});
    EXPECT_EQ(Position(), engine::Vector3(3.0f, 4.0f, 0.0015f));
    EXPECT_EQ(Character->CharacterDirection(), Direction::Right) << "anything but 2 faces right";
}

TEST_F(ShamanCoreTest, ASectionChangeChoosesTheAppearStateByMotionAndMap) {
    MakeCharacter({0.0f, 0.0f, 0.0015f});
    struct Case {
        bool isMain;
        // The map decides between two states for the walking motions 1 and 2. The other motions
        // are tried with one map each.
        int motion;
        State expected;
    } cases[] = {
        {true, 0, State::PlaceAppear},           {true, 1, State::WalkRightAppearToMain},
        {false, 1, State::WalkRightAppearToMode}, {true, 2, State::WalkLeftAppearToMain},
        {false, 2, State::WalkLeftAppearToMode},  {false, 3, State::ComeOutEntranceFadeIn},
        {true, 4, State::Revive},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.motion);
        // Starting from revive means that an appear state found below was set by this call and not
        // left by the previous case.
        Character->SetCharacterStateRevive();
        Character->AfterModeChangeCharacterSetting(c.isMain, c.motion, 2, {4.0f, 5.0f, 6.0f});
        EXPECT_EQ(CharacterState(), c.expected);
        EXPECT_EQ(Character->CharacterDirection(), Direction::Left);
    }
}

TEST_F(ShamanCoreTest, EntranceCodesSetTheirStatesOnlyWhileAContactHandlerListens) {
    MakeCharacter({0.0f, 0.0f, 0.0015f});
    auto* sign = engine::GameObject::Create("Sign")->AddComponent<TouchedObject>();
    struct Case {
        int code;
        State expected;
    } cases[] = {
        {9101, State::MomentEnter},         {9601, State::MomentEnter},      {9602, State::MomentEnter},
        {9111, State::UndergroundJumpExit}, {9201, State::GoInEntranceFadeOut}, {9211, State::GoInEntranceFadeOut},
        {9301, State::GoInEntranceFadeOut}, {9311, State::GoInEntranceFadeOut}, {9401, State::ComeOutWalkRight},
        {9501, State::ComeOutWalkRight},    {9411, State::ComeOutWalkLeft},  {9511, State::ComeOutWalkLeft},
        {9999, State::Wait},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Going back to the wait state keeps neighbouring codes with the same target state from
        // passing on the earlier result.
        Character->SetCharacterStateWait();
        Objects.clear();
        Character->GetInfoEntranceMode(sign, c.code);
        EXPECT_EQ(CharacterState(), c.expected);
        ASSERT_EQ(Objects.size(), 1u);
        EXPECT_EQ(Objects[0].object, sign);
        EXPECT_EQ(Objects[0].code, static_cast<float>(c.code));
    }
    // Clearing the event removes the recorder as well, so the state is the one thing left to
    // check. 9101 changed it above; now it must not.
    Character->ShamanCharacterGetObjectEvent.Clear();
    Character->SetCharacterStateWait();
    Character->GetInfoEntranceMode(sign, 9101);
    EXPECT_EQ(CharacterState(), State::Wait);
}

TEST_F(ShamanCoreTest, StateActionsOnlyActInTheirStates) {
    MakeCharacter({0.0f, 0.0f, 0.0015f});
    // The calls that follow are all refused in revive, so a single check after the last of them
    // covers the group.
    Character->SetCharacterStateRevive();
    Character->JumpAction();
    Character->HighJumpAction();
    Character->UndergroundJumpExitDoneAction();
    Character->SpringHighJumpAction();
    Character->BubbleAction();
    EXPECT_EQ(CharacterState(), State::Revive);
    Character->DownAction();
    EXPECT_EQ(CharacterState(), State::Down) << "down acts in any state";
    // The steps from here form a chain in which each call relies on the state before it: the
    // spring jump is taken from the fall, and the bubble, refused in revive, is accepted from a
    // run.
    Character->SpringHighJumpAction();
    EXPECT_EQ(CharacterState(), State::HighJump);
    Character->SetCharacterStateUndergroundJumpExit();
    Character->UndergroundJumpExitDoneAction();
    EXPECT_EQ(CharacterState(), State::HighDown);
    EXPECT_FALSE(Character->CheckCharacterStateWaitOrRun());
    Character->SetCharacterStateRun();
    EXPECT_TRUE(Character->CheckCharacterStateWaitOrRun());
    Character->BubbleAction();
    EXPECT_TRUE(Character->CheckCharacterStateBubble());
    // No direction input was given in this test, so the character still faces right, which is
    // returned as 1.
    EXPECT_EQ(Character->CurrentCharacterDirection(), 1);
}

}  // namespace
}  // namespace charactertest
