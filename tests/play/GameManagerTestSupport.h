#pragma once

// The game-play scene in miniature for the game manager's suites: the stage fixture's cameras and
// services (starter save, built-in balance), a one-set main map with start and end markers, and the
// controller object with the stage manager, the parallax manager, the interface hub, the camera
// shake and the game manager. The character is a stand-in built from its template name, which
// records what the manager asks of it and reports codes on demand.

#include <memory>
#include <string>
#include <vector>

#include "balance/EntranceInfoData.h"
#include "character/ShamanCommonCharacter.h"
#include "core/DataStreamManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Time.h"
#include "gameplay_ui/GamePlaySceneUIManager.h"
#include "play/GameManager.h"
#include "stage/GameParallaxManager.h"
#include "stage/GameStageManager.h"
#include "stage/KZCameraShake.h"
#include "stage/StartingInfoObject.h"
#include "support/core/ServiceHolder.h"
#include "support/stage/StageTestSupport.h"

namespace gamemanagertest {

using State = GameManager::GameState;

class StandInShaman : public ShamanCommonCharacter {
public:
    std::vector<std::string> calls;
    int direction = 1;
    bool bubble = false;
    bool waitOrRun = true;
    bool throws = true;
    float maxHealth = 100.0f;
    float maxHealthOri = 100.0f;
    int maxBullets = 10;
    int frames = 0;
    int lateFrames = 0;
    engine::Vector2 limits;  // right, left

    void FrameUpdate(float) override { ++frames; }
    void FrameLateUpdate(float) override { ++lateFrames; }
    void CharacterMoveLimitedPositionX(float right, float left) override { limits = {right, left}; }
    void Initialize() override {
        calls.push_back("Initialize");
        HealthGaugeMaxAmount = maxHealth;
        HealthGaugeMaxAmountOri = maxHealthOri;
        MaxBulletWeaponAmount = maxBullets;
    }
    int CurrentCharacterDirection() const override { return direction; }
    void AfterModeChangeCharacterSetting(bool isMain, int motion, int facing, engine::Vector3 target) override {
        calls.push_back(std::string("AfterModeChange ") + (isMain ? "main " : "mode ") + std::to_string(motion) + " " +
                        std::to_string(facing));
        GetTransform().SetPosition(target);
    }
    void SetCharacterStateReady(int motion, int facing, engine::Vector3 start) override {
        calls.push_back("Ready " + std::to_string(motion) + " " + std::to_string(facing));
        GetTransform().SetPosition(start);
    }
    void SetCharacterStateGameSuccess(int motion, int facing, engine::Vector3) override {
        calls.push_back("GameSuccess " + std::to_string(motion) + " " + std::to_string(facing));
    }
    bool CheckCharacterStateWaitOrRun() const override { return waitOrRun; }
    bool CheckCharacterStateBubble() const override { return bubble; }
    void NoMoveAction(float) override { calls.push_back("NoMove"); }
    void LeftMoveAction(float) override { calls.push_back("Left"); }
    void RightMoveAction(float) override { calls.push_back("Right"); }
    void UpSwipeAction() override { calls.push_back("UpSwipe"); }
    void DownSwipeAction() override { calls.push_back("DownSwipe"); }
    void JumpAction() override { calls.push_back("Jump"); }
    void DownAction() override { calls.push_back("Down"); }
    void Attack1Action() override { calls.push_back("Attack1"); }
    bool Attack2Action() override {
        calls.push_back("Attack2");
        return throws;
    }
    void UndergroundJumpExitDoneAction() override { calls.push_back("JumpExitDone"); }

