#pragma once

// The heads-up display of a stage: score, coins, the health gauge, the mission line, three
// collection stars, the key slot, the achievement rate and the buff icons, with the pause button.
// It shows what the game-play manager tells it through the hub and reads the play values it needs
// from the user data. Its motion runs on scaled time, so it freezes while the game is paused.
//
// Collected stars and keys fly from the pick-up point (a world point of the interface camera) to
// their slot; the flying sprites and the slots share one parent, so the flights move local
// positions.

#include <functional>
#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class ComponentRegistry;
class UiLabel;
class UiSprite;
}  // namespace engine

class KZParticleUIObject;
class KZTween;

class GamePlayUIPanel : public engine::Component {
public:
    static constexpr int CodePause = 10;
    // Health gauge moves take 1/1.5 s of scaled time, whatever their size.
    static constexpr float GaugeSpeed = 1.5f;

    using GamePlayUIPanelDelegate = std::function<void(GamePlayUIPanel*, int)>;
    engine::Event<GamePlayUIPanel*, int> GamePlayUIPanelEvent;

    void RatioCameraReposition(float cameraSize);
    void DisplayGamePlayScoreInfo(int gamePlayScore);
    void StartEffectGamePlayScoreInfo() {}
    void DisplayGamePlayCoinInfo(int gamePlayCoinCount);
    void StartEffectGamePlayCoinInfo() {}
    void InitCharacterHealthGaugeBarInfo(int gamePlayHealthGaugeMaxAmount, float characterHealthGaugeMaxAmount);
    void DisplayCharacterHealthGaugeBarInfo(float currentCharacterHealthGaugeAmount);
    void StartEffectCharacterHealthGaugeBarInfo(float currentCharacterHealthGaugeFillAmount);
    void InitMissionInfoData();
    void DisplayMissionInfoData(int cumulativeNumber, int missionCondition);
    void InitStageCollectionsInfo();
    void DisplayStageCollectionsInfo(int collectionIndexNumber, engine::Vector3 gainScreenPosition);
    void InitStageSpecialCollectionsInfo() {}
    void DisplayStageSpecialCollectionsInfo(int, engine::Vector3) {}
    void InitStageKeyCollectionsInfo();
    void DisplayStageKeyCollectionsRemove();
    void DisplayStageKeyCollectionsInfo(engine::Vector3 gainScreenPosition);
    void DisplayStageAchievementInfo();
    void StartEffectStageAchievementInfo();
    void DisplayItemIconInfo();
    void OnClickPauseButton();

    void effectCollectionStar1IconTweenPositionDone();
    void effectKeyCollection1IconTweenPositionDone();

    // Twice the bar's maximum health, as set at stage start.
    float GamePlayHealthGaugeMaxAmount() const { return _gamePlayHealthGaugeMaxAmount; }
    const std::string& MissionInfoDataLabelText() const { return _missionInfoDataLabelText; }

    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine EffectCharacterHealthGaugeBarInfoModule(float target);
    void ShowCollectionSlot(int index, bool withThisPlay);

    engine::Handle<engine::UiSprite> _gamePlayScoreInfoSprite;
    engine::Handle<engine::UiLabel> _gamePlayScoreInfoLabel;
    engine::Handle<engine::UiSprite> _gamePlayCoinInfoSprite;
    engine::Handle<engine::UiLabel> _gamePlayCoinInfoLabel;
    engine::Handle<engine::UiSprite> _characterHealthGaugeBarFrame;
    engine::Handle<engine::UiSprite> _characterHealthGaugeBarSign;
    engine::Handle<engine::UiLabel> _missionInfoDataLabel;
    std::string _missionInfoDataLabelText;
    engine::Handle<engine::UiSprite> _collectionStar1Sprite;
    engine::Handle<engine::UiSprite> _collectionStar2Sprite;
    engine::Handle<engine::UiSprite> _collectionStar3Sprite;
    engine::Handle<engine::UiSprite> _effectCollectonStar1IconSprite;
    engine::Handle<KZParticleUIObject> _UIEffect_boom1;
    engine::Handle<KZParticleUIObject> _UIEffect_boom2;
    engine::Handle<KZParticleUIObject> _UIEffect_Firecracker;
    engine::Handle<engine::UiSprite> _specialCollection1IconSprite;
    engine::Handle<engine::UiSprite> _effectSpecialCollectonIconSprite;
    engine::Handle<engine::UiSprite> _keyCollection1IconSprite;
    engine::Handle<engine::UiSprite> _effectKeyCollectonIconSprite;
    engine::Handle<engine::UiLabel> _stageAchievementLabel;
    engine::Handle<KZTween> _stageAchievementLabelTween;
    engine::Handle<engine::UiSprite> _itemPowerUpIconSprite;
    engine::Handle<engine::UiSprite> _itemDefenseUpIconSprite;
    engine::Handle<engine::UiSprite> _itemStaminaUpIconSprite;
    float _gamePlayHealthGaugeMaxAmount = 0.0f;
};
