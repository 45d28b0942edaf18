// A stage played headless from start to clear: the shipped "MainGameScene" with the real
// character, stage, parallax, pool and interface, on a small stage of its own (ground, a coin, the
// end point), driven by the keyboard as a player would on a desktop.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "GameManagerTestSupport.h"
#include "balance/GameBalanceDataManager.h"
#include "balance/GameBalanceDataManagerAccess.h"
#include "character/CharacterComponents.h"
#include "character/ShamanCommonCharacter.h"
#include "core/AudioManager.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "enemies/EnemyComponents.h"
#include "engine/EngineTestSupport.h"
#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/SceneManager.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Log.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/SpriteClip.h"
#include "engine/ui/UiComponents.h"
#include "gameplay_ui/GamePlayUIComponents.h"
#include "objects/ObjectComponents.h"
#include "play/GameManager.h"
#include "play/PlayComponents.h"
#include "stage/StageComponents.h"
#include "support/FakePlatform.h"

namespace {

namespace fs = std::filesystem;
using State = GameManager::GameState;

// The fallback "assets" is relative, so without TV_ASSETS_DIR the test must be started from the
// directory that holds it.
fs::path ShippedAssets() {
    const char* dir = std::getenv("TV_ASSETS_DIR");
    return dir != nullptr ? dir : "assets";
}

// The stage: one set of flat ground 12 wide (24 tiles on one collider) with the start marker on
// the left, a coin on the way and the end point on the right.
std::string RunSet() {
    // Tile centres run from -5.75 to -5.75 + 0.5 * 23 = 5.75, half a unit apart, so the row
    // matches the single 12-wide collider centred on 0. The tiles themselves carry no collider;
    // GroundTop is what the character stands on.
    std::string children;
    for (int i = 0; i < 24; ++i) {
        // Each tile ends in a comma because GroundTop always follows the last one in the children
        // array. std::to_string writes a plain decimal such as -5.750000, which JSON accepts.
        children += R"({"name": "Ground)" + std::to_string(i) + R"(", "position": [)" +
                    std::to_string(-5.75 + 0.5 * i) +
                    R"(, -0.75, 0], "components": [{"type": "PatternObject", "fields": {"patternObjectType": 1}},
                       {"type": "Sprite", "fields": {"atlas": "Forest", "frame": "Forest_Ground_Top"}}]},)";
    }
    // The ground collider is 0.5 high and centred at y -0.75, so its surface lies at -0.5. The
    // END_TILE walls are 0.5 wide at x -6.25 and 6.25, which puts their inner faces at -6 and 6,
    // flush with the ground's ends. From the start marker at -4.5 the character meets the coin at
    // -2 before the end point at 3.
    return R"({"name": "Run", "components": [{"type": "StagePatternObjectSet",
  "fields": {"isFullScreenSizeWidth": false, "isFullScreenSizeHeight": true}}], "children": [)" +
           children + R"(
  {"name": "GroundTop", "tag": "GROUND", "position": [0, -0.75, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [12, 0.5]}}]},
  {"name": "StartPoint", "position": [-4.5, -0.2, 0], "components": [{"type": "StartingInfoObject",
    "fields": {"_startOrEnd": 1, "_characterDirectionType": 1, "_stageMapEntryMotionType": 0}}]},
  {"template": "Objects/Coin_GoldCoin1", "position": [-2.0, -0.3, 0]},
  {"template": "Objects/Point_EndPoint", "position": [3.0, -0.15, 0]},
  {"name": "EndMarker", "position": [3.5, -0.2, 0], "components": [{"type": "StartingInfoObject",
    "fields": {"_startOrEnd": 2, "_characterDirectionType": 1, "_stageMapEntryMotionType": 0}}]},
  {"name": "EndTileLeft", "tag": "END_TILE", "position": [-6.25, 0, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [0.5, 4]}}]},
  {"name": "EndTileRight", "tag": "END_TILE", "position": [6.25, 0, 0], "components": [
    {"type": "BoxCollider", "fields": {"size": [0.5, 4]}}]}]})";
}

