/*
 * Tests gates that ask for a key, and entrances that work out where the character goes in and
 * comes out. A gate is driven by CheckKeyIndexNumber, whose answer says whether the key is
 * missing, the gate is opening or there is nothing to do; frames then carry it from Idle through
 * Clash to Open. An entrance joins its own x, the character's position and a record looked up by
 * stage and entrance id, so SelectStageLevel is set before the lookups that depend on it.
 */
#include <gtest/gtest.h>

#include <string>

#include "ObjectsFixture.h"
#include "objects/StagePatternObjectBrokenTrapDropEntranceCave.h"
#include "objects/StagePatternObjectGateTrap.h"
#include "objects/StagePatternObjectSignsObjectEntrance.h"
#include "support/LogCapture.h"

namespace {

using objectstest::ObjectsFixture;
using Gate = StagePatternObjectGateTrap;
using GateState = Gate::StateMachine;

class GateAndEntranceTest : public ObjectsFixture {};

TEST_F(GateAndEntranceTest, AMissingKeyIsReportedOnceInFiveSecondsAndAgainAfterAShowing) {
    auto* gate = Placed<Gate>("Gate1_Red");
    EXPECT_EQ(gate->KeyIndexNumber(), 1003);
    EXPECT_EQ(gate->CheckKeyIndexNumber(), Gate::KeyIsMissing);
    EXPECT_EQ(gate->CheckKeyIndexNumber(), Gate::NothingToDo);
    // 240 frames are 4 seconds, still inside the silence; the 61 after them bring the total to
    // 301, just over 5 seconds.
    Frames(60 * 4);
    EXPECT_EQ(gate->CheckKeyIndexNumber(), Gate::NothingToDo);
    Frames(61);
    EXPECT_EQ(gate->CheckKeyIndexNumber(), Gate::KeyIsMissing);
    // The check above has begun a new silence, so the next report can come this early just because
    // of the hide and show.
    Hide(gate);
    Show(gate);
    EXPECT_EQ(gate->CheckKeyIndexNumber(), Gate::KeyIsMissing) << "a showing ends the silence";
    EXPECT_EQ(gate->CurrentState(), GateState::Idle);
}

TEST_F(GateAndEntranceTest, AGateWithItsKeySinksByItsHeightAndOpensOnce) {
    // The user data has to hold key 1002 before the gate is asked, or the answer would be
    // KeyIsMissing.
    Managers::UserData()->SetGamePlayKeyCollections(1002);
    auto* gate = Placed<Gate>("Gate2_Blue", 3.0f, {4.0f, 1.0f, 0.5f});
    // The gate sinks by twice SpriteSize().y, and the final y is checked against this distance.
    float height = 2.0f * gate->SpriteSize().y;
    ASSERT_GT(height, 0.5f);
    EXPECT_EQ(gate->CheckKeyIndexNumber(), Gate::Opening);
    EXPECT_EQ(gate->CheckKeyIndexNumber(), Gate::NothingToDo) << "the key is taken only once";
    Frames(1);
    EXPECT_EQ(HandedOut("EffectObjectSmokeType1"), 1);
    EXPECT_TRUE(gate->ThisCollider()->Enabled()) << "it blocks while it sinks";
    Frames(60);
    EXPECT_EQ(gate->CurrentState(), GateState::Clash);
    EXPECT_NEAR(gate->GetTransform().Position().x, 4.0f, 0.03f + 1e-5f) << "it trembles";
    // The gate is still sinking after 61 frames and has to be open by frame 123, about 2 seconds
    // after the key was taken.
    Frames(62);
    EXPECT_EQ(gate->CurrentState(), GateState::Open);
    engine::Vector3 at = gate->GetTransform().Position();
    // The tremble has to end exactly on the starting x, without a leftover offset of up to 0.03.
    EXPECT_FLOAT_EQ(at.x, 4.0f);
    EXPECT_NEAR(at.y, 1.0f - height, 1e-5f);
    EXPECT_FLOAT_EQ(at.z, 0.5f);
    // The collider is checked one frame after Open is reached, not in the same frame.
    Frames(1);
    EXPECT_FALSE(gate->ThisCollider()->Enabled());
    EXPECT_EQ(gate->CheckKeyIndexNumber(), Gate::NothingToDo);
}

TEST_F(GateAndEntranceTest, AnEntranceRecordsWhereTheCharacterComesBack) {
    Managers::UserData()->SelectStageLevel = 2;
    // The expected values are read from the balance data itself, so the test holds when the
    // numbers in the table change, as long as the flag asserted next stays false.
    GameBalanceDataManager::EntranceInfoData record =
        Managers::GameBalanceData()->GetEntranceInfoDataInStage(2, 100011);
    ASSERT_FALSE(record.IsSameEntrancePositoin.Get());

    auto* sign = Placed<StagePatternObjectSignsObjectEntrance>("SignEntrance_Entrance_Swipe", 2.0f, {7.0f, 0.0f, 0.0f});
    StageEntrance* entrance = sign;
    entrance->SetEntranceCharacterPosition({6.8f, 0.4f, -1.0f}, 100.0f);
    // The x comes from the sign at 7, not from the character at 6.8, while y and z are the
    // character's.
    EXPECT_EQ(entrance->EntrancePosition(), (engine::Vector3{7.0f, 0.4f, -1.0f}));
    // The second argument shifts the record's x, here by 100; z is carried over from the
    // character.
    EXPECT_EQ(entrance->ExitPosition(),
              (engine::Vector3{record.ExitPositionX.Get() + 100.0f, record.ExitPositionY.Get(), -1.0f}));
    EXPECT_EQ(entrance->StageMapType(), record.StageMapType.Get());
    EXPECT_EQ(entrance->StageMapIndex(), record.StageMapIndex.Get());
    EXPECT_EQ(entrance->StageMapEntranceAppearMotionType(), record.StageMapEntranceAppearMotionType.Get());
    EXPECT_EQ(entrance->ComeOutExitCharacterDirection(), record.ComeOutExitCharacterDirection.Get());

    // Here the roles swap: the place of the character becomes the exit, and the record, with a
    // shift of 0, gives the entrance.
    entrance->SetExitCharacterPosition({7.2f, 0.5f, -1.0f}, 0.0f);
    EXPECT_EQ(entrance->ExitPosition(), (engine::Vector3{7.0f, 0.5f, -1.0f})) << "the sign's x";
    EXPECT_EQ(entrance->EntrancePosition(),
              (engine::Vector3{record.ExitPositionX.Get(), record.ExitPositionY.Get(), -1.0f}));
}

TEST_F(GateAndEntranceTest, AnEntranceMarkedSameComesBackWhereItWentIn) {
    Managers::UserData()->SelectStageLevel = 1;
    // The same id has the flag set in stage 1, so the exit must repeat the entrance and not use
    // the record's position.
    ASSERT_TRUE(Managers::GameBalanceData()->GetEntranceInfoDataInStage(1, 100011).IsSameEntrancePositoin.Get());
    auto* lid = Placed<StagePatternObjectBrokenTrapDropEntranceCave>("Trap_EnterCave", 1.0f, {3.0f, -0.2f, 0.0f});
    lid->SetEntranceCharacterPosition({3.1f, 0.3f, -1.0f}, 0.0f);
    EXPECT_EQ(lid->EntrancePosition(), (engine::Vector3{3.0f, 0.3f, -1.0f}));
    EXPECT_EQ(lid->ExitPosition(), lid->EntrancePosition());
}

TEST_F(GateAndEntranceTest, AnUnknownEntranceGivesTheEmptyRecord) {
    auto* sign = Placed<StagePatternObjectSignsObjectEntrance>("SignEntrance_Exit_Moment", 1.0f, {2.0f, 0.0f, 0.0f});
    sign->_entranceID = "not a number";
    // Capturing has to begin before the call, since that is when the id is read and reported.
    support::LogCapture log;
    sign->SetExitCharacterPosition({2.0f, 1.0f, -1.0f}, 40.0f);
    EXPECT_TRUE(log.Contains("SignEntrance_Exit_Moment")) << "a broken id is reported with its object";
    // The empty record has position 0, 0, so the shift of 40 and the character's z of -1 are all
    // that is left.
    EXPECT_EQ(sign->EntrancePosition(), (engine::Vector3{40.0f, 0.0f, -1.0f}));
    EXPECT_EQ(sign->StageMapIndex(), 0);
}

}  // namespace
