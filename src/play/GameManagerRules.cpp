// The game rules: what the play values, the heads-up display and the game state do when the
// character, the stage objects, the enemies and the panels report their codes.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "character/ShamanCharacterCodes.h"
#include "character/ShamanCommonCharacter.h"
#include "core/AudioManager.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "enemies/StagePatternObjectEnemyBoss.h"
#include "enemies/StagePatternObjectEnemyBound.h"
#include "enemies/StagePatternObjectEnemyElevator.h"
#include "enemies/StagePatternObjectEnemyGhost.h"
#include "enemies/StagePatternObjectEnemyMove.h"
#include "enemies/StagePatternObjectEnemyThrow.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay_ui/GamePlaySceneUIManager.h"
#include "objects/DropObjectBulletWeapon.h"
#include "objects/DropObjectCoin.h"
#include "objects/DropObjectFood.h"
#include "objects/DropObjectKeyCollection.h"
#include "objects/StagePatternObjectBulletWeapon.h"
#include "objects/StagePatternObjectCoin.h"
#include "objects/StagePatternObjectCollections.h"
#include "objects/StagePatternObjectDamagedTrap.h"
#include "objects/StagePatternObjectFood.h"
#include "objects/StagePatternObjectGateTrap.h"
#include "objects/StagePatternObjectInformationObject.h"
#include "objects/StagePatternObjectKeyCollections.h"
#include "objects/StagePatternObjectPlatformSinken.h"
#include "objects/StagePatternObjectSpecialCollections.h"
#include "play/GameManager.h"
#include "stage/GameParallaxManager.h"
#include "stage/GameStageManager.h"
#include "stage/KZCameraShake.h"
#include "stage/PatternObject.h"