// Sets up a whole engine on a temporary assets root: shipped folders come in as links, the test's
// own set is a real file. The constructor leaves everything ready for LoadSceneNow, and the tests
// then only queue keys and run frames.
class GameManagerStageRunTest : public ::testing::Test {
protected:
    GameManagerStageRunTest() {
        // The shipped data, seen through links, plus the stage's own pattern set.
        const fs::path root = _assets.Root();
        // A relative link target would be resolved from the link's own folder, not from the
        // working directory, so the path is made absolute before linking.
        const fs::path shipped = fs::absolute(ShippedAssets());
        for (const auto& entry : fs::directory_iterator(shipped)) {
            // Linking templates as a whole would make the set written below land in the shipped
            // folder. It becomes a real directory instead, and its entries are linked one by one.
            if (entry.path().filename() == "templates") continue;
            fs::create_directory_symlink(entry.path(), root / entry.path().filename());
        }
        fs::create_directories(root / "templates");
        for (const auto& entry : fs::directory_iterator(shipped / "templates")) {
            // The stage's own sets are written below: a link to the shipped sets would write them there.
            if (entry.path().filename() == "StagePatternSet") continue;
            fs::create_directory_symlink(entry.path(), root / "templates" / entry.path().filename());
        }
        // The last path part must match the "Run" named in the map data below, and the folder 1
        // matches the chosen stage level.
        _assets.Template("StagePatternSet/1/Main/Run", RunSet());

        _engine.SetAssetsRoot(root);
        // Scene and template data name their components by type string, so the types are
        // registered before the scene is loaded.
        engine::BoxCollider::Register(_engine.Registry());
        engine::RenderComponents::Register(_engine.Registry());
        engine::UiComponents::Register(_engine.Registry());
        StageComponents::Register(_engine.Registry());
        CharacterComponents::Register(_engine.Registry());
        ObjectComponents::Register(_engine.Registry());
        EnemyComponents::Register(_engine.Registry());
        GamePlayUIComponents::Register(_engine.Registry());
        PlayComponents::Register(_engine.Registry());
        AudioManager::RegisterComponentTypes(_engine.Registry());
        _engine.Systems().Add(std::make_unique<engine::AtlasCache>(_engine));
        _engine.Systems().Add(std::make_unique<engine::SpriteClipCache>(_engine));
        engine::PhysicsWorld::Of(_engine);
        engine::Input::Of(_engine).SetScreenSize(1280, 720);
        engine::UiComponents::Install(_engine);
        // The sink keeps the log messages so that a failed scene load can print them with the
        // assertion.
        engine::Log::SetSink([this](std::string_view message) { _errors.emplace_back(message); });

        // The services as the title scene leaves them: the starter save, the balance, stage 1 chosen.
        gamemanagertest::MakeGameServices(_balanceAccess, _userData, _balance);
        _balance->MakeGameBalanceData();
        // Only the main map is given; the empty lists mean no further maps, backgrounds or
        // entrances. The first argument is the stage level and must agree with SelectStageLevel
        // below.
        _balance->SetStageMapData(
            1, 0, 0, std::make_shared<std::vector<int>>(), MapDataStruct::SetMapData(1, 1, "Run", "", 0),
            std::make_shared<std::vector<MapDataStruct>>(), std::make_shared<std::vector<MapDataStruct>>(),
            std::make_shared<std::vector<ParallaxBackgroundDataStruct>>(),
            std::make_shared<std::vector<MapParallaxBackgroundDataStruct>>(),
            std::make_shared<std::vector<MapParallaxBackgroundDataStruct>>(),
            std::make_shared<std::vector<EntranceInfoData>>());
        _userData->SelectStageLevel = 1;
    }
    // The sink captures this, so it is removed before the members go: _errors is destroyed ahead
    // of _engine, and a message logged during the engine's teardown would otherwise write to a
    // dead vector.
    ~GameManagerStageRunTest() override { engine::Log::SetSink(nullptr); }

