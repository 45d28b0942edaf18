/*
 * Checks the display shown during play: score and coins, the health gauge, the mission line, stage
 * achievement, buff icons, and the stars and keys that fly to their slots. Most tests write the
 * game's state into userData, call a Display or Init method, and read the labels and sprites back,
 * since the panel takes much of what it shows from that shared data. Texts, sizes and icon places
 * are compared with no frame run, whereas the gauge, the flights and the achievement effect need
 * counted frames. The fixture readies stage 1 before it builds the panel, and a test that needs
 * other data changes it before the call.
 */
#include <string>
#include <vector>

#include "PanelTestSupport.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/GamePlayUIPanel.h"

namespace {

using panel_test::PanelTest;

class GamePlayUIPanelTest : public PanelTest {
protected:
    GamePlayUIPanelTest() {
        userData->SelectStageLevel = 1;
        userData->ReadyGamePlayData();
        hud = Make<GamePlayUIPanel>("GamePlayUIPanel");
        root = &hud->GetGameObject();
        // Lets the panel go through its start before a test looks at it or changes it.
        RunFrames(1);
    }
    std::string Text(const char* path) { return Find(*root, path)->GetComponent<engine::UiLabel>()->Text(); }
    engine::UiSprite& Sprite(const char* path) { return *Find(*root, path)->GetComponent<engine::UiSprite>(); }
    // The filled share of the bar, from 0 to 1.
    float Fill() { return Sprite("GaugeBar").FillAmount(); }

