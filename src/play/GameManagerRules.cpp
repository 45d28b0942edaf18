// The game rules: what the play values, the heads-up display and the game state do when the
// character, the stage objects, the enemies and the panels report their codes.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "character/ShamanCharacterCodes.h"
#include "character/ShamanCommonCharacter.h"
#include "core/AudioManager.h"
#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Transform.h"
#include "engine/render/Camera.h"
#include "gameplay_ui/GamePlaySceneUIManager.h"
#include "objects/PickUpKinds.h"
#include "play/GameManager.h"
#include "stage/GameParallaxManager.h"
#include "stage/GameStageManager.h"
#include "stage/KZCameraShake.h"
#include "stage/KZDropObject.h"
#include "stage/PatternObject.h"
#include "stage/ShamanContactReport.h"

namespace {

using Codes = ShamanCharacterCodes;
using FX = AudioManager::FX_SOUND;

// Mission codes of the game's events.
constexpr int MissionCoin = 201;
constexpr int MissionFood = 301;

// Hint texts by the sign's number, read in place; an empty text for a number without one.
std::string_view InformationText(int number, std::string_view language) {
    // The longest int, -2147483648, has 11 characters, so the name takes at most 11 + 11 + 6
    // characters plus the terminator, 29 in all, and the 32 never cut it short.
    char name[32];
    std::snprintf(name, sizeof name, "Information%dString", number);
    return Constant::TwoLanguageText(name, language);
}

// A number that is none of the four keys gives an empty text, which ShowToast drops, so
// BumpIntoGate then sounds its alarm without a message.
std::string KeyMissingText(int keyIndexNumber, std::string_view language) {
    using Gate = ShamanContactTargets::Gate;
    switch (keyIndexNumber) {
        case Gate::YellowKey:
            return Constant::ToastMessageNeedYellowKeyString(language);
        case Gate::BlueKey:
            return Constant::ToastMessageNeedBlueKeyString(language);
        case Gate::RedKey:
            return Constant::ToastMessageNeedRedKeyString(language);
        case Gate::GreenKey:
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

// The second number is shared by related kinds: Banana1 and Banana3 both give 351, GreenApple1 and
// RedApple1 both give 352. EatFood casts a plain int to the kind, so a value outside the enum also
// has to end in the empty pair.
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

}  // namespace

// The result is a percentage: 7 of 8 elements is 87.5, and 12 of 10 would be 120 but is held at
// 100. EnterGameSuccess relies on a full count reaching 100 to raise its mission.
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
    Managers::Audio()->PlayFXSound(static_cast<FX>(fxSound), false);
}

void GameManager::ShowToast(std::string_view message, float displayTime, int displayPositionType) {
    if (message.empty()) return;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get())
        ui->ToastUIPanelAppearAction(message, displayTime, displayPositionType);
}

engine::Vector3 GameManager::ScreenPositionOf(engine::Vector3 worldPosition) const {
    engine::Camera* camera = _mainCamera.Get();
    return camera != nullptr ? camera->WorldToScreenPoint(worldPosition) : engine::Vector3{};
}

// A stage has one mission of one type, so callers report an event under every number it may count
// for, and those that do not match are dropped here. Banana1 is reported as 301, 311 and 351; on a
// stage whose mission type is 351 the last one counts. A mission already attained takes no further
// work.
void GameManager::ProcessingMissionData(int missionType, int workingValue) {
    UserDataManager* userData = Managers::UserData();
    const int stage = userData->SelectStageLevel;
    const UserDataManager::StageMissionData mission = userData->GetStageMissionData(stage);
    if (mission.IsAttain || mission.MissionType != missionType) return;
    userData->UpdateStageMissionData(stage, workingValue);
    // The first read is a value taken before the update, so the numbers for the display have to be
    // read again.
    const UserDataManager::StageMissionData updated = userData->GetStageMissionData(stage);
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) {
        ui->DisplayMissionInfoData(updated.CumulativeNumber, updated.MissionCondition);
    }
}