    // Only queues the event; it takes effect when a frame runs. A key counts as held from its
    // KeyDown until a KeyUp is queued.
    void Key(engine::InputEvent::Kind kind, engine::Key key) {
        engine::InputEvent event;
        event.kind = kind;
        event.key = key;
        engine::Input::Of(_engine).Queue(event);
    }

    GameManager* Manager() const { return engine::SceneManager::FindObjectOfType<GameManager>(); }

    // Runs up to `maxFrames` frames until the manager is in `state`; false if it never gets there.
    bool RunUntil(State state, int maxFrames) {
        // The state is tested before each frame, so a state already reached costs no frame. The
        // check after the loop covers a change made by the very last frame.
        for (int i = 0; i < maxFrames; ++i) {
            if (Manager() != nullptr && Manager()->CurrentGameState() == state) return true;
            _engine.RunFrame(1.0 / 60.0);
        }
        return Manager() != nullptr && Manager()->CurrentGameState() == state;
    }

    // Declaration order matters: the fake platform and the assets folder are built before the
    // engine and outlive it.
    support::FakePlatform _fakes;
    enginetest::TempAssets _assets;
    engine::Engine _engine;
    GameBalanceDataManagerAccess _balanceAccess;
    UserDataManager* _userData = nullptr;
    GameBalanceDataManager* _balance = nullptr;
    std::vector<std::string> _errors;
};

TEST_F(GameManagerStageRunTest, TheCharacterRunsFromTheStartMarkerToTheEndPointAndTheStageIsCleared) {
    const int coinsBefore = _userData->GetGameItemCount(2);
    // LoadSceneNow returns an empty optional on success, and the manager and its character exist
    // as soon as it returns.
    ASSERT_FALSE(_engine.LoadSceneNow("MainGameScene").has_value()) << ::testing::PrintToString(_errors);
    GameManager* manager = Manager();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(manager->CurrentCharacter(), nullptr);

    // Nothing draws here, so the pictures the stage's data names wait until the ready entry, which
    // decodes them all before anything moves.
    auto* atlases = _engine.Systems().Find<engine::AtlasCache>();
    EXPECT_TRUE(atlases->Waiting());
    ASSERT_TRUE(RunUntil(State::GameReady, 60 * 4));
    // The state turns to GameReady first and the ready entry runs on the following frame, so the
    // pictures are checked only after one more frame.
    _engine.RunFrame(1.0 / 60.0);
    EXPECT_FALSE(atlases->Waiting());
    ASSERT_TRUE(RunUntil(State::GamePlayMode, 60 * 8)) << "the start: initialize, then the ready entry";
    // Taken after the ready entry has placed the character and before the key goes down, so the
    // distance below is only what the run covered.
    const float startX = manager->CurrentCharacter()->GetTransform().Position().x;
    Key(engine::InputEvent::Kind::KeyDown, engine::Key::D);
    ASSERT_TRUE(RunUntil(State::GameSuccess, 60 * 20)) << "ran right into the end point";
    Key(engine::InputEvent::Kind::KeyUp, engine::Key::D);
    // The markers put the run at about 3 - (-4.5) = 7.5 units. Asking for 5 leaves room for the
    // width of the colliders and for where the entry ends.
    EXPECT_GT(manager->CurrentCharacter()->GetTransform().Position().x, startX + 5.0f);
    // Banking adds the play's coins to the saved count without clearing the play's own count, so
    // both can be checked after the clear.
    EXPECT_EQ(_userData->GamePlayCoinItemCount, 1) << "the coin on the way";
    EXPECT_EQ(_userData->GetGameItemCount(2), coinsBefore + 1) << "banked by the clear";
    EXPECT_GT(_userData->GamePlayScore, 0);
    EXPECT_GT(_userData->GamePlayClearTime, 0.0f);
    // Two more seconds of frames show that the cleared state is final and nothing moves the
    // manager on by itself.
    for (int i = 0; i < 120; ++i) _engine.RunFrame(1.0 / 60.0);
    EXPECT_EQ(manager->CurrentGameState(), State::GameSuccess);
}

}  // namespace