namespace {

using Codes = ShamanCharacterCodes;
using FX = AudioManager::FX_SOUND;

constexpr int NoDeadType = 0;

// Mission codes of the game's events.
constexpr int MissionCoin = 201;
constexpr int MissionFood = 301;

// Hint texts by the sign's number; an empty text for a number without one.
std::string InformationText(int number, std::string_view language) {
    using Text = std::string (*)(std::string_view);
    struct Entry {
        int number;
        Text text;
    };
    static const Entry entries[] = {
        {1, &Constant::Information1String},     {2, &Constant::Information2String},
        {3, &Constant::Information3String},     {4, &Constant::Information4String},
        {5, &Constant::Information5String},     {6, &Constant::Information6String},
        {7, &Constant::Information7String},     {8, &Constant::Information8String},
        {9, &Constant::Information9String},     {10, &Constant::Information10String},
        {11, &Constant::Information11String},   {12, &Constant::Information12String},
        {13, &Constant::Information13String},   {14, &Constant::Information14String},
        {15, &Constant::Information15String},   {16, &Constant::Information16String},
        {21, &Constant::Information21String},   {22, &Constant::Information22String},
        {23, &Constant::Information23String},   {24, &Constant::Information24String},
        {25, &Constant::Information25String},   {26, &Constant::Information26String},
        {27, &Constant::Information27String},   {28, &Constant::Information28String},
        {31, &Constant::Information31String},   {32, &Constant::Information32String},
        {33, &Constant::Information33String},   {34, &Constant::Information34String},
        {41, &Constant::Information41String},   {51, &Constant::Information51String},
        {52, &Constant::Information52String},   {53, &Constant::Information53String},
        {54, &Constant::Information54String},   {55, &Constant::Information55String},
        {56, &Constant::Information56String},   {61, &Constant::Information61String},
        {62, &Constant::Information62String},   {63, &Constant::Information63String},
        {101, &Constant::Information101String}, {102, &Constant::Information102String},
        {103, &Constant::Information103String}, {104, &Constant::Information104String},
        {111, &Constant::Information111String},
    };
    for (const Entry& entry : entries) {
        if (entry.number == number) return entry.text(language);
    }
    return {};
}

std::string KeyMissingText(int keyIndexNumber, std::string_view language) {
    switch (keyIndexNumber) {
        case 1001:
            return Constant::ToastMessageNeedYellowKeyString(language);
        case 1002:
            return Constant::ToastMessageNeedBlueKeyString(language);
        case 1003:
            return Constant::ToastMessageNeedRedKeyString(language);
        case 1004:
            return Constant::ToastMessageNeedGreenKeyString(language);
        default:
            return {};
    }
}

// The food kind's own missions, raised after the food mission; 0 ends the list.
struct FoodMissions {
    int first = 0;
    int second = 0;
};

FoodMissions FoodMissionsOf(FoodObjectType kind) {
    switch (kind) {
        case FoodObjectType::Banana1:
            return {311, 351};
        case FoodObjectType::Banana3:
            return {312, 351};
        case FoodObjectType::Grapes1:
            return {313, 0};
        case FoodObjectType::Melon1:
            return {314, 0};
        case FoodObjectType::Pineapple1:
            return {315, 0};
        case FoodObjectType::Strawberry1:
            return {316, 0};
        case FoodObjectType::GreenApple1:
            return {317, 352};
        case FoodObjectType::RedApple1:
            return {318, 352};
        case FoodObjectType::GoldEgg1:
            return {319, 0};
        case FoodObjectType::None:
            break;
    }
    return {};
}

// Damage and the death type of a contact, when the object is of the class the code names.
struct Hit {
    bool applies = false;
    float damage = 0.0f;
    int deadType = NoDeadType;  // NoDeadType leaves the last death type as it was
};

template <typename Enemy>
Hit EnemyHit(PatternObject* po, int deadType, std::initializer_list<int> deadlyKinds, bool bullet = false) {
    auto* enemy = dynamic_cast<Enemy*>(po);
    if (enemy == nullptr) return {};
    Hit hit{true, enemy->ObjectAttackDamage(), NoDeadType};
    if constexpr (std::is_same_v<Enemy, StagePatternObjectEnemyThrow>) {
        if (bullet) hit.damage = enemy->ObjectBulletAttackDamage();
    }
    const int kind = static_cast<int>(enemy->_enemyObjectType);
    if (std::find(deadlyKinds.begin(), deadlyKinds.end(), kind) != deadlyKinds.end()) hit.deadType = deadType;
    return hit;
}

Hit HitOf(PatternObject* po, int code) {
    switch (code) {
        case Codes::DamagingTrap: {
            auto* trap = dynamic_cast<StagePatternObjectDamagedTrap*>(po);
            if (trap == nullptr) return {};
            Hit hit{true, trap->ObjectAttackDamage(), NoDeadType};
            if (trap->GetDamagedTrapType() == StagePatternObjectDamagedTrap::DamagedTrapType::Stone1) {
                hit.deadType = GameManager::DeadTypeStone;
            } else if (trap->GetDamagedTrapType() == StagePatternObjectDamagedTrap::DamagedTrapType::Bonfire1) {
                hit.deadType = GameManager::DeadTypeBonfire;
            }
            return hit;
        }
        case Codes::EnemyMove:
            return EnemyHit<StagePatternObjectEnemyMove>(po, GameManager::DeadTypeMonkey, {1, 2});
        case Codes::EnemyBound:
            return EnemyHit<StagePatternObjectEnemyBound>(po, GameManager::DeadTypeBiter, {1, 2});
        case Codes::EnemyElevator:
            return EnemyHit<StagePatternObjectEnemyElevator>(po, GameManager::DeadTypeBiter, {1});
        case Codes::EnemyThrow:
            return EnemyHit<StagePatternObjectEnemyThrow>(po, GameManager::DeadTypeMonkey, {1, 2});
        case Codes::EnemyProjectile:
            return EnemyHit<StagePatternObjectEnemyThrow>(po, GameManager::DeadTypeMonkey, {1, 2}, true);
        case Codes::EnemyGhost:
            return EnemyHit<StagePatternObjectEnemyGhost>(po, GameManager::DeadTypeMonkey, {1, 2});
        case Codes::EnemyBoss:
            return EnemyHit<StagePatternObjectEnemyBoss>(po, GameManager::DeadTypeMonkey, {1, 2});
        default:
            return {};
    }
}

}  // namespace

