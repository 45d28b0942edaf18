/*
 * Follows the bubble state from the flower or call that starts it to the burst or DownAction that
 * ends it. Inside the bubble the character rises with fading speed, then sinks steadily until a
 * jump starts a new rise. The shell has a collider of its own that is off at first; once on, it
 * collects pick-ups and bursts on an enemy, while bubble walls only stop or push the bubble.
 */
#include <gtest/gtest.h>

#include "CharacterTestSupport.h"
#include "StandIns.h"
#include "character/ShamanCharacterBubbleMode.h"
#include "character/ShamanCharacterCodes.h"

namespace charactertest {
namespace {

using Codes = ShamanCharacterCodes;

// A bubble flower that vanishes (collider off) when the character takes its bubble.
class VanishingFlower : public FlowerStandIn {
public:
    // The base records the clash first. The object then goes inactive within the call, so the
    // character must get its bubble without needing the flower any longer.
    void ClashPatternObject(int clashType) override {
        FlowerStandIn::ClashPatternObject(clashType);
        idle = false;
        GetGameObject().SetActive(false);
    }
};

class ShamanBubbleTest : public CharacterStage {
protected:
    // In the open air: a bubble over the ground would burst on it once its shell arms.
    void SetUp() override {
        // No frame is run here, so a test that needs ground can still add it before the character
        // takes its first step.
        MakeCharacter({0.0f, 0.0f, 0.0015f});
        Character->SetCharacterStateWait();
    }
    ShamanCharacterBubbleMode& Shell() const { return *Character->_shamanCharacterBubbleMode; }
    bool ShellColliderOn() const { return Shell().GetGameObject().GetComponent<engine::BoxCollider>()->Enabled(); }
    void EnterBubble() {
        Character->BubbleAction();
        // The state's routine takes over in this frame, so the rise has already begun when the
        // helper returns.
        Run(1);
        ASSERT_EQ(CharacterState(), State::Bubble);
    }
};

TEST_F(ShamanBubbleTest, AnIdleFlowerWrapsTheCharacterAndTheShellArmsAfterHalfASecond) {
    // StandY adds a fixed offset to the top it is given, so ground at -StandY(0) gives a standing
    // height of exactly 0, where the fixture put the character.
    Ground(-20.0f, 20.0f, -StandY(0.0f));
    Enter(State::Wait);
    Run(1);
    VanishingFlower* flower = nullptr;
    Box("BUBBLE_ITEM", {0.0f, 0.0f}, {0.1f, 0.1f},
        [&](engine::GameObject& object) { flower = object.AddComponent<VanishingFlower>(); });
    Run(1);
    EXPECT_EQ(flower->clashes, std::vector<int>{0});
    EXPECT_EQ(CharacterState(), State::Bubble);
    EXPECT_EQ(States, std::vector<int>{Codes::BubbleModeOn});
    EXPECT_TRUE(Shell().IsActiveSpriteObject());
    EXPECT_FALSE(ShellColliderOn());
    // 30 frames of 1/60 s are the half second, counted from the end of the frame in which the
    // flower was taken.
    EXPECT_EQ(RunUntil([&] { return ShellColliderOn(); }), 30);
}

TEST_F(ShamanBubbleTest, AFlowerThatIsNotIdleGivesNoBubble) {
    Ground(-20.0f, 20.0f, -StandY(0.0f));
    Enter(State::Wait);
    Run(1);
    Box("BUBBLE_ITEM", {0.0f, 0.0f}, {0.1f, 0.1f},
        [&](engine::GameObject& object) { object.AddComponent<FlowerStandIn>()->idle = false; });
    Run(3);
    EXPECT_EQ(CharacterState(), State::Wait);
}

TEST_F(ShamanBubbleTest, TheBubbleRisesWithAQuarterOfTheJumpThenSinksAtHalfAUnitPerSecond) {
    const float start = Position().y;
    EnterBubble();
    // The rise starts at v and loses 0.25 * 9 = 2.25 units per second each second, so it lasts v /
    // 2.25 and climbs v * v / 4.5. A JumpSpeed of 4 would give v = 1, about 0.44 s and 0.22 units.
    const float v = 0.25f * Character->JumpSpeed;
    const int rising = RunUntil([&] { return !Character->IsBubbleUp(); });
    EXPECT_NEAR(rising * Frame, v / (0.25f * 9.0f), 2.0f * Frame);
    EXPECT_NEAR(Position().y - start, v * v / (2.0f * 0.25f * 9.0f), 0.02f);
    const float top = Position().y;
    Run(60);
    EXPECT_NEAR(Position().y, top - 0.5f, 1e-3f) << "no ground probe while in the bubble";

    Character->JumpAction();
    Run(1);
    EXPECT_TRUE(Character->IsBubbleUp()) << "jump starts a new rise";
    EXPECT_GT(Character->VerticalSpeed(), 0.0f);
}

TEST_F(ShamanBubbleTest, TheShellGathersPickUpsAndBurstsOnAnythingElse) {
    EnterBubble();
    // One frame more than the 30 the shell needs to arm.
    Run(31);
    ASSERT_TRUE(ShellColliderOn());
    TouchedObject* coin = nullptr;
    // Inside the shell, outside the character's own collider.
    Box("COIN", {0.27f, Position().y}, {0.04f, 0.04f},
        [&](engine::GameObject& object) { coin = object.AddComponent<TouchedObject>(); });
    // Touches the shell on the other side but is neither reported nor bursts it, so the coin stays
    // the only entry in Objects.
    Box("DONT_BUBBLE_TILE", {-0.27f, Position().y}, {0.04f, 0.04f});
    Run(2);
    ASSERT_EQ(Objects.size(), 1u);
    EXPECT_EQ(Objects[0].object, coin);
    EXPECT_EQ(Objects[0].code, 502.0f);
    EXPECT_EQ(CharacterState(), State::Bubble);

    States.clear();
    Box("ENEMY_MOVE", {0.0f, Position().y + 0.27f}, {0.04f, 0.04f});
    Run(1);
    EXPECT_EQ(CharacterState(), State::Down) << "burst";
    EXPECT_EQ(States, std::vector<int>{Codes::BubbleModeOff}) << "told by the bubble's next step";
    EXPECT_FALSE(Shell().IsActiveSpriteObject());
    // Further frames show that the end of the bubble is not reported a second time.
    Run(30);
    EXPECT_EQ(CountState(Codes::BubbleModeOff), 1);
}

TEST_F(ShamanBubbleTest, ABubbleWallAheadPushesTheBubbleBackAtHalfSpeed) {
    EnterBubble();
    const float x = Position().x;
    Box("DONT_BUBBLE_TILE", {x + 0.3f, Position().y}, {0.1f, 2.0f});  // its face at x + 0.25
    Character->SetCharacterMoveSpeed(0.5f);
    Run(1);
    EXPECT_FLOAT_EQ(Character->CharacterMoveSpeed(), -0.25f);
    // The character is set back from the wall's face by three quarters of its half width plus a
    // gap of 0.03. Its speed turns from 0.5 to -0.25, but it keeps facing right.
    EXPECT_NEAR(Position().x, x + 0.25f - 0.75f * HalfWidth() - Character->SpriteCenter().x - 0.03f, 1e-4f);
    EXPECT_EQ(Character->CharacterDirection(), ShamanCommonCharacter::CharacterDirectionType::Right);
}

TEST_F(ShamanBubbleTest, ABubbleWallAboveEndsTheRiseAtOnce) {
    EnterBubble();
    const float bottom = Position().y + 0.2f;
    // The box is 1 high, so a centre half a unit above `bottom` puts its underside exactly there.
    Box("DONT_BUBBLE_TILE", {0.0f, bottom + 0.5f}, {1.0f, 1.0f});
    RunUntil([&] { return !Character->IsBubbleUp(); }, 60);
    // Put under the wall, then the sink of that same frame.
    EXPECT_NEAR(Position().y, bottom - 0.5f * HalfHeight() - Character->SpriteCenter().y - 0.03f - 0.5f * Frame,
                1e-4f);
    EXPECT_EQ(Character->VerticalSpeed(), -0.5f);
}

TEST_F(ShamanBubbleTest, TheGameManagersDownEndsTheBubbleOnceAndTheShellPulses) {
    EnterBubble();
    Run(60);
    // The pulse acts on x alone: 0.8 after one second and back to 1 after two. The tolerance
    // covers the extra frame run by EnterBubble.
    EXPECT_NEAR(Shell().GetTransform().LocalScale().x, 0.8f, 0.02f);
    EXPECT_EQ(Shell().GetTransform().LocalScale().y, 1.0f);
    Run(60);
    EXPECT_NEAR(Shell().GetTransform().LocalScale().x, 1.0f, 0.02f);
    States.clear();
    const float floor = Position().y - 2.0f;
    // Added only now, two units below, so the bubble has no ground to burst on before DownAction
    // ends it.
    Ground(-20.0f, 20.0f, floor);
    Character->DownAction();
    Run(2);
    EXPECT_EQ(States, std::vector<int>{Codes::BubbleModeOff});
    RunUntil([&] { return CharacterState() == State::Wait; });
    EXPECT_FLOAT_EQ(Position().y, StandY(floor));
}

}  // namespace
}  // namespace charactertest
