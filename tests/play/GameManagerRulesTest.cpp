/*
 * Checks the rules by which the game manager turns contacts, pick-ups, kills, input and entrances
 * into health, score, counts and game states. The Test classes below let a test write an object's
 * values itself through Set, which has to be called before the object is touched. Play brings the
 * game into play; the character then reports a touch with the object and a code, and the manager's
 * effect is read from the user data, from the manager or from the calls the character recorded.
 * The code and the class of the object must fit each other for a touch to count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameManagerTestSupport.h"
#include "balance/EntranceInfoData.h"
#include "enemies/StagePatternObjectEnemyBound.h"
#include "enemies/StagePatternObjectEnemyGhost.h"
#include "enemies/StagePatternObjectEnemyMove.h"
#include "enemies/StagePatternObjectEnemyThrow.h"
#include "objects/DropObjectCoin.h"
#include "objects/DropObjectKeyCollection.h"
#include "objects/StagePatternObjectBulletWeapon.h"
#include "objects/StagePatternObjectCoin.h"
#include "objects/StagePatternObjectDamagedTrap.h"
#include "objects/StagePatternObjectFood.h"
#include "objects/StagePatternObjectPlatformSinken.h"
#include "objects/StagePatternObjectSignsObjectEntrance.h"
#include "objects/StagePatternObjectSpecialCollections.h"

namespace {

using gamemanagertest::State;

// Stand-ins that take their values from the test instead of the balance store.
class TestWalker : public StagePatternObjectEnemyMove {
public:
    // kind is cast to the enemy type without a check. revived marks an enemy that has stood up
    // again, whose kill scores but adds no element.
    void Set(int kind, float damage, int score, bool revived) {
        _enemyObjectType = static_cast<EnemyObjectType>(kind);
        _objectAttackDamage = damage;
        _objectScore = score;
        _isRevive = revived;
    }
};

class TestThrower : public StagePatternObjectEnemyThrow {
public:
    // Two damages are kept apart: damage for touching the thrower, bulletDamage for being hit by
    // what it throws.
    void Set(int kind, float damage, float bulletDamage) {
        _enemyObjectType = static_cast<EnemyObjectType>(kind);
        _objectAttackDamage = damage;
        _objectBulletAttackDamage = bulletDamage;
    }
};

class TestBiter : public StagePatternObjectEnemyBound {
public:
    void Set(int kind, float damage) {
        _enemyObjectType = static_cast<EnemyObjectType>(kind);
        _objectAttackDamage = damage;
    }
};

class TestGhost : public StagePatternObjectEnemyGhost {
public:
    // A ghost needs only a score here, since its kill changes nothing else.
    void Set(int score) { _objectScore = score; }
};

class TestTrap : public StagePatternObjectDamagedTrap {
public:
    // The kind decides the death type if this damage is what kills.
    void Set(DamagedTrapType kind, float damage) {
        _damagedTrapType = kind;
        _objectAttackDamage = damage;
    }
};

class TestFood : public StagePatternObjectFood {
public:
    // energy is added to the character's health, score to the stage score.
    void Set(FoodObjectType kind, float energy, int score) {
        _foodObjectType = kind;
        _foodEnergy = energy;
        _objectScore = score;
    }
};

class TestCoin : public StagePatternObjectCoin {
public:
    void Set(int value, int score) {
        _coinValue = value;
        _objectScore = score;
    }
};

class TestBullet : public StagePatternObjectBulletWeapon {
public:
    void Set(int value, int score) {
        _bulletWeaponValue = value;
        _objectScore = score;
    }
};

class TestSpecial : public StagePatternObjectSpecialCollections {
public:
    // collected says the piece was already taken before; touching it then scores without recording
    // index.
    void Set(int index, bool collected, int score) {
        _indexNumber = index;
        _isAlreadyCollected = collected;
        _objectScore = score;
    }
};

class TestDropCoin : public DropObjectCoin {
public:
    void Set(int value, int score) {
        _coinValue = value;
        _objectScore = score;
    }
};

class TestDropKey : public DropObjectKeyCollection {
public:
    // index is the number under which the user data records the key.
    void Set(int index, int score) {
        _indexNumber = index;
        _objectScore = score;
    }
};

class GameManagerRulesTest : public gamemanagertest::GameManagerFixture {
protected:
    // The object belongs to the engine, so tests keep the returned pointer only to set values and
    // pass it on.
    template <typename T>
    T* Make(const char* name) {
        return engine::GameObject::Create(name)->AddComponent<T>();
    }
};

TEST_F(GameManagerRulesTest, ContactsHurtByTheObjectsDamageAndKillWithItsDeathType) {
    Play();
    auto* walker = Make<TestWalker>("Monkey");
    auto* thrower = Make<TestThrower>("Thrower");
    auto* biter = Make<TestBiter>("Piranha");
    auto* trap = Make<TestTrap>("Stone");
    walker->Set(1, 10.0f, 0, false);
    // The two damages differ so that the result shows which was used: from 90, the bullet's 15
    // leaves 75, while the contact damage of 5 would leave 85.
    thrower->Set(2, 5.0f, 15.0f);
    biter->Set(1, 8.0f);
    trap->Set(StagePatternObjectDamagedTrap::DamagedTrapType::Stone1, 4.0f);

    _userData->GamePlayCharacterHealthGauge = 100.0f;
    _character->Touch(walker, 401);
    EXPECT_FLOAT_EQ(Health(), 90.0f);
    _character->Touch(thrower, 405);
    EXPECT_FLOAT_EQ(Health(), 75.0f) << "a coconut hurts by the thrower's bullet damage";
    // Code 402 belongs to the biter, so a walker sent with it is ignored and health stays at 75.
    _character->Touch(walker, 402);
    EXPECT_FLOAT_EQ(Health(), 75.0f) << "an object of another class than the code names does nothing";
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayMode);

    struct Case {
        PatternObject* object;
        int code;
        int deadType;
    };
    // Each case starts at 4 health and takes 10, 8 or 4 damage. The last one uses up exactly what
    // is left, which kills as well.
    for (Case c : {Case{walker, 401, GameManager::DeadTypes::Monkey}, Case{biter, 402, GameManager::DeadTypes::Biter},
                   Case{trap, 301, GameManager::DeadTypes::Stone}}) {
        SCOPED_TRACE(c.code);
        _userData->GamePlayCharacterHealthGauge = 4.0f;
        _character->Touch(c.object, c.code);
        EXPECT_LE(Health(), 0.0f + 1e-6f);
        EXPECT_FLOAT_EQ(Health(), 0.0f) << "health never shows below 0";
        EXPECT_EQ(_manager->PlayerDeadType(), c.deadType);
        EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayerDead);
    }
    // A kind without a death type of its own leaves the last one.
    walker->Set(3, 50.0f, 0, false);
    // The trap was the last case, so its Stone type is the one that must survive this hit.
    _character->Touch(walker, 401);
    EXPECT_EQ(_manager->PlayerDeadType(), GameManager::DeadTypes::Stone);
}

TEST_F(GameManagerRulesTest, SinkingGroundKillsAtOnceWithItsKindAndTheThirdDeathMotion) {
    using Sinken = StagePatternObjectPlatformSinken::PlatformSinkenType;
    struct Case {
        Sinken kind;
        int deadType;
    };
    for (Case c : {Case{Sinken::Cliff, 501}, Case{Sinken::DeepWater, 502}, Case{Sinken::Lava, 503}}) {
        SCOPED_TRACE(c.deadType);
        // Each kind gets a manager and character of its own. The old pointer is cleared because
        // its object was destroyed at the end of the previous round.
        _manager = nullptr;
        Play();
        auto* ground = Make<StagePatternObjectPlatformSinken>("Sinking");
        ground->_platformSinkenType = c.kind;
        _character->Touch(ground, 201);
        EXPECT_FLOAT_EQ(Health(), 0.0f);
        EXPECT_EQ(_manager->PlayerDeadType(), c.deadType);
        // The death is set by the touch itself; these frames give the character time to reach its
        // third death motion.
        Frames(2);
        EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayerDead);
        EXPECT_EQ(_character->CurrentCharacterState(), ShamanCommonCharacter::CharacterState::Dead3);
        engine::Object::Destroy(&_manager->GetGameObject());
        engine::Object::Destroy(&_character->GetGameObject());
        // The destroyed manager and character get a frame to go before the next case builds new
        // ones.
        Frames(1);
    }
}

TEST_F(GameManagerRulesTest, ADeathInTheFrameTheEndPointIsReachedDoesNotUndoTheClear) {
    Play();
    // The order matters: 20001 reports the end point first, then the fatal ground and the death
    // report 10001 follow before any frame has run.
    _character->Report(20001);
    auto* ground = Make<StagePatternObjectPlatformSinken>("Sinking");
    ground->_platformSinkenType = StagePatternObjectPlatformSinken::PlatformSinkenType::Cliff;
    _character->Touch(ground, 201);
    _character->Report(10001);
    Frames(2);
    EXPECT_EQ(_manager->CurrentGameState(), State::GameSuccess);
    // A cliff would have set 501, so 0 shows that the touch was not taken as a death at all.
    EXPECT_EQ(_manager->PlayerDeadType(), 0);
}

TEST_F(GameManagerRulesTest, TheCharactersDefenceBuffScalesTheDamageTaken) {
    Play();
    _character->IsDefenseUP = true;
    // At 0.5 the buff halves both hits: the walker's 10 becomes 5, leaving 95, and the thrown 8
    // becomes 4, leaving 91.
    _character->DefenseUPValue = 0.5f;
    auto* walker = Make<TestWalker>("Monkey");
    auto* thrower = Make<TestThrower>("Thrower");
    walker->Set(1, 10.0f, 0, false);
    thrower->Set(1, 5.0f, 8.0f);
    _userData->GamePlayCharacterHealthGauge = 100.0f;
    _character->Touch(walker, 401);
    EXPECT_FLOAT_EQ(Health(), 95.0f);
    _character->Touch(thrower, 405);
    EXPECT_FLOAT_EQ(Health(), 91.0f) << "a coconut too";
}

TEST_F(GameManagerRulesTest, PickUpsAddTheirValuesWithinTheCharactersLimitsAndCountAnElement) {
    Play();
    auto* food = Make<TestFood>("Banana");
    auto* coin = Make<TestCoin>("Coin");
    auto* bullet = Make<TestBullet>("Bone");
    food->Set(FoodObjectType::Banana1, 12.0f, 200);
    coin->Set(3, 300);
    bullet->Set(4, 100);

    // 95 and the banana's 12 would make 107, which is cut to 100.
    _userData->GamePlayCharacterHealthGauge = 95.0f;
    _character->Touch(food, 501);
    EXPECT_FLOAT_EQ(Health(), 100.0f) << "capped at the character's maximum";
    _character->Touch(coin, 502);
    EXPECT_EQ(_userData->GamePlayCoinItemCount, 3);
    // 8 and the pick-up's 4 would make 12, two above the limit of 10.
    _userData->GamePlayBulletItemCount = 8;
    _character->Touch(bullet, 503);
    EXPECT_EQ(_userData->GamePlayBulletItemCount, 10) << "bullets beyond the maximum are lost";
    // 200, 300 and 100 add up to 600: the full scores count even where health or bullets were cut
    // off at their limits.
    EXPECT_EQ(_userData->GamePlayScore, 600);
    EXPECT_EQ(_userData->GameStageAchievementElementCount, 3);
}

TEST_F(GameManagerRulesTest, ASpecialCollectionTakenBeforeScoresButIsNotRecordedAgain) {
    Play();
    auto* special = Make<TestSpecial>("Special");
    // The piece itself carries the collected mark while the user data knows nothing of 7, so the
    // check below shows whether the touch wrote it.
    special->Set(7, true, 3000);
    _character->Touch(special, 506);
    EXPECT_EQ(_userData->GamePlayScore, 3000);
    EXPECT_EQ(_userData->GameStageAchievementElementCount, 1);
    EXPECT_FALSE(_userData->CheckGamePlaySpecialCollections(7));
    // The same object serves again as an uncollected piece with another index, which is now
    // recorded.
    special->Set(8, false, 3000);
    _character->Touch(special, 506);
    EXPECT_TRUE(_userData->CheckGamePlaySpecialCollections(8));
}

TEST_F(GameManagerRulesTest, ADroppedCoinCountsNoElementAndADroppedKeyCountsOne) {
    Play();
    auto* coin = Make<TestDropCoin>("DropCoin");
    auto* key = Make<TestDropKey>("DropKey");
    coin->Set(1, 100);
    key->Set(1004, 3000);
    _character->TouchDrop(coin, 502);
    EXPECT_EQ(_userData->GamePlayCoinItemCount, 1);
    EXPECT_EQ(_userData->GamePlayScore, 100);
    EXPECT_EQ(_userData->GameStageAchievementElementCount, 0);
    _character->TouchDrop(key, 507);
    EXPECT_TRUE(_userData->CheckGamePlayKeyCollections(1004));
    // The coin's 100 and the key's 3000 make 3100; only the key also raised the element count.
    EXPECT_EQ(_userData->GamePlayScore, 3100);
    EXPECT_EQ(_userData->GameStageAchievementElementCount, 1);
}

TEST_F(GameManagerRulesTest, KillsScoreAndOnlyFirstKillsCountAnElement) {
    // Stage 1's mission: two monkeys.
    _userData->SetStageMissionDataList(_stageLevel, 1, true, 110, 2, 2, 100, 0, false);
    // The mission is written before play starts, so it is in place for the first kill.
    Play();
    auto* walker = Make<TestWalker>("Monkey");
    walker->Set(1, 0.0f, 500, false);
    // Kills come in as stage events rather than touches, so the manager is called directly, with
    // the enemy as the third argument.
    _manager->GameStageManagerEvent(nullptr, nullptr, walker, 11001);
    EXPECT_EQ(_userData->GamePlayScore, 500);
    EXPECT_EQ(_userData->GameStageAchievementElementCount, 1);
    // The second kill is of a revived enemy. It still counts as the second monkey, which attains
    // the mission, although it adds no element.
    walker->Set(1, 0.0f, 500, true);
    _manager->GameStageManagerEvent(nullptr, nullptr, walker, 11001);
    EXPECT_EQ(_userData->GamePlayScore, 1000);
    EXPECT_EQ(_userData->GameStageAchievementElementCount, 1) << "a revived enemy adds no element";
    EXPECT_TRUE(_userData->GetStageMissionData(_stageLevel).IsAttain);
    auto* ghost = Make<TestGhost>("Ghost");
    ghost->Set(300);
    _manager->GameStageManagerEvent(nullptr, nullptr, ghost, 15001);
    EXPECT_EQ(_userData->GamePlayScore, 1300) << "a ghost's kill only scores";
    EXPECT_EQ(_userData->GameStageAchievementElementCount, 1);
    // This code comes without an enemy; it raises the element count from 1 to 2 on its own.
    _manager->GameStageManagerEvent(nullptr, nullptr, nullptr, 91001);
    EXPECT_EQ(_userData->GameStageAchievementElementCount, 2) << "the egg's hits used up";
}

TEST_F(GameManagerRulesTest, InputReachesTheCharacterOnlyInPlayAndABulletIsSpentOnlyForAThrow) {
    // The steps are written out instead of calling Play, because the first input has to arrive
    // while the game is still initializing.
    MainMap();
    Build();
    Frames(1);
    _manager->UIManagerKZControllerPanelEvent(nullptr, 61);
    EXPECT_FALSE(_character->Called("Jump")) << "ignored while initializing";
    RunUntil(State::GameReady, 200);
    _character->Report(501);
    Frames(1);
    _manager->UIManagerKZControllerPanelEvent(nullptr, 61);
    EXPECT_TRUE(_character->Called("Jump"));

    // Code 52 throws. From two bullets the refused throw leaves 2 and the accepted one leaves 1,
    // so the bullet is taken only after the character has agreed.
    _userData->GamePlayBulletItemCount = 2;
    _character->throws = false;
    _manager->UIManagerKZControllerPanelEvent(nullptr, 52);
    EXPECT_EQ(_userData->GamePlayBulletItemCount, 2) << "a refused throw keeps its bullet";
    _character->throws = true;
    _manager->UIManagerKZControllerPanelEvent(nullptr, 52);
    EXPECT_EQ(_userData->GamePlayBulletItemCount, 1);
    _userData->GamePlayBulletItemCount = 0;
    // The earlier throws and jump are still in the record, so it is emptied before checking that a
    // call is missing.
    _character->calls.clear();
    _manager->UIManagerKZControllerPanelEvent(nullptr, 52);
    EXPECT_FALSE(_character->Called("Attack2")) << "no ammunition, no throw";
    _character->bubble = true;
    // In bubble mode the attack, 51, is held back while the jump, 61, still passes.
    _manager->UIManagerKZControllerPanelEvent(nullptr, 51);
    _manager->UIManagerKZControllerPanelEvent(nullptr, 61);
    EXPECT_FALSE(_character->Called("Attack1"));
    EXPECT_TRUE(_character->Called("Jump")) << "jumping works in bubble mode";
}

TEST_F(GameManagerRulesTest, AnEntranceToNoSectionLeavesTheCharacterAndLogsOnce) {
    Play();
    auto* sign = Make<StagePatternObjectSignsObjectEntrance>("SignPost");
    sign->_entranceID = "100011";  // no such record in this stage
    const engine::Vector3 before = _character->GetTransform().Position();
    // Only errors from the touches below may be counted, so those logged earlier are dropped.
    _errors.clear();
    _character->Touch(sign, 9201);
    // The same sign post is touched twice to show that its missing record is reported a single
    // time.
    _character->Touch(sign, 9201);
    Frames(30);
    EXPECT_EQ(_character->GetTransform().Position(), before);
    EXPECT_EQ(_character->CurrentCharacterState(), ShamanCommonCharacter::CharacterState::Wait)
        << "standing again rather than gone into the sign post";
    EXPECT_EQ(_manager->RememberedSignsEntrance(), nullptr);
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), GameStageSet::GameStageSetMode::MAIN);
    // rfind with position 0 matches only at the start of the text, so this counts the errors that
    // begin with this sign post's message.
    int logged = 0;
    for (const std::string& error : _errors)
        logged += error.rfind("GameManager: entrance \"SignPost\"", 0) == 0 ? 1 : 0;
    EXPECT_EQ(logged, 1) << ::testing::PrintToString(_errors);
    // Coming out with no entrance remembered does nothing either.
    _character->Touch(sign, 9301);
    Frames(30);
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), GameStageSet::GameStageSetMode::MAIN);
}

TEST_F(GameManagerRulesTest, ASignPostTakesTheCharacterUndergroundAndBackOutOnce) {
    // Section 10001 underground; the sign post's record 100011 sends the character back at x 20.
    UndergroundMap({EntranceInfoData::SetEntranceInfoData(100011, false, 20.0f, 0.0f, 0, 10001, 2, 3, 1, 2)});
    // The map and its record must be given before Build, and play begins only after report 501 and
    // a frame.
    Build();
    RunUntil(State::GameReady, 200);
    _character->Report(501);
    Frames(1);
    auto* sign = Make<StagePatternObjectSignsObjectEntrance>("SignPost");
    sign->_entranceID = "100011";
    _character->calls.clear();
    _character->Touch(sign, 9201);
    EXPECT_EQ(_manager->RememberedSignsEntrance(), sign);
    // Two seconds let the section change finish before the mode and the placement are read.
    Frames(120);
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), GameStageSet::GameStageSetMode::UNDERGROUND);
    EXPECT_TRUE(_character->Called("AfterModeChange mode 0 1")) << "placed at the section's start marker";
    EXPECT_EQ(_manager->CurrentGameState(), State::GamePlayMode) << "a section change keeps the game state";

    // The call that placed the character underground is cleared, so the next check can only see
    // the way back.
    _character->calls.clear();
    // Coming out uses the remembered sign post: record 100011 supplies the 2 and the 1, and the
    // sign post is forgotten afterwards.
    _character->Touch(sign, 9301);
    Frames(120);
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), GameStageSet::GameStageSetMode::MAIN);
    EXPECT_TRUE(_character->Called("AfterModeChange main 2 1")) << "the sign post's entrance motion and facing";
    EXPECT_EQ(_manager->RememberedSignsEntrance(), nullptr);
    _character->calls.clear();
    // The same report is sent again with nothing remembered; the emptied record stays empty
    // because no change starts.
    _character->Touch(sign, 9301);
    Frames(120);
    EXPECT_TRUE(_character->calls.empty()) << "a second come-out without a new entrance changes no section";
    EXPECT_EQ(_manager->CurrentGameStageSetMode(), GameStageSet::GameStageSetMode::MAIN);
}

}  // namespace
