/*
 * Checks how a StagePatternObjectSet measures itself, chains to the set in front, shows and hides
 * by the character's position, and turns event codes into dropped pick-ups. The fixture starts an
 * engine with a camera and pools of recording drops, and MakeSet builds sets out of Piece objects
 * that log the calls they get. Tests drive a set through its position and frame methods or raise
 * codes from a Piece, then read the logs, the set's getters and its drop list. A set leaves
 * MakeSet reset, hidden and switched off, so a test that needs it shown must first bring the
 * character into range.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "engine/EngineTestSupport.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "stage/KZDropObject.h"
#include "stage/PatternObject.h"
#include "stage/PoolManager.h"
#include "stage/StageComponents.h"
#include "stage/StagePatternObjectSet.h"
#include "support/FakePlatform.h"
#include "support/core/ServiceHolder.h"

namespace {

using Kind = PatternObject::PatternObjectType;

// A pattern object whose sprite extent the test gives, and which records what the set calls.
class Piece : public PatternObject {
public:
    engine::Vector2 size;
    engine::Vector2 centre;
    bool revives = false;
    std::optional<int> dropDirection;
    std::vector<std::string> calls;

    bool RevivesWithItsSet() const override { return revives; }
    std::optional<int> DropItemDirection() const override { return dropDirection; }
    void OnPatternObjectVisible() override { calls.push_back("visible"); }
    void OnPatternObjectInvisible() override { calls.push_back("invisible"); }
    // Switches itself back on as well as logging, because the revive test expects the object to be
    // active again afterwards.
    void OnPatternObjectRevive() override {
        calls.push_back("revive");
        SetActivePatternObject(true);
    }
    // The level is cut to an int so the log entry is exact text: level 7 gives "reset 7".
    void ResetPatternObject(float level) override { calls.push_back("reset " + std::to_string(static_cast<int>(level))); }
    void FrameUpdate(float, engine::Vector3) override { calls.push_back("frame"); }
    void Raise(int code) { PatternObjectStateEvent.Raise(this, code); }
    // Changes the centre after Awake has run; setting the centre field that late would no longer
    // reach _spriteCenter.
    void SetSpriteCenter(engine::Vector2 spriteCentre) { _spriteCenter = spriteCentre; }

protected:
    void Awake() override {
        PatternObject::Awake();
        _spriteSize = size;
        _spriteCenter = centre;
    }
};

// A dropped pick-up that records where and how it was placed.
class Drop : public KZDropObject {
public:
    engine::Vector3 placedAt;
    // -1 means not placed yet; the directions the tests expect lie between 0 and 3.
    int direction = -1;
    int shown = 0;
    void ResetDropObject(engine::Vector3 position, int createDirection) override {
        placedAt = position;
        direction = createDirection;
    }
    void OnDropObjectVisible() override { ++shown; }
    // Raises the event before destroying the object, so listeners are told while it still exists.
    void Gone() {
        DropObjectEvent.Raise(this, GoneState);
        DestroyGameObject(0);
    }

protected:
    void Awake() override {
        KZDropObject::Awake();
        // The height of 0.5 enters the placing sum of the drop test as half of it, 0.25.
        _spriteSize = {0.25f, 0.5f};
    }
};

// The fixture makes a template and a pool for each name, and tests compare drops by these names,
// so a new kind of drop has to be added here before a test can expect it.
const std::vector<std::string> DropNames = {
    "DropCoinObject_GoldCoin1",   "DropFoodObject_Banana1",     "DropFoodObject_Banana3",
    "DropFoodObject_GoldEgg1",    "DropFoodObject_Grapes1",     "DropFoodObject_GreenApple1",
    "DropFoodObject_Melon1",      "DropFoodObject_Pineapple1",  "DropFoodObject_RedApple1",
    "DropFoodObject_Strawberry1", "DropItemObject_BulletWeapon1", "DropKeyCollectionObject_Key4"};

class PatternObjectSetTest : public ::testing::Test {
protected:
    PatternObjectSetTest() {
        _engine.SetAssetsRoot(_assets.Root());
        StageComponents::Register(_engine.Registry());
        _engine.Registry().Register<Drop>("TestDrop");
        support::MakeServices<GameBalanceDataManager>(_balanceAccess);
        auto* camera = engine::GameObject::Create("Camera");
        camera->SetTag("MainCamera");
        // The orthographic size is half the view's height: 2 * 3.6 = 7.2 high and 7.2 * 1280 / 720
        // = 12.8 wide. The -6.4, 7.2 and 12.8 expected in the tests follow from it.
        camera->AddComponent<engine::Camera>()->orthographicSize = 3.6f;  // 12.8 x 7.2 on 1280 x 720
        _pools = engine::GameObject::Create("Pools")->AddComponent<PoolManager>();
        for (const std::string& name : DropNames) {
            _assets.Template("Drops/" + name, R"({"name": ")" + name +
                                                  R"(", "components": [{"type": "PoolObject"}, {"type": "TestDrop"}]})");
            // The template file has to be written before Find looks for it. The boss test expects
            // three gold coins out together from a pool created with 1, so that number must not
            // act as a limit.
            _pools->CreatePrefabPool(engine::Template::Find("Drops/" + name), 1);
        }
        // A fixed seed makes the random draws, such as the boss's food, repeat from run to run.
        engine::Random::Seed(5);
    }

    // A set with pieces at the given local positions; `flags` sets the full-screen width flag.
    StagePatternObjectSet* MakeSet(const std::string& name, std::vector<std::pair<engine::Vector3, Kind>> pieces,
                                   bool fullWidth = false, engine::Vector2 size = {1.0f, 0.5f}) {
        auto* root = engine::GameObject::Create(name);
        // The root stays off while the pieces are built, because Piece copies its size in Awake
        // and the size is only filled in after AddComponent.
        root->SetActive(false);
        for (auto& [position, kind] : pieces) {
            auto* child = engine::GameObject::Create(name + "Piece", root);
            child->GetTransform().SetLocalPosition(position);
            auto* piece = child->AddComponent<Piece>();
            piece->patternObjectType = kind;
            piece->size = size;
        }
        auto* set = root->AddComponent<StagePatternObjectSet>();
        set->isFullScreenSizeWidth = fullWidth;
        root->SetActive(true);
        // Puts a first "reset 7" entry in each piece's log, so a test may call back() on it at
        // once.
        set->ResetPatternObjects(0.0f, 7);
        return set;
    }

    static Piece* PieceOf(StagePatternObjectSet* set, std::size_t index) {
        // The cast holds because MakeSet adds no other kind of pattern object; the index follows
        // the order of the positions passed in.
        return static_cast<Piece*>(set->PatternObjects().at(index).Get());
    }

    // Builds a fresh list at each call, so a list taken earlier does not change when a drop is
    // added or goes.
    std::vector<Drop*> Spawned(StagePatternObjectSet* set) const {
        std::vector<Drop*> drops;
        for (auto& drop : set->DropObjects()) drops.push_back(static_cast<Drop*>(drop.Get()));
        return drops;
    }

    support::FakePlatform _platform;  // the user-data service reads its settings when it wakes
    enginetest::TempAssets _assets;
    GameBalanceDataManagerAccess _balanceAccess;
    // Members are destroyed in reverse order, so the engine goes down while the platform, the
    // asset folder and the balance access still exist.
    engine::Engine _engine;
    PoolManager* _pools = nullptr;
};

TEST_F(PatternObjectSetTest, MeasuresItsTerrainAndWidensToAScreenWhenAsked) {
    std::vector<std::pair<engine::Vector3, Kind>> pieces = {
        {{-2.0f, 0.0f, 0.0f}, Kind::GROUND}, {{3.0f, 1.0f, 0.0f}, Kind::PLATFORM1}, {{40.0f, 9.0f, 0.0f}, Kind::COIN}};
    StagePatternObjectSet* measured = MakeSet("Measured", pieces);
    // The terrain pieces stand 5 apart, and the expected 7 is that plus a full sprite width of 1
    // beyond each end. Their midpoint is 0.5, which the set gives back with its sign turned, as
    // -0.5.
    EXPECT_FLOAT_EQ(measured->PatternSetSize().x, 7.0f) << "the coin is not terrain";
    EXPECT_FLOAT_EQ(measured->PatternSetCenterPosition().x, -0.5f);
    EXPECT_FLOAT_EQ(measured->PatternSetSize().y, 7.2f) << "lower than the screen: one screen high";
    EXPECT_FLOAT_EQ(measured->PatternSetCenterPosition().y, 0.0f);

    StagePatternObjectSet* screenWide = MakeSet("Wide", pieces, true);
    EXPECT_FLOAT_EQ(screenWide->PatternSetSize().x, 12.8f);
    EXPECT_FLOAT_EQ(screenWide->PatternSetCenterPosition().x, 0.0f);

    // With a coin as its only piece the set has no terrain to measure, so its width is 0.
    StagePatternObjectSet* empty = MakeSet("Empty", {{{1.0f, 1.0f, 0.0f}, Kind::COIN}});
    EXPECT_FLOAT_EQ(empty->PatternSetSize().x, 0.0f);

    EXPECT_FALSE(measured->GetGameObject().ActiveSelf()) << "a freshly reset set is hidden and off";
    EXPECT_FALSE(measured->IsVisible());
    EXPECT_EQ(PieceOf(measured, 0)->calls.front(), "reset 7");
}

TEST_F(PatternObjectSetTest, ChainsHorizontallyEdgeToEdgeAndVerticallyByTheRules) {
    // The centre is subtracted because the set stores it with its sign turned: a set at x 0 with
    // centre -0.5 and width 7 has its middle at 0.5 and its edges at -3 and 4.
    auto edges = [](PatternObjectSet* set) {
        float centre = set->GetTransform().Position().x - set->PatternSetCenterPosition().x;
        return std::pair{centre - set->PatternSetSize().x * 0.5f, centre + set->PatternSetSize().x * 0.5f};
    };
    // Both sets are off centre on purpose for the sums: First is 7 wide, so it runs from -6.4 to
    // 0.6, and Second has to begin at 0.6 wherever its own origin falls.
    StagePatternObjectSet* first = MakeSet("First", {{{-2.0f, 0.0f, 0.0f}, Kind::GROUND}, {{3.0f, 0.0f, 0.0f}, Kind::GROUND}});
    StagePatternObjectSet* second = MakeSet("Second", {{{0.0f, 0.0f, 0.0f}, Kind::GROUND}, {{9.0f, 0.0f, 0.0f}, Kind::GROUND}});
    // A null front set starts the chain. The second argument is the create mode: 1 horizontal, 2
    // up, 3 down.
    first->ReadyPatternSetPosition(nullptr, 1);
    second->ReadyPatternSetPosition(first, 1);
    EXPECT_FLOAT_EQ(edges(first).first, -6.4f) << "the first set starts half a screen left";
    EXPECT_FLOAT_EQ(edges(second).first, edges(first).second);
    EXPECT_FLOAT_EQ(second->GetTransform().Position().y, 0.0f);
    EXPECT_EQ(second->CurrentCreateMode(), PatternObjectSet::PatternObjectSetCreateMode::HORIZONTAL);

    StagePatternObjectSet* up = MakeSet("Up", {{{0.0f, 0.0f, 0.0f}, Kind::GROUND}});
    up->ReadyPatternSetPosition(second, 2);
    EXPECT_FLOAT_EQ(up->GetTransform().Position().y, 7.2f) << "one screen high, on top of the front set";
    StagePatternObjectSet* down = MakeSet("Down", {{{0.0f, 0.0f, 0.0f}, Kind::GROUND}});
    // Down is one screen high too, so from 7.2 it goes 3.6 + 3.6 lower and ends at 0.
    down->ReadyPatternSetPosition(up, 3);
    EXPECT_FLOAT_EQ(down->GetTransform().Position().y, 0.0f) << "half a screen plus half its height below";
    EXPECT_EQ(down->CurrentCreateMode(), PatternObjectSet::PatternObjectSetCreateMode::VERTICAL_DOWN);
}

TEST_F(PatternObjectSetTest, ShowsHidesAndRevivesByTheCharactersDistance) {
    StagePatternObjectSet* set = MakeSet("Window", {{{0.0f, 0.0f, 0.0f}, Kind::GROUND}, {{1.0f, 0.0f, 0.0f}, Kind::ENEMY_MOVE}});
    set->ReadyPatternSetPosition(nullptr, 1);
    Piece* enemy = PieceOf(set, 1);
    enemy->revives = true;
    const float o = set->PatternSetOriginalPosition().x;
    const float l = set->PatternSetSize().x;
    const float w = 12.8f;

    // The window is not symmetric: it opens half a set plus a screen before the set's origin and
    // closes a whole set plus a screen after it. The opening limit itself already shows the set,
    // while 0.01 before it does not.
    set->FrameLateUpdate(0.0f, {o - l * 0.5f - w - 0.01f, 0.0f, 0.0f});
    EXPECT_FALSE(set->IsVisible());
    set->FrameLateUpdate(0.0f, {o - l * 0.5f - w, 0.0f, 0.0f});
    EXPECT_TRUE(set->IsVisible());
    EXPECT_TRUE(set->GetGameObject().ActiveSelf());
    EXPECT_EQ(enemy->calls.back(), "visible");

    // Kills the enemy while the set is shown; the set then has to be hidden and shown again before
    // the enemy returns.
    enemy->DestroyPatternObject(0);
    set->FrameLateUpdate(0.0f, {o + l + w, 0.0f, 0.0f});
    EXPECT_FALSE(set->IsVisible());
    EXPECT_FALSE(set->GetGameObject().ActiveSelf());
    set->FrameLateUpdate(0.0f, {o, 0.0f, 0.0f});
    EXPECT_EQ(enemy->calls.back(), "revive") << "a dead reviving object comes back when its set is shown again";
    EXPECT_TRUE(enemy->GetGameObject().ActiveSelf());
}

TEST_F(PatternObjectSetTest, RelaysLowCodesAndIgnoresUnknownHighOnes) {
    StagePatternObjectSet* set = MakeSet("Codes", {{{0.0f, 0.0f, 0.0f}, Kind::ENEMY_MOVE}});
    std::vector<int> relayed;
    set->PatternObjectSetEvent.Subscribe([&](PatternObjectSet*, PatternObject*, int code) { relayed.push_back(code); });
    Piece* raiser = PieceOf(set, 0);
    // The high codes here, some right beside the dropping codes 900001, 900002 and 901004, must be
    // neither relayed nor turned into drops. Comparing the whole list also checks that 11001 and
    // 161 arrive in order.
    for (int code : {11001, 900000, 900003, 900007, 901003, 901005, 161}) raiser->Raise(code);
    EXPECT_EQ(relayed, (std::vector<int>{11001, 161}));
    EXPECT_TRUE(set->DropObjects().empty());
}

TEST_F(PatternObjectSetTest, DropCodesBecomePooledPickUpsAtTheRaiser) {
    StagePatternObjectSet* set = MakeSet("Drops", {{{0.0f, 0.0f, 0.0f}, Kind::ENEMY_MOVE}}, false, {0.5f, 1.0f});
    Piece* raiser = PieceOf(set, 0);
    raiser->SetSpriteCenter({0.0f, 0.25f});
    // The drop keeps the raiser's x and z. Its y starts from 2 and loses the sprite centre 0.25,
    // half the raiser's height of 1 and half the drop's height of 0.5, which leaves 1.
    raiser->GetGameObject().GetTransform().SetPosition({4.0f, 2.0f, 3.0f});

    raiser->Raise(900001);
    ASSERT_EQ(Spawned(set).size(), 1u);
    Drop* coin = Spawned(set)[0];
    EXPECT_EQ(coin->GetGameObject().Name(), "DropCoinObject_GoldCoin1");
    EXPECT_EQ(coin->direction, 3);
    // y = 2 - 0.25 - 1 * 0.5 - 0.5 * 0.5
    EXPECT_FLOAT_EQ(coin->placedAt.x, 4.0f);
    EXPECT_FLOAT_EQ(coin->placedAt.y, 1.0f);
    EXPECT_FLOAT_EQ(coin->placedAt.z, 3.0f);

    raiser->dropDirection = 1;  // the hidden egg chooses its own direction
    raiser->Raise(900002);
    EXPECT_EQ(Spawned(set).back()->direction, 1);

    // Two drops are out at this point, so one must remain.
    coin->Gone();
    EXPECT_EQ(Spawned(set).size(), 1u) << "a drop that is gone leaves the set's list";
}

TEST_F(PatternObjectSetTest, TheBossDropsSevenPickUpsInOrder) {
    StagePatternObjectSet* set = MakeSet("Boss", {{{0.0f, 0.0f, 0.0f}, Kind::ENEMY_BOSS}});
    // One code gives 1 key, 1 banana, 2 random foods and 3 coins, in that order.
    PieceOf(set, 0)->Raise(901004);
    std::vector<Drop*> drops = Spawned(set);
    ASSERT_EQ(drops.size(), 7u);
    EXPECT_EQ(drops[0]->GetGameObject().Name(), "DropKeyCollectionObject_Key4");
    EXPECT_EQ(drops[0]->direction, 0);
    EXPECT_EQ(drops[1]->GetGameObject().Name(), "DropFoodObject_Banana3");
    EXPECT_EQ(drops[1]->direction, 2);
    // Which foods come is random, so the test derives the direction from the name: green apple and
    // strawberry take 1, the others 3.
    for (int i = 2; i < 4; ++i) {
        const std::string& name = drops[i]->GetGameObject().Name();
        bool leftward = name == "DropFoodObject_GreenApple1" || name == "DropFoodObject_Strawberry1";
        EXPECT_EQ(drops[i]->direction, leftward ? 1 : 3) << name;
    }
    for (int i = 4; i < 7; ++i) {
        EXPECT_EQ(drops[i]->GetGameObject().Name(), "DropCoinObject_GoldCoin1");
        EXPECT_EQ(drops[i]->direction, 3);
    }
}

TEST_F(PatternObjectSetTest, AHiddenSetStillStepsItsThrowingAndGhostEnemies) {
    StagePatternObjectSet* set = MakeSet(
        "Steps", {{{0.0f, 0.0f, 0.0f}, Kind::ENEMY_THROW}, {{1.0f, 0.0f, 0.0f}, Kind::ENEMY_GHOST}, {{2.0f, 0.0f, 0.0f}, Kind::ENEMY_MOVE}});
    ASSERT_FALSE(set->IsVisible());
    // The set was never brought into range, so a "frame" entry can only come from stepping while
    // hidden; the moving enemy's last entry must be something else.
    set->FrameUpdate(1.0f / 60.0f, {});
    EXPECT_EQ(PieceOf(set, 0)->calls.back(), "frame");
    EXPECT_EQ(PieceOf(set, 1)->calls.back(), "frame");
    EXPECT_NE(PieceOf(set, 2)->calls.back(), "frame");
}

}  // namespace