double GameManager::AchievementRate() const {
    UserDataManager* userData = Managers::UserData();
    const int total = userData->GameStageTotalAchievementElementCount;
    // A stage without elements has nothing to achieve; its rate is 0, not a division by zero.
    if (total <= 0) return 0.0;
    // Elements counted twice (a revived play, a pick-up taken again) never make more than all.
    return std::min(100.0, static_cast<double>(static_cast<int>(userData->GameStageAchievementElementCount)) /
                               static_cast<double>(total) * 100.0);
}

void GameManager::PlayFX(int fxSound) const {
    if (AudioManager* audio = Managers::Audio()) audio->PlayFXSound(static_cast<FX>(fxSound), false);
}

void GameManager::ShowToast(const std::string& message, float displayTime, int displayPositionType) {
    if (message.empty()) return;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get())
        ui->ToastUIPanelAppearAction(message, displayTime, displayPositionType);
}

engine::Vector3 GameManager::ScreenPositionOf(engine::Vector3 worldPosition) const {
    engine::Camera* camera = _mainCamera.Get();
    return camera != nullptr ? camera->WorldToScreenPoint(worldPosition) : engine::Vector3{};
}

void GameManager::ProcessingMissionData(int missionType, int workingValue) {
    UserDataManager* userData = Managers::UserData();
    const int stage = userData->SelectStageLevel;
    const UserDataManager::StageMissionData mission = userData->GetStageMissionData(stage);
    if (mission.IsAttain || mission.MissionType != missionType) return;
    userData->UpdateStageMissionData(stage, workingValue);
    const UserDataManager::StageMissionData updated = userData->GetStageMissionData(stage);
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) {
        ui->DisplayMissionInfoData(updated.CumulativeNumber, updated.MissionCondition);
    }
}

void GameManager::ShamanCharacterStateEvent(ShamanCommonCharacter* shamanCommonCharacter, int state) {
    Trace("character", state);
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    switch (state) {
        case Codes::Placed:
            ResetMainCameraPosition(shamanCommonCharacter);
            break;
        case Codes::HighFallLanded:
            if (KZCameraShake* shake = _cameraShakeScript.Get()) shake->DoCameraShake(0.05f, 0.02f);
            break;
        case Codes::ReadyDone:
            if (_gameState == GameState::GameReady) _gameState = GameState::GamePlayMode;
            break;
        case Codes::BubbleModeOn:
        case Codes::BubbleModeOff:
            if (ui != nullptr) ui->DisplayBubbleMode(state == Codes::BubbleModeOn);
            break;
        case Codes::ShowEnterButton:
        case Codes::HideEnterButton:
            if (ui != nullptr) ui->DisplayEnterButton(state == Codes::ShowEnterButton);
            break;
        case Codes::DeathMotionDone:
            if (!StageCleared()) _gameState = GameState::GameOver;
            break;
        case Codes::EndPointReached:
            _gameState = GameState::GameSuccess;
            break;
        default:
            break;
    }
}

void GameManager::ShamanCharacterSpeedEvent(ShamanCommonCharacter* /*shamanCommonCharacter*/, float characterSpeed) {
    _characterMoveSpeed = characterSpeed;
    GameParallaxManager* parallax = _parallaxManager.Get();
    if (parallax == nullptr) return;
    if (_currentGameStageSetMode == Mode::NONE) {
        parallax->ChangeSpeedStageLayer(characterSpeed);
        return;
    }
    parallax->ChangeSpeedStageLayer(CameraAtLimit() ? 0.0f : _characterMoveSpeed);
}

void GameManager::CharacterDies(int deadType) {
    // The end point reached earlier in the frame stands: nothing after it undoes the success.
    if (StageCleared()) return;
    if (deadType != NoDeadType) _playerDeadType = deadType;
    _gameState = GameState::GamePlayerDead;
}

