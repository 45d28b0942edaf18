/*
 * Checks walking enemies from the first fall onto the ground through patrol, the angry hops and
 * dash, knock-back, death and revival, along with the plain rules for levels and drops. Walker()
 * builds a monkey at stage 7, which means level 2, and shows it; it starts in Down and leaves that
 * state once it lands. Chance is kept out by an angry probability of 0 or 100 and by seeding the
 * random numbers. State changes show at once after a hit, while codes, the score and switched-off
 * colliders are looked at a frame later.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyTestFixture.h"
#include "enemies/EnemyRules.h"
#include "enemies/StagePatternObjectEnemyMoveMonkey1.h"
#include "enemies/StagePatternObjectEnemyMoveMonkey2.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "stage/StagePatternObjectSet.h"

namespace {

using State = EnemyWalkingFamily::StateMachine;
using Direction = EnemyWalkingFamily::EnemyDirectionType;
using Move = StagePatternObjectEnemyMove;

// A walking kind whose facing the test can set.
template <class Kind>
class Steered : public Kind {
public:
    void Face(Direction direction) { this->SetFacing(direction); }
};
using Monkey1 = Steered<StagePatternObjectEnemyMoveMonkey1>;
using Monkey2 = Steered<StagePatternObjectEnemyMoveMonkey2>;

// This is the centre at -0.5 plus half of the ground's height of 0.5. Sizes given to Box are full
// extents, so the ground's edges are at x = -2 and 2.
constexpr float kGroundTop = -0.25f;

class WalkingEnemyTest : public enemytest::EnemyFixture {
protected:
    WalkingEnemyTest() {
        // Level records 1 to 3 of type 1001: health 10 x level, speed 1, score 100 x level.
        auto levels = std::make_shared<std::vector<GameBalanceDataManager::EnemyMoveData>>();
        for (int level = 1; level <= 3; ++level) {
            GameBalanceDataManager::EnemyMoveData data;
            // The attack is 3 + level, the 0 is the angry chance, and level 1 alone has a revive,
            // which the revival test uses up.
            data.SetEnemyMoveData(level, 10.0f * level, 3.0f + level, 1.0f, 0, level == 1 ? 1 : 0,
                                  Drops(35, 10, 20, 30, 4, 1), 100 * level);
            levels->push_back(data);
        }
        balance->SetEnemyMoveBalance(StagePatternObjectEnemyMove::Monkey1BalanceType, levels);
        Box("GROUND", {0.0f, -0.5f, 0.0f}, {4.0f, 0.5f});
    }

    // The kind and type fields are set while the enemy is built, before the reset picks its
    // record. Showing it starts the fall.
    template <class T = Monkey1>
    T* Walker(engine::Vector3 at, Move::EnemyObjectType kind = Move::EnemyObjectType::Monkey1) {
        T* monkey = Build<T>("ENEMY_MOVE", "Monkey1_idle_0", at, [kind](T& enemy) {
            enemy.patternObjectType = PatternObject::PatternObjectType::ENEMY_MOVE;
            enemy._enemyObjectType = kind;
        });
        monkey->ResetPatternObject(7.0f);
        monkey->OnPatternObjectVisible();
        return monkey;
    }
};

TEST_F(WalkingEnemyTest, EnemyLevelsFollowTheStageInBlocksOfFive) {
    // The pairs sit on both sides of the block edges: 5 is the last stage of level 1 and 6 the
    // first of level 2.
    for (auto [stage, level] : {std::pair{1, 1}, {5, 1}, {6, 2}, {10, 2}, {11, 3}, {15, 3}, {16, 4}, {20, 4}}) {
        EXPECT_EQ(EnemyRules::EnemyLevelOf(static_cast<float>(stage)), level) << "stage " << stage;
    }
}

TEST_F(WalkingEnemyTest, ResetLoadsTheLevelRecordAndTheShowDropsItOntoTheGround) {
    Monkey1* monkey = Walker({0.0f, 0.3f, 0.0f});
    EXPECT_EQ(monkey->EnemyType(), 1001);
    EXPECT_EQ(monkey->EnemyLevel(), 2) << "stage 7";
    EXPECT_FLOAT_EQ(monkey->ObjectHealth(), 20.0f);
    EXPECT_FLOAT_EQ(monkey->ObjectAttackDamage(), 5.0f);
    EXPECT_EQ(monkey->ObjectScore(), 200);
    EXPECT_EQ(monkey->ReviveCount(), 0);
    EXPECT_EQ(monkey->CurrentState(), State::Down);
    EXPECT_TRUE(monkey->IsRoutineRunning("Down"));

    const int frames = FramesUntil([&] { return monkey->CurrentState() != State::Down; });
    EXPECT_GT(frames, 3) << "it falls first";
    EXPECT_EQ(monkey->CurrentState(), State::Run) << "no angry chance";
    // SpriteSize holds half sizes, so standing means the centre is one SpriteSize().y above the
    // ground's top.
    const float halfHeight = monkey->SpriteSize().y;
    EXPECT_NEAR(monkey->GetTransform().Position().y, kGroundTop + halfHeight, 1e-4f) << "stands on the ground";
    // The state changes first; the routine of the new state is looked for a frame later.
    Frames(1);
    EXPECT_TRUE(monkey->IsRoutineRunning("Run"));
    EXPECT_FALSE(monkey->IsRoutineRunning("Down"));
}

TEST_F(WalkingEnemyTest, PatrolsAndTurnsAtTheLedgeAndAtAWall) {
    Box("STATIC_OBJECT", {-1.0f, 0.0f, 0.0f}, {0.2f, 1.0f});
    Box("ENEMY_MOVE", {1.0f, 0.0f, 0.0f}, {0.3f, 0.4f});  // another enemy: neither ground nor wall
    Monkey1* monkey = Walker({0.0f, 0.0f, 0.0f});
    FramesUntil([&] { return monkey->CurrentState() == State::Run; });
    // The facing is set so that it walks right first, past the other enemy at x = 1, and meets the
    // ledge before the wall.
    monkey->Face(Direction::Right);
    const float s = monkey->SpriteSize().x;

    FramesUntil([&] { return monkey->EnemyDirection() == Direction::Left; });
    // The back ray (a tenth of the half width behind the centre) leaves the ground at x = 2.
    EXPECT_NEAR(monkey->GetTransform().Position().x, 2.0f + 0.1f * s - 0.01f, 0.03f);
    FramesUntil([&] { return monkey->EnemyDirection() == Direction::Right; });
    // The front wall ray (0.6 of the half width) meets the wall's right face at -0.9.
    EXPECT_NEAR(monkey->GetTransform().Position().x, -0.9f + 0.6f * s, 0.03f);
    EXPECT_FALSE(monkey->ThisSprite()->FlipX());
    EXPECT_FLOAT_EQ(monkey->EnemyMoveSpeed(), 1.0f);
    EXPECT_EQ(monkey->CurrentState(), State::Run);
}

TEST_F(WalkingEnemyTest, AngryHopsTwiceThenDashesAtTheKindsFactor) {
    Monkey1* monkey = Walker({0.0f, -0.02f, 0.0f});
    // Set while it is still falling, so the landing chooses AngryReady in place of Run.
    monkey->SetEnemyAngryProbability(100);
    FramesUntil([&] { return monkey->CurrentState() == State::AngryReady; });
    Frames(1);
    monkey->Face(Direction::Right);
    const float groundY = monkey->GetTransform().Position().y;
    float highest = groundY;
    // The lambda runs between frames, so it also collects the highest point of the hops.
    const int hops = FramesUntil([&] {
        highest = std::max(highest, monkey->GetTransform().Position().y);
        return monkey->CurrentState() == State::Angry;
    });
    EXPECT_NEAR(highest - groundY, 0.1f, 1e-4f);
    // A half-hop lasts 60 / 7, about 8.6 frames; four of them make 34 in whole numbers.
    EXPECT_NEAR(hops, 4 * 60 / 7, 3) << "four half-hops of a seventh of a second";
    Frames(1);
    const float x = monkey->GetTransform().Position().x;
    Frames(6);
    // Speed 1 from the record times 3, over six frames of 1/60 s, is 0.3 units.
    EXPECT_NEAR(monkey->GetTransform().Position().x - x, 3.0f * 6.0f / 60.0f, 1e-3f)
        << "Monkey1 dashes three times as fast";
}

TEST_F(WalkingEnemyTest, AHitKnocksItBackHalfASpriteByFacingAndTurnsOnlyAPushFromBehind) {
    struct Case {
        Direction facing;
        int crashType;
        State expected;
        float slide;  // in half widths
        Direction after;
    };
    // Type 21 pushes toward +x and 11 toward -x. Crash1 is the push in the direction it faces and
    // ends with a turn towards where the push came from; Crash2 is the push against its face and
    // keeps the facing. The slide is one half width either way.
    const Case cases[] = {
        {Direction::Right, 21, State::Crash1, +1.0f, Direction::Left},
        {Direction::Left, 21, State::Crash2, +1.0f, Direction::Left},
        {Direction::Left, 11, State::Crash1, -1.0f, Direction::Right},
        {Direction::Right, 11, State::Crash2, -1.0f, Direction::Right},
    };
    for (const Case& c : cases) {
        Monkey1* monkey = Walker({0.0f, -0.02f, 0.0f});
        // At speed 0 the patrol adds nothing, so the change in x is the slide alone.
        monkey->SetObjectMoveSpeed(0.0f);
        FramesUntil([&] { return monkey->CurrentState() == State::Run; });
        monkey->Face(c.facing);
        const float x = monkey->GetTransform().Position().x;
        monkey->CrashPatternObject(c.crashType);
        EXPECT_EQ(monkey->CurrentState(), c.expected);
        Frames(1);
        EXPECT_FALSE(monkey->ThisCollider()->Enabled()) << "no contacts while knocked back";
        const int frames = FramesUntil([&] { return monkey->CurrentState() == State::Run; });
        EXPECT_NEAR(frames, 10, 1) << "a sixth of a second";
        EXPECT_NEAR(monkey->GetTransform().Position().x - x, c.slide * monkey->SpriteSize().x, 1e-3f);
        EXPECT_EQ(monkey->EnemyDirection(), c.after);
        engine::Object::Destroy(&monkey->GetGameObject());
        Frames(1);
    }
}

TEST_F(WalkingEnemyTest, AKnockBackStopsAtTheLedge) {
    Monkey1* monkey = Walker({1.9f, -0.02f, 0.0f});
    monkey->SetObjectMoveSpeed(0.0f);
    FramesUntil([&] { return monkey->CurrentState() == State::Run; });
    monkey->Face(Direction::Left);
    monkey->CrashPatternObject(21);  // pushed toward +x, over the edge at 2
    FramesUntil([&] { return monkey->CurrentState() == State::Run; });
    const float x = monkey->GetTransform().Position().x;
    EXPECT_LT(x, 2.0f + monkey->SpriteSize().x) << "stopped where the ground ended";
    EXPECT_GT(x, 1.9f);
}

TEST_F(WalkingEnemyTest, AngryStatesIgnoreHitsButTakeDamageAndATouchKnocksBackOnlyTheDash) {
    Monkey1* monkey = Walker({0.0f, -0.02f, 0.0f});
    monkey->SetEnemyAngryProbability(100);
    FramesUntil([&] { return monkey->CurrentState() == State::AngryReady; });
    Frames(1);
    // A crash and a touch both leave AngryReady alone. In Angry the crash is still ignored but the
    // touch breaks the dash, so the two calls are tried separately there.
    monkey->CrashPatternObject(21);
    monkey->ClashPatternObject(21);
    EXPECT_EQ(monkey->CurrentState(), State::AngryReady);
    FramesUntil([&] { return monkey->CurrentState() == State::Angry; });
    monkey->CrashPatternObject(21);
    EXPECT_EQ(monkey->CurrentState(), State::Angry);
    monkey->Face(Direction::Right);
    monkey->ClashPatternObject(21);
    EXPECT_EQ(monkey->CurrentState(), State::Crash1);
    monkey->DamageToObject(3.0f);
    EXPECT_FLOAT_EQ(monkey->ObjectHealth(), 17.0f);
}

TEST_F(WalkingEnemyTest, DamageShowsTruncatedNumbersAndTheGaugeAndAnImmuneEnemyIgnoresIt) {
    Monkey1* monkey = Walker({0.0f, -0.02f, 0.0f});
    KZHealthGaugeObject* gauge = monkey->_healthGaugeObject.Get();
    EXPECT_FALSE(gauge->IsShown()) << "full and hidden after the first show";
    monkey->DamageToObject(12.7f);
    // The number drops the fraction, the health does not: 20 - 12.7 leaves 7.3, and the gauge
    // shows 7.3 / 20 = 0.365.
    EXPECT_EQ(NumberTexts("FontEffectObjectDamagedType1_1"), std::vector<std::string>{"12"});
    ASSERT_EQ(numbers.size(), 1u);
    EXPECT_FLOAT_EQ(numbers[0].position.x, monkey->GetTransform().Position().x);
    EXPECT_FLOAT_EQ(numbers[0].position.z, enemytest::EffectDepth) << "the number keeps its own depth";
    EXPECT_TRUE(gauge->IsShown());
    Frames(1);
    EXPECT_NEAR(gauge->ShownFraction(), 7.3f / 20.0f, 1e-4f);

    // This health value is a mark: damage leaves it as it is and shows no number, yet pushes still
    // work.
    monkey->SetObjectHealth(EnemyRules::ImmuneHealth);
    numbers.clear();
    monkey->DamageToObject(50.0f);
    EXPECT_FLOAT_EQ(monkey->ObjectHealth(), EnemyRules::ImmuneHealth);
    EXPECT_TRUE(numbers.empty());
    EXPECT_NE(monkey->CurrentState(), State::Dead);
    monkey->Face(Direction::Right);
    monkey->CrashPatternObject(21);
    EXPECT_EQ(monkey->CurrentState(), State::Crash1) << "an immune enemy can still be knocked back";
}

TEST_F(WalkingEnemyTest, DropCodesFollowTheWeightIntervals) {
    // The weights lay out the numbers 0 to 99 end to end: 0-34, 35-44, 45-64, 65-94, 95-98 and 99.
    // A roll picks the interval that holds it, and 100, past the last, gives 0.
    const auto weights = Drops(35, 10, 20, 30, 4, 1);
    for (auto [r, code] : {std::pair{0, 900001},
                           {34, 900001},
                           {35, 900002},
                           {64, 900003},
                           {65, 900004},
                           {95, 900005},
                           {99, 900006},
                           {100, 0}}) {
        EXPECT_EQ(EnemyRules::DropCodeFor(weights, r), code) << "r = " << r;
    }
    EXPECT_EQ(EnemyRules::DropCodeFor(Drops(0, 0, 0, 0, 0, 0), 0), EnemyRules::NoDrop);
    // With 5 as the third weight, the roll 0 must pass two empty intervals first.
    EXPECT_EQ(EnemyRules::DropCodeFor(Drops(0, 0, 5, 0, 0, 0), 0), 900003) << "a zero weight is never chosen";
    engine::Random::Seed(3);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(EnemyRules::RollDrop(Drops(0, 0, 0, 0, 7, 0)), 900005);
}

TEST_F(WalkingEnemyTest, AKillRaisesItsCodeTheScoreAndOneDropThenSwitchesOffAfterSixTenths) {
    Monkey1* monkey = Walker({0.0f, -0.02f, 0.0f});
    FramesUntil([&] { return monkey->CurrentState() == State::Run; });
    engine::Random::Seed(21);
    // Seeding, rolling once and seeding again tells in advance which drop the kill will draw. It
    // works as long as the drop is the first random number taken after the last seeding, so a new
    // draw in the knock-back or the kill would break this test.
    const int expectedDrop = [] {
        engine::Random::Seed(21);
        return EnemyRules::RollDrop(Drops(35, 10, 20, 30, 4, 1));
    }();
    engine::Random::Seed(21);
    monkey->Face(Direction::Right);
    monkey->CrashPatternObject(21);
    monkey->DamageToObject(20.0f);
    EXPECT_EQ(monkey->CurrentState(), State::Dead) << "the last write wins: a killing hit goes straight to Dead";
    EXPECT_FLOAT_EQ(monkey->ObjectHealth(), 0.0f);
    EXPECT_FALSE(monkey->_healthGaugeObject->IsShown());
    Frames(1);
    ASSERT_EQ(codes.size(), 2u);
    EXPECT_EQ(codes[0], 11001);
    EXPECT_EQ(codes[1], expectedDrop);
    EXPECT_EQ(NumberTexts("FontEffectObjectScoreType1"), std::vector<std::string>{"200"});
    EXPECT_FLOAT_EQ(numbers.back().position.z, enemytest::EffectDepth);
    EXPECT_FLOAT_EQ(numbers.back().position.y, monkey->GetTransform().Position().y);
    EXPECT_FALSE(monkey->ThisCollider()->Enabled());
    // 0.6 s is 36 frames, with one more to see it switched off.
    const int frames = FramesUntil([&] { return !monkey->GetGameObject().ActiveSelf(); });
    EXPECT_NEAR(frames, 37, 2) << "0.6 s, then Gone switches it off";
    EXPECT_EQ(monkey->CurrentState(), State::Gone);
    EXPECT_EQ(codes.size(), 2u);
}

TEST_F(WalkingEnemyTest, ShownAgainWhileDeadItRaisesNothingTwice) {
    Monkey1* monkey = Walker({0.0f, -0.02f, 0.0f});
    monkey->DamageToObject(100.0f);
    Frames(5);
    // Counted after the kill has raised its codes, so an increase later would come from the second
    // show.
    const std::size_t raised = codes.size();
    monkey->GetGameObject().SetActive(false);  // the set hides and switches off
    monkey->GetGameObject().SetActive(true);
    monkey->OnPatternObjectVisible();
    EXPECT_EQ(monkey->CurrentState(), State::Dead);
    // A clock that ran on from the first show would leave about 32 frames; 37 means it started
    // anew.
    const int frames = FramesUntil([&] { return !monkey->GetGameObject().ActiveSelf(); });
    EXPECT_NEAR(frames, 37, 2) << "counts its 0.6 s again from the show";
    EXPECT_EQ(codes.size(), raised);
}

TEST_F(WalkingEnemyTest, ItRevivesWithItsSetOneLevelHigherWhileRevivesAreLeft) {
    // Stage 1: level 1, whose record has one revive; level 2 has none.
    Monkey1* monkey = Build<Monkey1>("ENEMY_MOVE", "Monkey1_idle_0", {0.0f, 0.0f, 0.0f},
                                     [](Monkey1& enemy) { enemy._enemyObjectType = Move::EnemyObjectType::Monkey1; });
    monkey->ResetPatternObject(1.0f);
    monkey->OnPatternObjectVisible();
    EXPECT_TRUE(monkey->RevivesWithItsSet());
    EXPECT_EQ(monkey->ReviveCount(), 1);
    const engine::Vector3 base = monkey->BaseTransformPosition();
    FramesUntil([&] { return monkey->CurrentState() == State::Run; });
    monkey->DamageToObject(10.0f);
    FramesUntil([&] { return !monkey->GetGameObject().ActiveSelf(); });

    // Revival moves it from level 1 to 2 with that level's health and score, puts it back at its
    // base and uses up the one revive.
    monkey->OnPatternObjectRevive();
    EXPECT_TRUE(monkey->GetGameObject().ActiveSelf());
    EXPECT_TRUE(monkey->IsRevive());
    EXPECT_EQ(monkey->EnemyLevel(), 2);
    EXPECT_FLOAT_EQ(monkey->ObjectHealth(), 20.0f) << "level 2's record";
    EXPECT_EQ(monkey->ObjectScore(), 200);
    EXPECT_EQ(monkey->ReviveCount(), 0) << "the count is not reloaded";
    EXPECT_EQ(monkey->CurrentState(), State::Down);
    EXPECT_TRUE(monkey->GetTransform().Position() == base);

    // Cleared so that the checks below see the second kill alone.
    codes.clear();
    numbers.clear();
    FramesUntil([&] { return monkey->CurrentState() == State::Run; });
    monkey->DamageToObject(20.0f);
    Frames(1);
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes[0], 11001);
    EXPECT_EQ(NumberTexts("FontEffectObjectScoreType1"), std::vector<std::string>{"200"});
    FramesUntil([&] { return !monkey->GetGameObject().ActiveSelf(); });
    monkey->OnPatternObjectRevive();
    EXPECT_FALSE(monkey->GetGameObject().ActiveSelf()) << "no revives left";
}

TEST_F(WalkingEnemyTest, FallingFarBelowItsBaseItComesBackToTheBase) {
    Monkey1* monkey = Walker({6.0f, 0.0f, 0.0f});  // over nothing
    const engine::Vector3 base = monkey->BaseTransformPosition();
    float lowest = base.y;
    // It starts at the base, so being back there counts just once it has been more than 9 units
    // below; otherwise the loop would end before the fall.
    FramesUntil([&] {
        lowest = std::min(lowest, monkey->GetTransform().Position().y);
        return monkey->GetTransform().Position().y >= base.y - 1e-6f && lowest < base.y - 9.0f;
    });
    // The return comes at a depth of about 10; the 0.2 leaves room for the last frame's fall.
    EXPECT_GT(lowest, base.y - 10.2f);
    // The speed is cleared with the move, or the next fall would start fast.
    EXPECT_FLOAT_EQ(monkey->FallSpeed(), 0.0f);
    EXPECT_EQ(monkey->CurrentState(), State::Down);
}

TEST_F(WalkingEnemyTest, TheSetRelaysTheKillCode) {
    auto* camera = engine::GameObject::Create("Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>()->orthographicSize = 3.6f;
    auto* root = engine::GameObject::Create("Set");
    // The root is off while the child gets its components and fields and the listener is
    // subscribed, so nothing runs on a half-built set.
    root->SetActive(false);
    auto* child = engine::GameObject::Create("Monkey", root);
    child->GetTransform().SetLocalPosition({0.0f, -0.02f, 0.0f});
    child->SetTag("ENEMY_MOVE");
    child->AddComponent<engine::Sprite>()->SetSprite("Enemies", "Monkey1_idle_0");
    child->AddComponent<engine::BoxCollider>()->SetTrigger(true);
    auto* monkey = child->AddComponent<StagePatternObjectEnemyMoveMonkey1>();
    monkey->_enemyObjectType = Move::EnemyObjectType::Monkey1;
    monkey->patternObjectType = PatternObject::PatternObjectType::ENEMY_MOVE;
    auto* set = root->AddComponent<StagePatternObjectSet>();
    std::vector<int> relayed;
    set->PatternObjectSetEvent.Subscribe([&](PatternObjectSet*, PatternObject*, int code) { relayed.push_back(code); });
    root->SetActive(true);
    set->ResetPatternObjects(0.0f, 7);
    set->OnPatternObjectSetVisible();
    monkey->DamageToObject(100.0f);
    Frames(1);
    // The weights add up to 100, so the kill also draws a drop, but the set's event carries the
    // kill code alone.
    EXPECT_EQ(relayed, std::vector<int>{11001});
}

TEST_F(WalkingEnemyTest, TheSecondKindGetsReadyWithItsAngryClip) {
    // Class and kind are both changed, since the helper's defaults are the first monkey's.
    Monkey2* monkey = Walker<Monkey2>({0.0f, -0.02f, 0.0f}, Move::EnemyObjectType::Monkey2);
    EXPECT_EQ(monkey->EnemyType(), 1002);
    monkey->SetEnemyAngryProbability(100);
    FramesUntil([&] { return monkey->CurrentState() == State::AngryReady; });
    Frames(1);
    EXPECT_TRUE(monkey->ThisSpriteAnimator()->IsPlaying("Monkey2_angry"));
}

}  // namespace

namespace {

// Breakable objects stand as walls while whole; of the broken ones only a cave lid still blocks.
TEST_F(WalkingEnemyTest, BreakableObjectsAreWallsUnlessBrokenAndNotACaveLid) {
    struct Case {
        EnemyObstacles::BrokenObjectState state;
        bool wall;
    };
    // The value 2 appears twice: whole it is a wall, broken it is not, so the outcome turns on
    // isBroken. The cave lid stays a wall though broken.
    for (const Case& c : {Case{{false, 2}, true}, Case{{true, ShamanContactTargets::Breakable::DropEntranceCave}, true},
                          Case{{true, 2}, false}}) {
        // It spans x from 0.03 to 0.13, just right of the monkey at 0. Facing right puts it in
        // front and facing left puts it behind, where the check looks.
        auto* breakable = Breakable({0.08f, 0.0f, 0.0f}, {0.1f, 0.4f}, c.state);
        Monkey1* monkey = Walker({0.0f, -0.02f, 0.0f});
        monkey->Face(Direction::Right);
        EXPECT_EQ(monkey->CheckBackClashObject(), false);
        monkey->Face(Direction::Left);
        EXPECT_EQ(monkey->CheckBackClashObject(), c.wall) << "broken " << c.state.isBroken;
        engine::Object::Destroy(&monkey->GetGameObject());
        engine::Object::Destroy(breakable);
        Frames(1);
    }
}

}  // namespace