    void Report(int code) { ShamanCharacterStateEvent.Raise(this, code); }
    // Reports as the character does, reading the object's contact interface.
    void Touch(PatternObject* object, int code) { ReportContact(object, code); }
    void TouchDrop(KZDropObject* drop, int code) { ReportDropContact(drop, code); }
    bool Called(const std::string& call) const {
        for (const std::string& c : calls) {
            if (c == call) return true;
        }
        return false;
    }
};

inline constexpr float Frame = 1.0f / 60.0f;

// A services holder with storage, the user data (starter save) and the balance store; the last
// holder made takes over every slot.
inline void MakeGameServices(const GameBalanceDataManagerAccess& access, UserDataManager*& userData,
                             GameBalanceDataManager*& balance) {
    support::Services<GameBalanceDataManager> services =
        support::MakeServices<GameBalanceDataManager>(access, "GameServices");
    userData = services.userData;
    balance = services.balance;
    userData->MakeUserData();
}

class GameManagerFixture : public stagetest::StageFixture {
protected:
    GameManagerFixture() {
        _engine.Registry().Register<StandInShaman>("StandInShaman");
        _assets.Template("ShamanCharacter/ShamanCharacter1001",
                         R"({"name": "Shaman", "components": [{"type": "StandInShaman"}]})");
        _assets.Template("Stage/GameStageSet", R"({"name": "GameStageSet", "components": [{"type": "GameStageSet"}]})");
        // One set 30 wide: the start marker at local x -12, the end marker at 12.
        PatternSet("1/Main/A", 30.0f, 0.0f,
                   Marker(StartingInfoObject::StartMarker, -12.0f, 3) + ", " +
                       Marker(StartingInfoObject::EndMarker, 12.0f, 1));
        PatternSet("1/Mode/U", 12.8f, 0.0f, Marker(StartingInfoObject::StartMarker, 0.0f));
        MakeServices();
        _userData->SelectStageLevel = _stageLevel;
        _userData->IsGameCorrectDone = true;
    }

    // A second holder with the storage service too; it takes over every slot.
    void MakeServices() {
        MakeGameServices(_balanceAccess, _userData, _balance);
        _balance->HealthGaugeConsumptionPerSecond = 1.0f;
        _balance->GamePlayHealthGaugeBarMaxAmount = 100;
        _balance->BuffItemDefenseUPValue = 0.5f;
    }

    void MainMap() { SetStage(MapDataStruct::SetMapData(1, 1, "A", "", 0)); }

    // The main map with the underground section 10001 ("U") and these entrance records.
    void UndergroundMap(std::vector<EntranceInfoData> entrances) {
        _balance->SetStageMapData(_stageLevel, 0, 0, std::make_shared<std::vector<int>>(),
                                  MapDataStruct::SetMapData(1, 1, "A", "", 0),
                                  std::make_shared<std::vector<MapDataStruct>>(
                                      std::vector<MapDataStruct>{MapDataStruct::SetMapData(10001, 1, "U", "", 0)}),
                                  std::make_shared<std::vector<MapDataStruct>>(),
                                  std::make_shared<std::vector<ParallaxBackgroundDataStruct>>(),
                                  std::make_shared<std::vector<MapParallaxBackgroundDataStruct>>(),
                                  std::make_shared<std::vector<MapParallaxBackgroundDataStruct>>(),
                                  std::make_shared<std::vector<EntranceInfoData>>(std::move(entrances)));
    }

    // Builds the scene's controller as the scene data does and wakes it; runs no frame.
    void Build() {
        auto* controller = engine::GameObject::Create("GameManager");
        controller->SetActive(false);
        _stage = controller->AddComponent<GameStageManager>();
        _stage->_gameStageSet = engine::Template::Find("Stage/GameStageSet");
        _parallax = controller->AddComponent<GameParallaxManager>();
        _ui = controller->AddComponent<GamePlaySceneUIManager>();
        controller->AddComponent<KZCameraShake>();
        _manager = controller->AddComponent<GameManager>();
        controller->SetActive(true);
        _character = dynamic_cast<StandInShaman*>(_manager->CurrentCharacter());
    }

    // Builds and runs until the ready entry has been made and reported done.
    void Play() {
        MainMap();
        Build();
        ASSERT_NE(_character, nullptr);
        RunUntil(State::GameReady, 200);
        Frames(1);
        _character->Report(501);
        Frames(1);
        ASSERT_EQ(_manager->CurrentGameState(), State::GamePlayMode);
    }

    void RunUntil(State state, int maxFrames) {
        for (int i = 0; i < maxFrames && _manager->CurrentGameState() != state; ++i) Frames(1);
        ASSERT_EQ(_manager->CurrentGameState(), state);
    }

    float Health() const { return _userData->GamePlayCharacterHealthGauge; }

    GameStageManager* _stage = nullptr;
    GameParallaxManager* _parallax = nullptr;
    GamePlaySceneUIManager* _ui = nullptr;
    GameManager* _manager = nullptr;
    StandInShaman* _character = nullptr;
};

}  // namespace gamemanagertest