// State changes made here are requests: _gameState is assigned, and the running StateRoutine
// notices the difference on a later frame and starts the next state.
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
            // The check keeps a ready report from pulling the game out of another state, for
            // example out of a pause.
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
            // A death motion that ends after the end point was reached must not replace the
            // success with a game over.
            if (!StageCleared()) _gameState = GameState::GameOver;
            break;
        case Codes::EndPointReached:
            // Set without a condition, so it also wins over a death requested earlier in the same
            // frame.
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
    // In mode NONE the layers follow the character's speed as it is. In the other modes they get
    // speed 0 while the camera is at its limit, or the background would slide past a view that
    // stands still.
    if (_currentGameStageSetMode == Mode::NONE) {
        parallax->ChangeSpeedStageLayer(characterSpeed);
        return;
    }
    parallax->ChangeSpeedStageLayer(CameraAtLimit() ? 0.0f : _characterMoveSpeed);
}

// Requests the dead state; EnterGamePlayerDead later picks the motion from _playerDeadType. Health
// is not touched here, so callers see to it that the gauge is at 0.
void GameManager::CharacterDies(int deadType) {
    // The end point reached earlier in the frame stands: nothing after it undoes the success.
    if (StageCleared()) return;
    // A death reported without a type keeps the type stored before.
    if (deadType != DeadTypes::None) _playerDeadType = deadType;
    _gameState = GameState::GamePlayerDead;
}