void GameManager::DamageCharacter(float damage, int deadType) {
    if (IsDefenseUP()) damage *= DefenseUPValue();
    UserDataManager* userData = Managers::UserData();
    float health = userData->GamePlayCharacterHealthGauge - damage;
    if (health <= 0.0f) {
        health = 0.0f;
        CharacterDies(deadType);
    }
    userData->GamePlayCharacterHealthGauge = health;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayCharacterHealthGaugeBarInfo(health);
}

void GameManager::AddScore(int score) {
    UserDataManager* userData = Managers::UserData();
    userData->GamePlayScore = userData->GamePlayScore + score;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayGamePlayScoreInfo(userData->GamePlayScore, 1);
}

void GameManager::AddAchievement() {
    UserDataManager* userData = Managers::UserData();
    userData->GameStageAchievementElementCount = userData->GameStageAchievementElementCount + 1;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayStageAchievementInfo(1);
}

void GameManager::EatFood(float foodEnergy, int foodKind) {
    ProcessingMissionData(MissionFood, 1);
    const FoodMissions own = FoodMissionsOf(static_cast<FoodObjectType>(foodKind));
    if (own.first != 0) ProcessingMissionData(own.first, 1);
    if (own.second != 0) ProcessingMissionData(own.second, 1);
    PlayFX(static_cast<int>(FX::FX_Eat1));
    UserDataManager* userData = Managers::UserData();
    float health = userData->GamePlayCharacterHealthGauge + foodEnergy;
    if (ShamanCommonCharacter* character = _currentCharacter.Get()) {
        health = std::min(health, static_cast<float>(character->HealthGaugeMaxAmount));
    }
    userData->GamePlayCharacterHealthGauge = health;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayCharacterHealthGaugeBarInfo(health);
}

void GameManager::GainCoin(int coinValue) {
    ProcessingMissionData(MissionCoin, 1);
    PlayFX(static_cast<int>(FX::FX_GainCoin1));
    UserDataManager* userData = Managers::UserData();
    userData->GamePlayCoinItemCount = userData->GamePlayCoinItemCount + coinValue;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get())
        ui->DisplayGamePlayCoinInfo(userData->GamePlayCoinItemCount, 1);
}

void GameManager::GainBullet(int bulletValue) {
    PlayFX(static_cast<int>(FX::FX_GainBullet1));
    UserDataManager* userData = Managers::UserData();
    int count = userData->GamePlayBulletItemCount + bulletValue;
    if (ShamanCommonCharacter* character = _currentCharacter.Get()) {
        count = std::min(count, static_cast<int>(character->MaxBulletWeaponAmount));
    }
    userData->GamePlayBulletItemCount = count;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayBulletItemInfo(count, 1);
}

void GameManager::GainKey(int keyIndexNumber, engine::Vector3 worldPosition) {
    PlayFX(static_cast<int>(FX::FX_GainCollection1));
    UserDataManager* userData = Managers::UserData();
    userData->SetGamePlayKeyCollections(keyIndexNumber);
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) {
        ui->DisplayStageKeyCollectionsInfo(ScreenPositionOf(worldPosition));
    }
}

