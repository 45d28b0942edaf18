/*
 * Checks which entrances the game manager accepts, which one it remembers as the way back and when
 * it forgets it. The fixture builds a main map with an underground section and brings the game
 * into play; a test then creates entrances, sends the character in with GoIn and steps enough
 * frames for the section change to finish. Codes 9201 and 9211 go in by a sign post, 9101 drops in
 * and 9301 comes out again. A refusal shows as the character back in Wait with the remembered
 * entrance unchanged.
 */
#include <gtest/gtest.h>

#include "GameManagerTestSupport.h"
#include "balance/EntranceInfoData.h"
#include "objects/StagePatternObjectBrokenTrapDropEntranceCave.h"
#include "objects/StagePatternObjectSignsObjectEntrance.h"

namespace {

using gamemanagertest::State;
using Mode = GameStageSet::GameStageSetMode;
using CharacterState = ShamanCommonCharacter::CharacterState;

// A main map with one underground section, 10001, and the entrances that lead there: 100011 and
// 100012 (sign posts, told apart by their come-out motions), 100013 (a cave lid) and 100031, whose
// inner map 10003 the stage does not have.
class GameManagerEntrancesTest : public gamemanagertest::GameManagerFixture {
protected:
    GameManagerEntrancesTest() {
        // The seventh and ninth values of a record are what the character receives on coming out
        // into the main section: 2 and 1 for 100011, but 4 and 2 for 100012. That difference tells
        // the two sign posts apart.
        UndergroundMap({EntranceInfoData::SetEntranceInfoData(100011, false, 20.0f, 0.0f, 0, 10001, 2, 3, 1, 2),
                        EntranceInfoData::SetEntranceInfoData(100012, false, 25.0f, 0.0f, 0, 10001, 4, 5, 2, 1),
                        EntranceInfoData::SetEntranceInfoData(100013, true, 0.0f, 0.0f, 0, 10001, 6, 6, 1, 1),
                        EntranceInfoData::SetEntranceInfoData(100031, false, 30.0f, 0.0f, 1, 10003, 7, 7, 1, 1)});
        // The map has to be set up before Build. Report 501 is sent once the game is ready, and
        // the frame after it lets play begin.
        Build();
        RunUntil(State::GameReady, 200);
        _character->Report(501);
        Frames(1);
    }

    // T must be a component with an _entranceID; the id links the object to one of the records
    // above. x matters only where a test checks the position taken from the entrance.
    template <typename T>
    T* Entrance(const char* name, const char* id, float x = 0.0f) {
        auto* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition({x, 0.0f, 0.0f});
        T* entrance = object->AddComponent<T>();
        entrance->_entranceID = id;
        return entrance;
    }

    // The character reports an entrance as it does on touching one: it takes its entrance state, then
    // tells the manager.
    void GoIn(PatternObject* entrance, int code) { _character->GetInfoEntranceMode(entrance, code); }

    // Taken down by sign post A into the underground.
    StagePatternObjectSignsObjectEntrance* Underground() {
        auto* a = Entrance<StagePatternObjectSignsObjectEntrance>("SignA", "100011");
        GoIn(a, 9201);
        // 120 frames let the whole section change run, so callers start with the character already
        // underground.
        Frames(120);
        EXPECT_EQ(_manager->CurrentGameStageSetMode(), Mode::UNDERGROUND);
        return a;
    }
};

TEST_F(GameManagerEntrancesTest, AnEntranceOutsideTheMainSectionIsRefusedBeforeTheCharacterGoesIn) {
    auto* a = Underground();
    auto* b = Entrance<StagePatternObjectSignsObjectEntrance>("SignB", "100012");
    GoIn(b, 9201);
    EXPECT_EQ(_character->CurrentCharacterState(), CharacterState::Wait) << "it stands, visible, where it is";
    EXPECT_EQ(_manager->RememberedSignsEntrance(), a) << "the way back stays the one it came by";
    Frames(120);
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), Mode::UNDERGROUND);

    // Clearing the calls leaves only those of the way out for the check below.
    _character->calls.clear();
    GoIn(a, 9301);
    Frames(120);
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), Mode::MAIN);
    EXPECT_TRUE(_character->Called("AfterModeChange main 2 1")) << "out at sign post A";
}