// Health stops at 0, and reaching exactly 0 already kills: 30 health less 45 damage would be -15,
// is stored as 0 and requests the dead state, while 30 less 20 leaves 10.
void GameManager::DamageCharacter(float damage, int deadType) {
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

// Reports the food mission and the kind's own missions, then adds the energy. A kind of None or an
// unlisted number still feeds the character and counts for the general food mission.
void GameManager::EatFood(float foodEnergy, int foodKind) {
    ProcessingMissionData(MissionFood, 1);
    const FoodMissions own = FoodMissionsOf(static_cast<FoodObjectType>(foodKind));
    if (own.first != 0) ProcessingMissionData(own.first, 1);
    if (own.second != 0) ProcessingMissionData(own.second, 1);
    PlayFX(static_cast<int>(FX::FX_Eat1));
    UserDataManager* userData = Managers::UserData();
    float health = userData->GamePlayCharacterHealthGauge + foodEnergy;
    if (ShamanCommonCharacter* character = _currentCharacter.Get()) {
        // 90 health plus 25 energy is 115, which a maximum of 100 cuts to 100. Without a character
        // there is no maximum to apply and the sum is stored as it is.
        health = std::min(health, static_cast<float>(character->HealthGaugeMaxAmount));
    }
    // A value above 0 also ends starvation: HealthGaugeConsumptionModule reads this gauge each
    // frame while starved and then goes back to draining.
    userData->GamePlayCharacterHealthGauge = health;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayCharacterHealthGaugeBarInfo(health);
}

// The mission moves by 1 per coin picked up, whatever the coin is worth, while the counter grows
// by coinValue: a coin worth 5 adds 5 to the counter and 1 to the mission.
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
        // 28 bullets plus 5 with a maximum of 30 gives 30; the surplus is lost, not kept for
        // later.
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

// Hands over what the gift holds but neither score nor achievement. Those are left to the callers
// because placed pick-ups and drops count differently: the first add an element each time, the
// second just for a key. A code not listed gives nothing.
void GameManager::TakeGift(const ShamanContactTargets::PickUp::Gift& gift, engine::Vector3 worldPosition) {
    UserDataManager* userData = Managers::UserData();
    GamePlaySceneUIManager* ui = _gameUIManager.Get();
    switch (gift.code) {
        case Codes::Food:
            EatFood(gift.energy, gift.kind);
            break;
        case Codes::Coin:
            GainCoin(gift.value);
            break;
        case Codes::BulletWeapon:
            GainBullet(gift.value);
            break;
        case Codes::Collections:
            PlayFX(static_cast<int>(FX::FX_GainCollection1));
            userData->SetGamePlayCollections(gift.indexNumber);
            if (ui != nullptr) ui->DisplayStageCollectionsInfo(gift.indexNumber, ScreenPositionOf(worldPosition));
            break;
        case Codes::SpecialCollections:
            PlayFX(static_cast<int>(FX::FX_GainCollection1));
            // With alreadyCollected set, the sound plays but nothing is stored or shown;
            // GetPlacedPickUp still adds the score and the element.
            if (!gift.alreadyCollected) {
                userData->SetGamePlaySpecialCollections(gift.indexNumber);
                if (ui != nullptr)
                    ui->DisplayStageSpecialCollectionsInfo(gift.indexNumber, ScreenPositionOf(worldPosition));
            }
            break;
        case Codes::KeyCollections:
            GainKey(gift.indexNumber, worldPosition);
            break;
        default:
            break;
    }
}

void GameManager::GetPlacedPickUp(const ShamanContactReport& report) {
    TakeGift(report.gift, report.po->GetTransform().Position());
    AddScore(report.gift.score);
    AddAchievement();
}

void GameManager::SinkInto(const ShamanContactReport& report) {
    // After the clear the health shown stays as it was.
    if (StageCleared()) return;
    // Sinking ignores how much health is left, so the gauge is written as 0 here instead of being
    // lowered through DamageCharacter.
    Managers::UserData()->GamePlayCharacterHealthGauge = 0.0f;
    if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayCharacterHealthGaugeBarInfo(0.0f);
    CharacterDies(report.deadType);
}

// The gate decides, and its answer is acted on here. A missing key gives the alarm and a message;
// an opening gate uses up its key. Any other answer changes nothing here.
void GameManager::BumpIntoGate(ShamanContactTargets::Gate& gate) {
    UserDataManager* userData = Managers::UserData();
    const int answer = gate.CheckKeyIndexNumber();
    if (answer == ShamanContactTargets::Gate::KeyIsMissing) {
        PlayFX(static_cast<int>(FX::FX_Alarm1));
        ShowToast(KeyMissingText(gate.KeyIndexNumber(), userData->LanguageCode), 2.0f, 2);
    } else if (answer == ShamanContactTargets::Gate::Opening) {
        userData->RemoveGamePlayKeyCollections(gate.KeyIndexNumber());
        if (GamePlaySceneUIManager* ui = _gameUIManager.Get()) ui->DisplayStageKeyCollectionsRemove();
    }
}

// Order matters: the two group tests come first and return, so the switch sees only codes that
// neither hurt nor are pick-ups.
void GameManager::ShamanCharacterGetObjectEvent(const ShamanContactReport& report) {
    PatternObject* po = report.po;
    if (po == nullptr) return;
    Trace("object", report.code);
    // An object of another class than the code names gets nothing.
    if (!report.known) return;
    if (Codes::Hurts(report.code)) {
        DamageCharacter(report.damage, report.deadType);
        return;
    }
    if (Codes::IsPickUp(report.code)) {
        GetPlacedPickUp(report);
        return;
    }
    switch (report.code) {
        case Codes::SinkingPlatform:
            SinkInto(report);
            return;
        case Codes::Gate:
            BumpIntoGate(*report.gate);
            return;
        case Codes::Information:
            ShowToast(InformationText(report.indexNumber, Managers::UserData()->LanguageCode), 0.5f, 1);
            return;
        case Codes::EntranceDrop:
        case Codes::EntranceSwipe:
        case Codes::EntranceMoment:
        case Codes::ExitSwipe:
        case Codes::ExitMoment:
            AnswerEntrance(*po, TakeEntrance(po, report.code));
            return;
        case Codes::ExitCaveSpring: {
            GameParallaxManager* parallax = _parallaxManager.Get();
            GameStageManager* stage = _gameStageManager.Get();
            // Both managers are needed before either routine starts, or the background and the
            // stage would end up in different sections.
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

void GameManager::ShamanCharacterGetDropObjectEvent(const ShamanContactReport& report) {
    KZDropObject* dropObject = report.dropObject;
    if (dropObject == nullptr) return;
    Trace("drop", report.code);
    // Drops are food, coins, bullet items and keys; only a key counts as an achievement element.
    const int code = report.code;
    // The check comes before TakeGift because that method would also accept the codes of
    // collections, which a drop does not give.
    if (!report.known ||
        (code != Codes::Food && code != Codes::Coin && code != Codes::BulletWeapon && code != Codes::KeyCollections))
        return;
    TakeGift(report.gift, dropObject->GetTransform().Position());
    AddScore(report.gift.score);
    if (code == Codes::KeyCollections) AddAchievement();
}

void GameManager::GameStageManagerEvent(GameStageSet* /*gameStageSet*/, PatternObjectSet* /*patternObjectSet*/,
                                        PatternObject* patternObject, int state) {
    constexpr int EggUsedUp = 91001;
    // This state is tested before the null check, so it counts its element even when it comes
    // without a pattern object. Every other state needs one and goes to EnemyKilled.
    if (state == EggUsedUp) {
        AddAchievement();
        return;
    }
    if (patternObject == nullptr) return;
    EnemyKilled(patternObject, state);
}
