#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "CharacterTestSupport.h"
#include "StandIns.h"
#include "character/CharacterEffects.h"
#include "character/ShamanCharacterCodes.h"

namespace charactertest {
namespace {

using Codes = ShamanCharacterCodes;

// The character starts at x 0 facing right, so a touch at a positive x comes from the front and
// one at a negative x from behind. The ground reaches 20 units either way, which leaves room for
// knocks and for walking off a sign.
class ShamanContactsTest : public CharacterStage {
protected:
    void SetUp() override {
        Ground(-20.0f, 20.0f, 0.0f);
        MakeCharacterOn(0.0f, 0.0f);
        Enter(State::Wait);
        Run(1);
    }
    // A trigger-less box with a stand-in, overlapping the character's collider at x.
    template <typename T>
    T* Touch(const std::string& tag, float x, const std::function<void(T&)>& setUp = {}) {
        T* made = nullptr;
        Box(tag, {x, StandY(0.0f)}, {0.2f, 0.2f}, [&](engine::GameObject& object) {
            made = object.template AddComponent<T>();
            if (setUp) setUp(*made);
        });
        return made;
    }
    // Brings the character back to x 0, at rest and waiting. The recorders are emptied last, so
    // that nothing raised during the two settling frames counts towards the next case. Boxes stay
    // in the scene and Drops keeps its entries; a caller that needs those gone does it itself.
    void Reset() {
        Place({0.0f, StandY(0.0f), 0.0015f});
        Character->SetCharacterMoveSpeed(0.0f);
        Character->SetCharacterStateWait();
        Run(2);
        Objects.clear();
        States.clear();
    }
};

TEST_F(ShamanContactsTest, EnemiesReportTheirCodeAndAreToldTheSideOfTheTouch) {
    struct Case {
        const char* tag;
        float code;
        // 21 tells the enemy it was touched on the character's right and 11, checked further down,
        // on its left. The bound and elevator enemies get 0, a touch without a side.
        int clashRight;  // the enemy on the character's right
    } cases[] = {
        {"ENEMY_MOVE", 401, 21},  {"ENEMY_BOUND", 402, 0},  {"ENEMY_ELEVATOR", 403, 0},
        {"ENEMY_THROW", 404, 21}, {"ENEMY_GHOST", 406, 21}, {"ENEMY_BOSS", 901, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        EnemyStandIn* enemy = Touch<EnemyStandIn>(c.tag, 0.25f);
        Run(1);
        ASSERT_EQ(Objects.size(), 1u);
        EXPECT_EQ(Objects[0].object, enemy);
        EXPECT_EQ(Objects[0].code, c.code);
        // Comparing the whole vector also proves the enemy was told exactly once.
        EXPECT_EQ(enemy->clashes, std::vector<int>{c.clashRight});
        EXPECT_EQ(CharacterState(), State::Crash2) << "hit from the front: knocked back";
        // The enemy goes before Reset, because Reset puts the character back at x 0, within reach
        // of a box at 0.25, and then runs frames.
        engine::Object::Destroy(&enemy->GetGameObject());
        Reset();
    }
    EnemyStandIn* behind = Touch<EnemyStandIn>("ENEMY_MOVE", -0.25f);
    Run(1);
    EXPECT_EQ(behind->clashes, std::vector<int>{11});
    EXPECT_EQ(CharacterState(), State::Crash1) << "hit from behind: knocked forward";
}

TEST_F(ShamanContactsTest, AKnockFromBehindCarriesTheEnemysWidthAndOneFromTheFrontTwoTenths) {
    // The width of 0.3 is half of the enemy, so the knock of one full width must end at x 0.6. It
    // takes 0.25 s, about 15 frames.
    EnemyStandIn* behind = Touch<EnemyStandIn>("ENEMY_MOVE", -0.25f, [](EnemyStandIn& e) { e.halfWidth = 0.3f; });
    Run(1);
    ASSERT_EQ(CharacterState(), State::Crash1);
    EXPECT_NEAR(RunUntil([&] { return CharacterState() == State::Crash1AfterDown; }), 15, 1) << "0.25 s";
    EXPECT_NEAR(Position().x, 0.6f, 1e-4f);
    // The knock ends 0.05 above standing height. The state after it brings the character down, and
    // the height is exact again once the run-out state begins.
    EXPECT_NEAR(Position().y, StandY(0.0f) + 0.05f, 1e-4f);
    RunUntil([&] { return CharacterState() == State::Crash1AfterRun; });
    EXPECT_FLOAT_EQ(Position().y, StandY(0.0f));
    RunUntil([&] { return CharacterState() == State::Wait; });
    EXPECT_GT(Position().x, 0.6f) << "slid on with the knock's speed";

    engine::Object::Destroy(&behind->GetGameObject());
    Reset();
    // The start is read back instead of taken as 0, so the check below measures the knock alone.
    const float start = Position().x;
    Touch<EnemyStandIn>("ENEMY_MOVE", start + 0.25f);
    Run(1);
    ASSERT_EQ(CharacterState(), State::Crash2);
    RunUntil([&] { return CharacterState() == State::Crash1AfterDown; });
    // From the front the distance is a fixed 0.2 to the left. The enemy keeps its default width
    // here, since the width plays no part in the expected value.
    EXPECT_NEAR(Position().x, start - 0.2f, 1e-4f);
}

TEST_F(ShamanContactsTest, AKnockThatStartsAgainstAWallEndsAtItsFirstStep) {
    // The box is 0.2 wide around x -0.35, so its near face is at -0.25.
    Box("GROUND", {-0.35f, 1.0f}, {0.2f, 2.0f});  // a wall just behind
    Character->LeftMoveAction(Frame);             // face the wall
    // LeftMoveAction turns the character but also starts a run, so the wait state is set again
    // before the frames run.
    Character->SetCharacterStateWait();
    Run(2);
    const float x = Position().x;
    Touch<EnemyStandIn>("ENEMY_MOVE", x + 0.25f);  // from behind: knocked forward, into the wall
    Run(1);
    ASSERT_EQ(CharacterState(), State::Crash1);
    // An open knock lasts about 15 frames; here a single step must end it.
    Run(1);
    EXPECT_EQ(CharacterState(), State::Crash1AfterDown);
}

TEST_F(ShamanContactsTest, TouchesCountOnlyInTheContactStatesAndOneHitAtATime) {
    // Revive is a scripted state, so neither the coin nor the enemy may be reported although both
    // overlap the character.
    Character->SetCharacterStateRevive();
    Run(1);
    Touch<TouchedObject>("COIN", 0.1f);
    Touch<EnemyStandIn>("ENEMY_MOVE", 0.2f);
    Run(2);
    EXPECT_TRUE(Objects.empty()) << "a scripted state ignores contacts";
    Reset();

    Touch<EnemyStandIn>("ENEMY_MOVE", 0.25f);
    Touch<EnemyStandIn>("ENEMY_BOUND", -0.25f);
    // Both enemies begin their contact in the same frame. Whichever is handled first knocks the
    // character out of the contact states, so the other adds no report. The test leaves open which
    // one wins.
    Run(1);
    ASSERT_EQ(Objects.size(), 1u) << "the second enemy finds the character already knocked";
}

TEST_F(ShamanContactsTest, AReportCarriesWhatTheObjectStatesWhenItIsOfTheClassTheCodeNames) {
    // The buff is set once and has to hold through every case, since Reset touches only position,
    // speed, state and recorders.
    Character->IsDefenseUP = true;
    Character->DefenseUPValue = 0.5f;
    struct Case {
        const char* tag;
        int code;
        int kind;
        // The dead type depends on tag and kind together: kind 2 gives 301 for the bound enemy but
        // 0 for the elevator one.
        int deadType;
    } enemies[] = {
        {"ENEMY_MOVE", 401, 1, 201},
        {"ENEMY_BOUND", 402, 2, 301},
        {"ENEMY_ELEVATOR", 403, 2, 0},  // only the first spider kills by biting
        {"ENEMY_BOSS", 901, 3, 0},
    };
    for (const Case& c : enemies) {
        SCOPED_TRACE(c.tag);
        EnemyStandIn* enemy = Touch<EnemyStandIn>(c.tag, 0.25f, [&](EnemyStandIn& e) {
            e.contactCode = c.code;
            e.kind = c.kind;
        });
        Run(1);
        ASSERT_EQ(Objects.size(), 1u);
        const ShamanContactReport& report = Objects[0].report;
        EXPECT_TRUE(report.known);
        EXPECT_FLOAT_EQ(report.damage, 5.0f) << "the defence buff applied";
        EXPECT_EQ(report.deadType, c.deadType);
        engine::Object::Destroy(&enemy->GetGameObject());
        Reset();
    }
    Touch<EnemyStandIn>("ENEMY_GHOST", 0.25f);  // a walking enemy under the ghost's tag
    Run(1);
    ASSERT_EQ(Objects.size(), 1u);
    EXPECT_EQ(Objects[0].code, 406);
    EXPECT_FALSE(Objects[0].report.known) << "reported, with nothing for the rules to apply";
    Reset();

    // The gift's code 502 is the one the COIN tag is reported with, so the gift and its value of 3
    // come through. The same gift under FOOD, which reports 501, stays unknown.
    PickUpStandIn* coin = Touch<PickUpStandIn>("COIN", 0.1f, [](PickUpStandIn& p) {
        p.gift.code = 502;
        p.gift.value = 3;
    });
    Run(1);
    ASSERT_EQ(Objects.size(), 1u);
    EXPECT_TRUE(Objects[0].report.known);
    EXPECT_EQ(Objects[0].report.gift.value, 3);
    engine::Object::Destroy(&coin->GetGameObject());
    Reset();
    Touch<PickUpStandIn>("FOOD", 0.1f, [](PickUpStandIn& p) { p.gift.code = 502; });
    Run(1);
    ASSERT_EQ(Objects.size(), 1u);
    EXPECT_FALSE(Objects[0].report.known) << "a coin under the food's tag";
}

TEST_F(ShamanContactsTest, PickUpsAndDropsAreCollectedByTag) {
    struct Case {
        const char* tag;
        float code;
    } pickUps[] = {{"FOOD", 501},
                   {"COIN", 502},
                   {"BULLETWEAPON", 503},
                   {"COLLECTIONS", 505},
                   {"SPECIAL_COLLECTIONS", 506},
                   {"KEY_COLLECTIONS", 507}};
    for (const Case& c : pickUps) {
        SCOPED_TRACE(c.tag);
        // Pick-ups do not knock the character, so clearing the list is enough between cases and no
        // Reset is needed. The wait state is confirmed once at the end of the test.
        Objects.clear();
        TouchedObject* object = Touch<TouchedObject>(c.tag, 0.1f);
        Run(1);
        ASSERT_EQ(Objects.size(), 1u);
        EXPECT_EQ(Objects[0].object, object);
        EXPECT_EQ(Objects[0].code, c.code);
        EXPECT_EQ(object->clashes, std::vector<int>{0});
        engine::Object::Destroy(&object->GetGameObject());
    }
    // A drop reports the same code as its ordinary counterpart, 502 for both COIN and DROP_COIN,
    // but through Drops instead of Objects.
    Case drops[] = {{"DROP_FOOD", 501}, {"DROP_COIN", 502}, {"DROP_BULLETWEAPON", 503}, {"DROP_KEY", 507}};
    for (const Case& c : drops) {
        SCOPED_TRACE(c.tag);
        Drops.clear();
        DropStandIn* drop = Touch<DropStandIn>(c.tag, 0.1f);
        Run(1);
        ASSERT_EQ(Drops.size(), 1u);
        EXPECT_EQ(Drops[0].first, drop);
        EXPECT_EQ(Drops[0].second, c.code);
        EXPECT_EQ(drop->clashes, std::vector<int>{0});
        engine::Object::Destroy(&drop->GetGameObject());
    }
    Objects.clear();
    // Two boxes that must raise nothing: one has the component under a tag that is not collected,
    // the other a collected tag without the component.
    Touch<TouchedObject>("ITEM", 0.1f);
    Box("COIN", {0.1f, StandY(0.0f)}, {0.1f, 0.1f});  // a coin tag without its component
    Run(2);
    EXPECT_TRUE(Objects.empty());
    EXPECT_EQ(CharacterState(), State::Wait);
}

TEST_F(ShamanContactsTest, SinkingGroundAndDamagingTrapsReportAndKnockByKind) {
    TouchedObject* sinking = Touch<TouchedObject>("PLATFORM_SINKEN", 0.1f);
    Run(1);
    ASSERT_EQ(Objects.size(), 1u);
    EXPECT_EQ(Objects[0].object, sinking);
    EXPECT_EQ(Objects[0].code, 201.0f) << "the game manager's death by the sinking ground follows";
    engine::Object::Destroy(&sinking->GetGameObject());
    Reset();

    struct Case {
        int kind;
        // With a half width of 0.2 the knock ends at 2.0 * 0.2 = 0.4 for Bonfire1 and at 2.3 * 0.2
        // = 0.46 for Stone1. Kind 0 still reports code 301 but leaves the character waiting.
        float reach;  // knock distance in trap half widths, 0 for no knock
    } cases[] = {{ShamanContactTargets::DamagingTrap::Bonfire1, 2.0f},
                 {ShamanContactTargets::DamagingTrap::Stone1, 2.3f},
                 {0, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        DamagingTrapStandIn* trap = Touch<DamagingTrapStandIn>("DAMAGED_OBJECT", -0.25f, [&](DamagingTrapStandIn& t) {
            t.kind = c.kind;
            t.halfWidth = 0.2f;
        });
        Run(1);
        ASSERT_EQ(Objects.size(), 1u);
        EXPECT_EQ(Objects[0].code, 301.0f);
        if (c.reach == 0.0f) {
            EXPECT_EQ(CharacterState(), State::Wait);
        } else {
            EXPECT_EQ(CharacterState(), State::Crash1) << "forward, whatever the side";
            RunUntil([&] { return CharacterState() == State::Crash1AfterDown; });
            EXPECT_NEAR(Position().x, c.reach * 0.2f, 1e-4f);
        }
        engine::Object::Destroy(&trap->GetGameObject());
        Reset();
    }
}

TEST_F(ShamanContactsTest, SwipeSignsShowTheEnterButtonAndTakeTheEntranceOnRequest) {
    SignStandIn* sign = Touch<SignStandIn>("SIGNS_OBJECT", 0.1f);
    Run(5);
    EXPECT_EQ(States, std::vector<int>{Codes::ShowEnterButton}) << "shown once";
    EXPECT_TRUE(Character->IsDisplayEnterButton());
    // The swipe is the request. Without it the sign only shows its button, however many frames the
    // character stays on it.
    Character->UpSwipeAction();
    Run(1);
    ASSERT_EQ(Objects.size(), 1u);
    EXPECT_EQ(Objects[0].object, sign);
    EXPECT_EQ(Objects[0].code, 9201.0f);
    EXPECT_EQ(States, (std::vector<int>{Codes::ShowEnterButton, Codes::HideEnterButton}));
    Run(1);
    EXPECT_EQ(CharacterState(), State::GoInEntranceFadeOut);
}

TEST_F(ShamanContactsTest, WalkingOffASwipeSignHidesTheButtonAndOtherSignsActAtOnce) {
    SignStandIn* sign =
        Touch<SignStandIn>("SIGNS_OBJECT", 0.1f, [](SignStandIn& s) { s.kind = SignStandIn::ExitSwipe; });
    Run(2);
    // Moving the character straight to x 3 ends the contact. The button must be hidden without any
    // entrance being reported.
    Place({3.0f, StandY(0.0f), 0.0015f});
    Run(2);
    EXPECT_EQ(States, (std::vector<int>{Codes::ShowEnterButton, Codes::HideEnterButton}));
    EXPECT_TRUE(Objects.empty());
    engine::Object::Destroy(&sign->GetGameObject());

    struct Case {
        int kind;
        float code;
        State state;
        // Set for the sign that acts on the first frame of contact. The others act while the
        // contact lasts, which takes a second frame.
        bool onEntry;
    } cases[] = {
        {SignStandIn::EntranceMoment, 9601, State::MomentEnter, false},
        {SignStandIn::ComeOutExitLeft, 9511, State::ComeOutWalkLeft, false},
        {SignStandIn::ComeOutEntranceRight, 9401, State::ComeOutWalkRight, false},
        {SignStandIn::EntranceDrop, 9101, State::MomentEnter, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Reset comes first in this loop because the part above leaves the character at x 3.
        Reset();
        SignStandIn* other = Touch<SignStandIn>("SIGNS_OBJECT", Position().x, [&](SignStandIn& s) { s.kind = c.kind; });
        Run(c.onEntry ? 1 : 2);  // stays begin the frame after the entry
        ASSERT_FALSE(Objects.empty());
        EXPECT_EQ(Objects[0].code, c.code);
        Run(1);
        EXPECT_EQ(CharacterState(), c.state);
        engine::Object::Destroy(&other->GetGameObject());
    }
}

TEST_F(ShamanContactsTest, ASavePointMovesTheRevivePositionAndTheEndPointReportsEveryFrame) {
    PointStandIn* save = Touch<PointStandIn>("POINT_OBJECT", 0.15f);
    Run(2);
    // The revive position takes the point's x of 0.15, not the character's 0, and keeps the
    // character's depth of 0.0015.
    EXPECT_EQ(Character->CharacterSavePosition(), engine::Vector3(0.15f, StandY(0.0f), 0.0015f));
    EXPECT_FALSE(save->clashes.empty());
    engine::Object::Destroy(&save->GetGameObject());
    Touch<PointStandIn>("POINT_OBJECT", 0.1f, [](PointStandIn& p) { p.kind = PointStandIn::EndPoint; });
    // The first of the six frames is the entry, which leaves five stays.
    Run(6);
    EXPECT_EQ(CountState(Codes::EndPointReached), 5) << "every stay after the entry";
}

TEST_F(ShamanContactsTest, AProjectileKnocksTheCharacterBackAndBlamesOnlyAThrower) {
    auto* thrower = engine::GameObject::Create("Thrower")->AddComponent<TouchedObject>();
    thrower->patternObjectType = PatternObject::PatternObjectType::ENEMY_THROW;
    auto* projectile = engine::GameObject::Create("Coconut")->AddComponent<ProjectileStandIn>();
    projectile->GetTransform().SetPosition({1.0f, StandY(0.0f), 0.0f});
    projectile->thrower = thrower;
    // The crash is called directly, so no collider or frame is involved. The report names the
    // thrower, not the projectile that hit.
    Character->CharacterCrashAction(projectile);
    EXPECT_EQ(CharacterState(), State::Crash2);
    ASSERT_EQ(Objects.size(), 1u);
    EXPECT_EQ(Objects[0].object, thrower);
    EXPECT_EQ(Objects[0].code, 405.0f);

    Reset();
    thrower->patternObjectType = PatternObject::PatternObjectType::ENEMY_BOSS;
    Character->CharacterCrashAction(projectile);
    EXPECT_EQ(CharacterState(), State::Crash2);
    EXPECT_TRUE(Objects.empty()) << "another thrower knocks but raises nothing";

    Reset();
    // A pool object that is not a projectile raises no report, and in the revive state even a
    // projectile leaves the character alone.
    auto* other = engine::GameObject::Create("Other")->AddComponent<KZPoolGameObject>();
    Character->CharacterCrashAction(other);
    Character->SetCharacterStateRevive();
    Character->CharacterCrashAction(projectile);
    EXPECT_EQ(CharacterState(), State::Revive);
    EXPECT_TRUE(Objects.empty());
}

TEST_F(ShamanContactsTest, TheShownDamageIsItsWholePart) {
    EXPECT_EQ(CharacterEffects::DamageText(12.9f), "12");
    // The fraction is cut off towards zero, so -3.5 becomes -3 and not -4.
    EXPECT_EQ(CharacterEffects::DamageText(-3.5f), "-3");
    EXPECT_EQ(CharacterEffects::DamageText(0.0f * 15.0f), "0");
    // Converting a NaN to an integer is undefined in C++, so it needs an answer of its own, here
    // 0.
    EXPECT_EQ(CharacterEffects::DamageText(std::numeric_limits<float>::quiet_NaN()), "0");
}

}  // namespace
}  // namespace charactertest