    GamePlayUIPanel* hud = nullptr;
    engine::GameObject* root = nullptr;
};

TEST_F(GamePlayUIPanelTest, ScoreAndCoinsAreGroupedAboveZeroAndPlainOtherwise) {
    EXPECT_TRUE(Find(*root, "ScoreLabel")->ActiveSelf()) << "shown when the scene starts";
    EXPECT_EQ(Find(*root, "CoinLabel")->GetTransform().LocalPosition().x, -25.0f);
    // Grouping depends on the sign: 1234567 gets its commas, while -1234 is written without one.
    const std::pair<int, const char*> cases[] = {{0, "0"}, {1000, "1,000"}, {1234567, "1,234,567"}, {-1234, "-1234"}};
    for (const auto& [value, text] : cases) {
        hud->DisplayGamePlayScoreInfo(value);
        hud->DisplayGamePlayCoinInfo(value);
        EXPECT_EQ(Text("ScoreLabel"), text);
        EXPECT_EQ(Text("CoinLabel"), text);
    }
}

TEST_F(GamePlayUIPanelTest, TheGaugeFrameGrowsWithTheCharactersMaximum) {
    // The frame is twice the maximum, without its fraction, plus 4. For 50.7 that is 101.4, cut to
    // 101, and 105 in all; halves dropped before the doubling would give 104. A maximum of 0
    // leaves the bare 4.
    const std::pair<float, float> cases[] = {{0.0f, 4.0f}, {50.7f, 105.0f}, {100.0f, 204.0f}};
    for (const auto& [maximum, width] : cases) {
        hud->InitCharacterHealthGaugeBarInfo(100, maximum);
        EXPECT_EQ(Sprite("GaugeFrame").width, width) << maximum;
        EXPECT_EQ(Sprite("GaugeFrame").height, 20.0f);
        // Setting up the gauge empties the bar; it fills when a health value is displayed.
        EXPECT_EQ(Fill(), 0.0f);
    }
    EXPECT_EQ(hud->GamePlayHealthGaugeMaxAmount(), 200.0f);
}

// The bar is measured against the game's bar maximum and the frame against the character's: a full
// gauge fills its frame, whatever the character's maximum.
TEST_F(GamePlayUIPanelTest, AFullGaugeFillsItsFrame) {
    for (float maximum : {100.0f, 150.0f}) {
        hud->InitCharacterHealthGaugeBarInfo(balance->GamePlayHealthGaugeBarMaxAmount, maximum);
        hud->DisplayCharacterHealthGaugeBarInfo(maximum);
        RunFrames(45);
        // The 4 is the frame's fixed part. With a maximum of 150 the frame is 304 wide, so the
        // filled part of the bar has to measure 300, give or take half a unit.
        EXPECT_NEAR(Fill() * Sprite("GaugeBar").width, Sprite("GaugeFrame").width - 4.0f, 0.5f) << maximum;
    }
}

// Every move takes two thirds of a second of scaled time; a new value starts from where the bar is.
TEST_F(GamePlayUIPanelTest, TheGaugeMovesOverTwoThirdsOfASecondAndRestartsFromWhereItIs) {
    hud->InitCharacterHealthGaugeBarInfo(100, 100.0f);
    hud->DisplayCharacterHealthGaugeBarInfo(80.0f);
    RunFrames(20);
    // Half of the 40 frames takes the bar from 0 to about half of 0.8. The tolerance of 0.02 is
    // one frame's step, 0.8 / 40.
    EXPECT_NEAR(Fill(), 0.4f, 0.02f);
    RunFrames(21);
    EXPECT_EQ(Fill(), 0.8f) << "lands exactly";
    hud->DisplayCharacterHealthGaugeBarInfo(20.0f);
    RunFrames(10);
    const float partWay = Fill();
    EXPECT_LT(partWay, 0.8f);
    hud->DisplayCharacterHealthGaugeBarInfo(100.0f);
    RunFrames(1);
    // The bar was falling towards 0.2 when the new value came. A restart from that goal, or from
    // 0, would put it below partWay after one frame.
    EXPECT_GE(Fill(), partWay) << "the second move starts from the fill reached";
    engine::Time::SetTimeScale(0.0f);
    const float frozen = Fill();
    RunFrames(30);
    EXPECT_EQ(Fill(), frozen) << "the display freezes with the game";
    engine::Time::SetTimeScale(1.0f);
    RunFrames(45);
    EXPECT_EQ(Fill(), 1.0f);
}

TEST_F(GamePlayUIPanelTest, TheMissionLineUsesTheLabelsMarkupAndShowsProgress) {
    hud->InitMissionInfoData();
    const std::string text = hud->MissionInfoDataLabelText();
    EXPECT_EQ(text.find('\n'), std::string::npos);
    EXPECT_EQ(text.find("[u]"), std::string::npos);
    // Setting up the mission adds "(0/1)" to the text. Later progress replaces that ending and
    // leaves the text before it alone, so the counts do not pile up.
    EXPECT_EQ(Text("MissionLabel"), text + "(0/1)");
    hud->DisplayMissionInfoData(3, 10);
    EXPECT_EQ(Text("MissionLabel"), text + "(3/10)");

    userData->LanguageCode = "Ko";
    // The line follows the language code when it is set up, so a change of language needs this
    // call again.
    hud->InitMissionInfoData();
    EXPECT_NE(hud->MissionInfoDataLabelText(), text);
    EXPECT_FALSE(hud->MissionInfoDataLabelText().empty());
}

TEST_F(GamePlayUIPanelTest, AStageWithoutAMissionKeepsTheSceneText) {
    userData->SelectStageLevel = 5;  // no record, so no mission
    hud->InitMissionInfoData();
    EXPECT_EQ(Text("MissionLabel"), "");
    EXPECT_TRUE(hud->MissionInfoDataLabelText().empty());
}

TEST_F(GamePlayUIPanelTest, AchievementShowsTwoDecimalsUpToAHundred) {
    struct Case {
        int reached, total;
        const char* text;
    };
    for (const Case& c :
         {Case{2, 3, "66.67%"}, Case{3, 8, "37.50%"}, Case{3, 3, "100%"}, Case{5, 3, "100%"}, Case{0, 0, "0.00%"}}) {
        userData->GameStageAchievementElementCount = c.reached;
        userData->GameStageTotalAchievementElementCount = c.total;
        hud->DisplayStageAchievementInfo();
        EXPECT_EQ(Text("Achievement"), c.text) << c.reached << "/" << c.total;
    }
    hud->StartEffectStageAchievementInfo();
    // The effect doubles the label inside the call; eight frames later it is back at its own size.
    EXPECT_EQ(Find(*root, "Achievement")->GetTransform().LocalScale().x, 2.0f);
    // At its largest the percentage keeps off the key slot and the pause button.
    const engine::UiRect grown = Find(*root, "Achievement")->GetComponent<engine::UiLabel>()->WorldRect();
    // An empty rectangle could pass the check below without proving anything, so the grown label
    // must have a width.
    ASSERT_GT(grown.Width(), 0.0f);
    for (const char* neighbour : {"KeyFrame", "PauseButton"}) {
        const engine::UiRect other = Find(*root, neighbour)->GetComponent<engine::UiSprite>()->WorldRect();
        // Two rectangles are apart when one ends before the other begins on at least one axis.
        const bool apart = grown.max.x < other.min.x || other.max.x < grown.min.x || grown.max.y < other.min.y ||
                           other.max.y < grown.min.y;
        EXPECT_TRUE(apart) << neighbour;
    }
    RunFrames(8);
    EXPECT_EQ(Find(*root, "Achievement")->GetTransform().LocalScale().x, 1.0f);
}

TEST_F(GamePlayUIPanelTest, ActiveBuffIconsFillThePlacesFromTheLeft) {
    userData->IsGamePlayStaminaUP = true;
    hud->DisplayItemIconInfo();
    EXPECT_FALSE(Find(*root, "BuffPower")->ActiveSelf());
    EXPECT_TRUE(Find(*root, "BuffStamina")->ActiveSelf());
    // The places are 35 apart, beginning at -350. Stamina has the first while it is alone and
    // moves to -315 when power, which goes before it, becomes active.
    EXPECT_EQ(Find(*root, "BuffStamina")->GetTransform().LocalPosition().x, -350.0f);
    userData->IsGamePlayPowerUP = true;
    hud->DisplayItemIconInfo();
    EXPECT_EQ(Find(*root, "BuffPower")->GetTransform().LocalPosition().x, -350.0f);
    EXPECT_EQ(Find(*root, "BuffStamina")->GetTransform().LocalPosition().x, -315.0f);
}

TEST_F(GamePlayUIPanelTest, AStarFliesToItsSlotAndTheThirdOfAPlayEndsWithTheFirecracker) {
    // Collections count from 0 and the star objects from 1, so index 1 is Star2. A star from an
    // earlier play shows the Acquired picture, one taken in this play the Fill picture.
    userData->SetAcquiredCollections(1);
    hud->InitStageCollectionsInfo();
    EXPECT_EQ(Sprite("Star1").SpriteName(), "Img_CollectionUIStar_Empty");
    EXPECT_EQ(Sprite("Star2").SpriteName(), "Img_CollectionUIStar_Acquired");

    engine::GameObject* flying = Find(*root, "FlyingStar");
    EXPECT_FALSE(Find(*root, "Boom1")->ActiveSelf()) << "bursts wait switched off";
    userData->SetGamePlayCollections(2);
    hud->DisplayStageCollectionsInfo(2, {0.5f, -0.3f, 7.0f});
    EXPECT_TRUE(flying->ActiveSelf());
    EXPECT_FLOAT_EQ(flying->GetTransform().Position().x, 0.5f);
    // 0.3 seconds are 18 frames, and one more lets the flight end. The slot's picture and the
    // burst are checked after the landing.
    RunFrames(19);
    EXPECT_FALSE(flying->ActiveSelf()) << "the flight takes 0.3 s";
    EXPECT_EQ(Sprite("Star3").SpriteName(), "Img_CollectionUIStar_Fill");
    EXPECT_EQ(Sprite("Star2").SpriteName(), "Img_CollectionUIStar_Acquired");
    EXPECT_TRUE(Find(*root, "Boom1")->ActiveSelf()) << "an ordinary burst";
    EXPECT_FALSE(Find(*root, "Firecracker")->ActiveSelf());

    // With index 2 from before, these two complete the play's set. Index 1 has to be taken again,
    // as its earlier acquisition does not count towards the firecracker.
    userData->SetGamePlayCollections(0);
    userData->SetGamePlayCollections(1);
    hud->DisplayStageCollectionsInfo(0, {0.0f, 0.0f, 0.0f});
    RunFrames(19);
    EXPECT_TRUE(Find(*root, "Firecracker")->ActiveSelf()) << "all three taken in this play";
}

TEST_F(GamePlayUIPanelTest, AKeyFliesInAndTheSlotShowsTheFirstHeldKey) {
    hud->InitStageKeyCollectionsInfo();
    EXPECT_FALSE(Find(*root, "KeySlot")->ActiveSelf());
    userData->SetGamePlayKeyCollections(1003);
    userData->SetGamePlayKeyCollections(1002);
    hud->DisplayStageKeyCollectionsInfo({-0.2f, 0.1f, 0.0f});
    // Two keys are held, but the flight and the slot both show the blue one.
    EXPECT_EQ(Sprite("FlyingKey").SpriteName(), "Img_KeyCollectionBlueKey_Effect");
    RunFrames(19);
    EXPECT_TRUE(Find(*root, "KeySlot")->ActiveSelf());
    EXPECT_EQ(Sprite("KeySlot").SpriteName(), "Img_KeyCollectionUIBlueKey_Fill");
    EXPECT_EQ(Sprite("KeySlot").width, 48.0f) << "sized to its picture";
    EXPECT_FALSE(Find(*root, "FlyingKey")->ActiveSelf());
    // Removing the keys hides the slot at once, with no flight and no frame needed.
    hud->DisplayStageKeyCollectionsRemove();
    EXPECT_FALSE(Find(*root, "KeySlot")->ActiveSelf());
}

TEST_F(GamePlayUIPanelTest, ThePauseButtonRaisesTenAndTheAspectPlacesTheDisplay) {
    std::vector<int> codes;
    Record(hud->GamePlayUIPanelEvent, codes);
    ASSERT_TRUE(Tap(*Find(*root, "PauseButton")));
    EXPECT_EQ(codes, std::vector<int>{GamePlayUIPanel::CodePause});

    // An x of 5 and a z of 3 show what each call keeps: 1.2 and 1.07 change the height alone, to
    // 45 and 15, while 1.0 puts the whole position back to zero.
    root->GetTransform().SetLocalPosition({5.0f, 0.0f, 3.0f});
    hud->RatioCameraReposition(1.2f);
    EXPECT_EQ(root->GetTransform().LocalPosition(), (engine::Vector3{5.0f, 45.0f, 3.0f}));
    hud->RatioCameraReposition(1.07f);
    EXPECT_EQ(root->GetTransform().LocalPosition(), (engine::Vector3{5.0f, 15.0f, 3.0f}));
    hud->RatioCameraReposition(1.0f);
    EXPECT_EQ(root->GetTransform().LocalPosition(), (engine::Vector3{0.0f, 0.0f, 0.0f}));
}

}  // namespace