void GameManager::GetPlacedPickUp(PatternObject* po, int code) {
    auto* pickUp = dynamic_cast<StagePatternObjectPickUp*>(po);
    if (pickUp == nullptr) return;
    UserDataManager* userData = Managers::UserData();
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    const engine::Vector3 where = po->GetTransform().Position();
    switch (code) {
        case Codes::Food: {
            auto* food = dynamic_cast<StagePatternObjectFood*>(po);
            if (food == nullptr) return;
            EatFood(food->FoodEnergy(), static_cast<int>(food->_foodObjectType));
            break;
        }
        case Codes::Coin: {
            auto* coin = dynamic_cast<StagePatternObjectCoin*>(po);
            if (coin == nullptr) return;
            GainCoin(coin->CoinValue());
            break;
        }
        case Codes::BulletWeapon: {
            auto* bullet = dynamic_cast<StagePatternObjectBulletWeapon*>(po);
            if (bullet == nullptr) return;
            GainBullet(bullet->BulletWeaponValue());
            break;
        }
        case Codes::Collections: {
            auto* star = dynamic_cast<StagePatternObjectCollections*>(po);
            if (star == nullptr) return;
            PlayFX(static_cast<int>(FX::FX_GainCollection1));
            if (userData != nullptr) {
                userData->SetGamePlayCollections(star->IndexNumber());
                if (ui != nullptr) ui->DisplayStageCollectionsInfo(star->IndexNumber(), ScreenPositionOf(where));
            }
            break;
        }
        case Codes::SpecialCollections: {
            auto* special = dynamic_cast<StagePatternObjectSpecialCollections*>(po);
            if (special == nullptr) return;
            PlayFX(static_cast<int>(FX::FX_GainCollection1));
            if (userData != nullptr && !special->IsAlreadyCollected()) {
                userData->SetGamePlaySpecialCollections(special->IndexNumber());
                if (ui != nullptr)
                    ui->DisplayStageSpecialCollectionsInfo(special->IndexNumber(), ScreenPositionOf(where));
            }
            break;
        }
        case Codes::KeyCollections: {
            auto* key = dynamic_cast<StagePatternObjectKeyCollections*>(po);
            if (key == nullptr) return;
            GainKey(key->IndexNumber(), where);
            break;
        }
        default:
            return;
    }
    AddScore(pickUp->ObjectScore());
    AddAchievement();
}

void GameManager::ShamanCharacterGetObjectEvent(PatternObject* po, float sendValue) {
    if (po == nullptr) return;
    const int code = static_cast<int>(std::lround(sendValue));
    Trace("object", code);
    UserDataManager* userData = Managers::UserData();
    switch (code) {
        case Codes::SinkingPlatform: {
            auto* sinking = po->GetGameObject().GetComponent<StagePatternObjectPlatformSinken>();
            // After the clear the health shown stays as it was.
            if (sinking == nullptr || StageCleared()) return;
            if (userData != nullptr) userData->GamePlayCharacterHealthGauge = 0.0f;
            if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayCharacterHealthGaugeBarInfo(0.0f);
            using Sinken = StagePatternObjectPlatformSinken::PlatformSinkenType;
            switch (sinking->GetPlatformSinkenType()) {
                case Sinken::Lava:
                    CharacterDies(DeadTypeLava);
                    break;
                case Sinken::DeepWater:
                    CharacterDies(DeadTypeDeepWater);
                    break;
                case Sinken::Cliff:
                    CharacterDies(DeadTypeCliff);
                    break;
                case Sinken::None:
                    CharacterDies(NoDeadType);
                    break;
            }
            return;
        }
        case Codes::Gate: {
            auto* gate = po->GetGameObject().GetComponent<StagePatternObjectGateTrap>();
            if (gate == nullptr) return;
            const int answer = gate->CheckKeyIndexNumber();
            if (answer == StagePatternObjectGateTrap::KeyIsMissing) {
                PlayFX(static_cast<int>(FX::FX_Alarm1));
                if (userData != nullptr)
                    ShowToast(KeyMissingText(gate->KeyIndexNumber(), userData->LanguageCode), 2.0f, 2);
            } else if (answer == StagePatternObjectGateTrap::Opening && userData != nullptr) {
                userData->RemoveGamePlayKeyCollections(gate->KeyIndexNumber());
                if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayStageKeyCollectionsRemove();
            }
            return;
        }
        case Codes::Information: {
            auto* hint = dynamic_cast<StagePatternObjectInformationObject*>(po);
            if (hint == nullptr) return;
            ShowToast(InformationText(hint->InformationIndexNumber(), userData->LanguageCode), 0.5f, 1);
            return;
        }
        case Codes::DamagingTrap:
        case Codes::EnemyMove:
        case Codes::EnemyBound:
        case Codes::EnemyElevator:
        case Codes::EnemyThrow:
        case Codes::EnemyProjectile:
        case Codes::EnemyGhost:
        case Codes::EnemyBoss: {
            const Hit hit = HitOf(po, code);
            if (hit.applies) DamageCharacter(hit.damage, hit.deadType);
            return;
        }
        case Codes::Food:
        case Codes::Coin:
        case Codes::BulletWeapon:
        case Codes::Collections:
        case Codes::SpecialCollections:
        case Codes::KeyCollections:
            GetPlacedPickUp(po, code);
            return;
        case Codes::EntranceDrop:
        case Codes::EntranceSwipe:
        case Codes::EntranceMoment:
        case Codes::ExitSwipe:
        case Codes::ExitMoment:
            AnswerEntrance(*po, TakeEntrance(po, code));
            return;
        case Codes::ExitCaveSpring: {
            GameParallaxManager* parallax = _parallaxManager.Get();
            GameStageManager* stage = _gameStageManager.Get();
            if (parallax == nullptr || stage == nullptr) return;
            if (!stage->CanLeaveSection(Mode::UNDERGROUND)) {
                AnswerEntrance(*po, EntranceAnswer::Refused);
                return;
            }
            StartRoutine("ParallaxChangeStageActiveFromUndergroundToMain",
                         parallax->ChangeStageActiveFromUndergroundToMain(ModeChangeSpeed));
            StartRoutine("StageChangeStageActiveFromUndergroundToMain",
                         stage->ChangeStageActiveFromUndergroundToMain(ModeChangeSpeed));
            return;
        }
        case Codes::ComeOutEntranceSwipe:
        case Codes::ComeOutEntranceRight:
        case Codes::ComeOutEntranceLeft:
            AnswerEntrance(*po, ComeOut(1));
            return;
        case Codes::ComeOutExitSwipe:
        case Codes::ComeOutExitRight:
        case Codes::ComeOutExitLeft:
            AnswerEntrance(*po, ComeOut(2));
            return;
        default:
            return;
    }
}