TEST_F(GameManagerEntrancesTest, AnEntranceOrASpringWhileNoChangeCanStartIsRefused) {
    auto* a = Entrance<StagePatternObjectSignsObjectEntrance>("SignA", "100011");
    auto* b = Entrance<StagePatternObjectSignsObjectEntrance>("SignB", "100012");
    GoIn(a, 9201);
    // One frame starts the change but does not finish it, so the next entrance arrives in the
    // middle of it.
    Frames(1);
    ASSERT_TRUE(_stage->IsChangeStageState());
    GoIn(b, 9211);
    EXPECT_EQ(_character->CurrentCharacterState(), CharacterState::Wait);
    EXPECT_EQ(_manager->RememberedSignsEntrance(), a) << "the running change keeps its entrance";
    Frames(120);
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), Mode::UNDERGROUND);

    GoIn(a, 9301);
    Frames(120);
    ASSERT_EQ(_manager->CurrentGameStageSetMode(), Mode::MAIN);
    // The earlier changes may have logged something; only the two refusals below are to be judged.
    _errors.clear();
    GoIn(a, 9111);
    EXPECT_EQ(_character->CurrentCharacterState(), CharacterState::Wait) << "no spring jumps out of the main section";
    // Coming out above has already used up sign post A, so this 9301 finds no entrance.
    GoIn(a, 9301);
    EXPECT_EQ(_character->CurrentCharacterState(), CharacterState::Wait) << "nothing remembered to come out at";
    Frames(60);
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), Mode::MAIN);
    EXPECT_TRUE(_errors.empty()) << "refusals of play are not data faults";
}

TEST_F(GameManagerEntrancesTest, ARevivedCharacterForgetsTheEntrancesOfItsLastLife) {
    // Going down first leaves sign post A remembered, so there is something for the revive to
    // forget.
    Underground();
    _manager->UIManagerChangeMapPanelEvent(nullptr, 32);
    Frames(60);
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), Mode::MAIN) << "a revive brings back the main section";
    EXPECT_EQ(_manager->RememberedSignsEntrance(), nullptr);
    EXPECT_EQ(_manager->RememberedCaveEntrance(), nullptr);
}

TEST_F(GameManagerEntrancesTest, ADropSignIsRememberedAlwaysButPlacesTheCharacterOnlyIntoTheUnderground) {
    // At x 5 a placement would change the entrance position from zero, so the zero below shows
    // that none took place.
    auto* drop = Entrance<StagePatternObjectSignsObjectEntrance>("DropSign", "100031", 5.0f);
    GoIn(drop, 9101);
    EXPECT_EQ(_character->CurrentCharacterState(), CharacterState::Wait) << "an inner map has no drop";
    EXPECT_EQ(_manager->RememberedSignsEntrance(), drop);
    EXPECT_EQ(drop->EntrancePosition(), engine::Vector3::Zero()) << "not placed";

    auto* cave = Entrance<StagePatternObjectBrokenTrapDropEntranceCave>("CaveLid", "100013", 8.0f);
    GoIn(cave, 9101);
    // The drop is given 240 frames, twice what the sign posts get.
    Frames(240);
    ASSERT_EQ(_manager->CurrentGameStageSetMode(), Mode::UNDERGROUND);
    EXPECT_EQ(_manager->RememberedCaveEntrance(), cave);
    EXPECT_FLOAT_EQ(cave->EntrancePosition().x, 8.0f);

    // Back in the main section at a come-out of type 1, the sign post comes first and only it is
    // forgotten.
    _character->calls.clear();
    // The event is raised directly while both a sign post and a cave are remembered. The 7 and 1
    // expected next come from record 100031, the drop sign's; the cave's record would give 6.
    _manager->GameStageManagerModeChangeEvent(GameStageManager::ComeBackDoneCode + 1);
    EXPECT_TRUE(_character->Called("AfterModeChange main 7 1"));
    EXPECT_EQ(_manager->RememberedSignsEntrance(), nullptr);
    EXPECT_EQ(_manager->RememberedCaveEntrance(), cave);
}

}  // namespace