void GameManager::GetDropPickUp(KZDropObject* dropObject, int code) {
    auto* drop = dynamic_cast<DropObjectPickUp*>(dropObject);
    if (drop == nullptr) return;
    switch (code) {
        case Codes::Food: {
            auto* food = dynamic_cast<DropObjectFood*>(dropObject);
            if (food == nullptr) return;
            EatFood(food->FoodEnergy(), static_cast<int>(food->_foodObjectType));
            AddScore(drop->ObjectScore());
            return;
        }
        case Codes::Coin: {
            auto* coin = dynamic_cast<DropObjectCoin*>(dropObject);
            if (coin == nullptr) return;
            GainCoin(coin->CoinValue());
            AddScore(drop->ObjectScore());
            return;
        }
        case Codes::BulletWeapon: {
            auto* bullet = dynamic_cast<DropObjectBulletWeapon*>(dropObject);
            if (bullet == nullptr) return;
            GainBullet(bullet->BulletWeaponValue());
            AddScore(drop->ObjectScore());
            return;
        }
        case Codes::KeyCollections: {
            auto* key = dynamic_cast<DropObjectKeyCollection*>(dropObject);
            if (key == nullptr) return;
            GainKey(key->IndexNumber(), dropObject->GetTransform().Position());
            AddScore(drop->ObjectScore());
            AddAchievement();
            return;
        }
        default:
            return;
    }
}

void GameManager::ShamanCharacterGetDropObjectEvent(KZDropObject* dropObject, float sendValue) {
    if (dropObject == nullptr) return;
    Trace("drop", static_cast<int>(std::lround(sendValue)));
    GetDropPickUp(dropObject, static_cast<int>(std::lround(sendValue)));
}

void GameManager::GameStageManagerEvent(GameStageSet* /*gameStageSet*/, PatternObjectSet* /*patternObjectSet*/,
                                        PatternObject* patternObject, int state) {
    constexpr int EggUsedUp = 91001;
    if (state == EggUsedUp) {
        AddAchievement();
        return;
    }
    if (patternObject == nullptr) return;
    EnemyKilled(patternObject, state);
}
