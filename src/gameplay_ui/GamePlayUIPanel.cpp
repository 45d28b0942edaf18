/*
 * Drives the heads-up display of a stage: callers push numbers and pick-up points in, and the
 * panel turns them into label texts, picture names, fills and short animations. Init methods set
 * the state at stage start, and the matching Display methods update it during play; the health
 * gauge and the mission line depend on values their Init method stored. A collected star or key
 * flies to its slot first, and the slot is repainted in the flight's done handler. Which stars,
 * keys and buffs to show is read from the user data at the moment of drawing, so that data must be
 * up to date before the call.
 */
#include "GamePlayUIPanel.h"

#include <algorithm>
#include <array>
#include <string>

#include "PanelSupport.h"
#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/KZParticleUIObject.h"
#include "gameplay_ui/KZTween.h"

namespace {

// The three looks of a star slot: held from before, not held, and taken in the current play.
// ShowCollectionSlot picks between them.
constexpr const char* StarAcquired = "Img_CollectionUIStar_Acquired";
constexpr const char* StarEmpty = "Img_CollectionUIStar_Empty";
constexpr const char* StarFill = "Img_CollectionUIStar_Fill";

// Ties a key number to its two pictures, one for the sprite in flight and one for the slot it
// lands in.
struct KeyPictures {
    int key;
    const char* flying;
    const char* slot;
};
// The order in which a held key is looked for.
constexpr std::array<KeyPictures, 4> Keys{{
    {1001, "Img_KeyCollectionYellowKey_Effect", "Img_KeyCollectionUIYellowKey_Fill"},
    {1002, "Img_KeyCollectionBlueKey_Effect", "Img_KeyCollectionUIBlueKey_Fill"},
    {1003, "Img_KeyCollectionRedKey_Effect", "Img_KeyCollectionUIRedKey_Fill"},
    {1004, "Img_KeyCollectionGreenKey_Effect", "Img_KeyCollectionUIGreenKey_Fill"},
}};

// The display has one key slot, so one key has to be chosen. With 1002 and 1004 both held, the
// entry for 1002 is returned because it stands earlier in the table. The pointer refers to the
// constant table and stays valid; null means that no listed key is held, and the callers then
// leave the picture as it is.
const KeyPictures* FirstHeldKey(const UserDataManager& userData) {
    for (const KeyPictures& key : Keys) {
        if (userData.CheckGamePlayKeyCollections(key.key)) return &key;
    }
    return nullptr;
}

// Builds the counter behind the mission text: 3 and 10 give "(3/10)". Numbers past the condition
// are shown as they come, so 12 and 10 give "(12/10)".
std::string Progress(int cumulativeNumber, int missionCondition) {
    return "(" + std::to_string(cumulativeNumber) + "/" + std::to_string(missionCondition) + ")";
}

// Shows the sprite and moves it to a world point with z forced to 0, so the depth of the pick-up
// point does not carry over to the interface. The sprite must not be null; both callers test it
// first.
void PlaceAt(engine::UiSprite* sprite, engine::Vector3 worldPoint) {
    sprite->GetGameObject().SetActive(true);
    sprite->GetTransform().SetPosition({worldPoint.x, worldPoint.y, 0.0f});
}

// An effect that is not assigned or no longer exists is skipped, so the flight still ends normally
// without its particles.
void BurstAt(const engine::Handle<KZParticleUIObject>& effect, engine::Vector3 worldPoint) {
    if (KZParticleUIObject* particles = effect.Get()) particles->ResetEffectObject(worldPoint);
}

}  // namespace

// Looks the tween up once, so that StartEffectStageAchievementInfo need not search the label's
// components on every call.
void GamePlayUIPanel::Awake() {
    if (engine::UiLabel* label = _stageAchievementLabel.Get()) {
        _stageAchievementLabelTween = label->GetGameObject().GetComponent<KZTween>();
    }
}

// Shows the score and coin widgets and puts them at fixed local positions, replacing whatever
// positions the scene gave them. A widget that is not assigned is passed over.
void GamePlayUIPanel::Start() {
    const auto place = [](auto* widget, engine::Vector3 at) {
        if (widget == nullptr) return;
        widget->GetGameObject().SetActive(true);
        widget->GetTransform().SetLocalPosition(at);
    };
    place(_gamePlayScoreInfoSprite.Get(), {-320.0f, 210.0f, 0.0f});
    place(_gamePlayScoreInfoLabel.Get(), {-260.0f, 208.0f, 0.0f});
    place(_gamePlayCoinInfoSprite.Get(), {-80.0f, 210.0f, 0.0f});
    place(_gamePlayCoinInfoLabel.Get(), {-25.0f, 208.0f, 0.0f});
}

void GamePlayUIPanel::RatioCameraReposition(float cameraSize) {
    engine::Transform& transform = GetTransform();
    engine::Vector3 position = transform.LocalPosition();
    if (cameraSize == 1.2f) {
        position.y = 45.0f;
    } else if (cameraSize == 1.07f) {
        position.y = 15.0f;
    } else {
        position = {0.0f, 0.0f, 0.0f};
    }
    transform.SetLocalPosition(position);
}

void GamePlayUIPanel::DisplayGamePlayScoreInfo(int gamePlayScore) {
    PanelSupport::SetText(_gamePlayScoreInfoLabel, PanelSupport::CountText(gamePlayScore));
}

void GamePlayUIPanel::DisplayGamePlayCoinInfo(int gamePlayCoinCount) {
    PanelSupport::SetText(_gamePlayCoinInfoLabel, PanelSupport::CountText(gamePlayCoinCount));
}

// Sets the scale for later gauge updates and sizes the frame. Both maxima are doubled: a gauge
// maximum of 100 is stored as 200, and a character maximum of 100 gives a frame 2 * 100 + 4 = 204
// wide. The cast drops a fraction, so 50.3 gives 100 + 4 = 104.
void GamePlayUIPanel::InitCharacterHealthGaugeBarInfo(int gamePlayHealthGaugeMaxAmount,
                                                      float characterHealthGaugeMaxAmount) {
    _gamePlayHealthGaugeMaxAmount = 2.0f * static_cast<float>(gamePlayHealthGaugeMaxAmount);
    // Starts from empty, so the first health value shown makes the bar fill up from 0.
    if (engine::UiSprite* bar = _characterHealthGaugeBarSign.Get()) bar->SetFillAmount(0.0f);
    if (engine::UiSprite* frame = _characterHealthGaugeBarFrame.Get()) {
        frame->SetSize(static_cast<float>(static_cast<int>(2.0f * characterHealthGaugeMaxAmount) + 4), 20.0f);
    }
}

// Turns a health amount into a fill fraction. The amount is doubled to match the doubled maximum,
// so 30 of 100 becomes 60 / 200 = 0.3. The result is not limited to the range 0 to 1 here.
void GamePlayUIPanel::DisplayCharacterHealthGaugeBarInfo(float currentCharacterHealthGaugeAmount) {
    // With no maximum set yet there is nothing to measure against: an empty bar, not a division by 0.
    const float fill = _gamePlayHealthGaugeMaxAmount > 0.0f
                           ? 2.0f * currentCharacterHealthGaugeAmount / _gamePlayHealthGaugeMaxAmount
                           : 0.0f;
    StartEffectCharacterHealthGaugeBarInfo(fill);
}

// Stops a running move before starting the next, since two routines would otherwise write
// different fills to the same bar. The new move starts from wherever the bar stands, so quick hits
// join up without a jump. Both calls must use the same routine name for the stop to find it.
void GamePlayUIPanel::StartEffectCharacterHealthGaugeBarInfo(float currentCharacterHealthGaugeFillAmount) {
    StopRoutine("EffectCharacterHealthGaugeBarInfoModule");
    StartRoutine("EffectCharacterHealthGaugeBarInfoModule",
                 EffectCharacterHealthGaugeBarInfoModule(currentCharacterHealthGaugeFillAmount));
}

// Blends the fill in a straight line from its present value to the target. Going from 0.8 to 0.2,
// the bar stands at 0.8 - 0.6 * 0.5 = 0.5 when t is 0.5. The sprite is fetched once and kept as a
// plain pointer for the whole move.
engine::Routine GamePlayUIPanel::EffectCharacterHealthGaugeBarInfoModule(float target) {
    engine::UiSprite* bar = _characterHealthGaugeBarSign.Get();
    if (bar == nullptr) co_return;
    const float before = bar->FillAmount();
    float t = 0.0f;
    // Waits before the first time step, so the frame in which the move was started does not count
    // towards it.
    co_await engine::NextFrame();
    while (true) {
        t += engine::Time::DeltaTime() * GaugeSpeed;
        if (t >= 1.0f) break;
        bar->SetFillAmount(before + (target - before) * t);
        co_await engine::NextFrame();
    }
    // Lands exactly on the target, which the blend alone may miss by a rounding step.
    bar->SetFillAmount(target);
}

// Loads the selected stage's mission text in the user's language and shows it with its counter.
// Index number 0 ends the method early, leaving both the label and the stored text unchanged. A
// message that is not found counts as empty text, so the counter stands alone.
void GamePlayUIPanel::InitMissionInfoData() {
    UserDataManager* userData = Managers::UserData();
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const UserDataManager::StageMissionData mission = userData->GetStageMissionData(userData->SelectStageLevel);
    if (mission.IndexNumber == 0) return;
    std::string text = balance->GetMissionMessage(mission.IndexNumber, userData->LanguageCode).value_or("");
    // Line breaks become spaces to keep the mission on a single line of text.
    PanelSupport::ReplaceAll(text, "\n", " ");
    text = PanelSupport::MissionMarkup(std::move(text), "[ff0000]");
    // Kept without the counter, so that DisplayMissionInfoData can append new numbers without
    // loading and formatting the message again. Storing the full label text would pile one counter
    // upon another.
    _missionInfoDataLabelText = text;
    PanelSupport::SetText(_missionInfoDataLabel, text + Progress(mission.CumulativeNumber, mission.MissionCondition));
}

void GamePlayUIPanel::DisplayMissionInfoData(int cumulativeNumber, int missionCondition) {
    PanelSupport::SetText(_missionInfoDataLabel,
                          _missionInfoDataLabelText + Progress(cumulativeNumber, missionCondition));
}

// Paints one star slot. A star taken in this play wins over one acquired earlier, and without
// either the slot is empty. With withThisPlay false the current play is left out of account. The
// index goes straight into a three-element array, so it must be 0, 1 or 2.
void GamePlayUIPanel::ShowCollectionSlot(int index, bool withThisPlay) {
    UserDataManager* userData = Managers::UserData();
    const engine::Handle<engine::UiSprite>* slots[] = {&_collectionStar1Sprite, &_collectionStar2Sprite,
                                                       &_collectionStar3Sprite};
    const char* picture = StarEmpty;
    if (withThisPlay && userData->CheckGamePlayCollections(index)) {
        picture = StarFill;
    } else if (userData->CheckAcquiredCollections(index)) {
        picture = StarAcquired;
    }
    PanelSupport::SetSprite(*slots[index], picture);
}

// The opening state shows stars from earlier plays; those of the current play are added when a
// flight lands.
void GamePlayUIPanel::InitStageCollectionsInfo() {
    for (int i = 0; i < 3; ++i) ShowCollectionSlot(i, false);
}

// Sends the flying star from the pick-up point to its slot. The slot keeps its old picture until
// the done handler runs. Without a flying sprite the method returns at once, and the slots are not
// repainted either.
void GamePlayUIPanel::DisplayStageCollectionsInfo(int collectionIndexNumber, engine::Vector3 gainScreenPosition) {
    engine::UiSprite* star = _effectCollectonStar1IconSprite.Get();
    if (star == nullptr) return;
    PlaceAt(star, gainScreenPosition);
    engine::GameObject& object = star->GetGameObject();
    // Shrinks the star while it flies. This tween has no callback, so the end of the flight, and
    // not the end of the scaling, finishes the effect.
    PanelSupport::PlayScale(object, {1.0f, 1.0f, 1.0f}, {0.5f, 0.5f, 1.0f}, 0.5f, false, this, "", nullptr);
    engine::Vector3 target;
    const engine::Handle<engine::UiSprite>* slots[] = {&_collectionStar1Sprite, &_collectionStar2Sprite,
                                                       &_collectionStar3Sprite};
    // Guards the array access below. An index outside 0 to 2, or a slot that is not assigned,
    // leaves the target at its default value, and the flight still runs and reports its end.
    if (collectionIndexNumber >= 0 && collectionIndexNumber < 3) {
        if (engine::UiSprite* slot = slots[collectionIndexNumber]->Get()) {
            const engine::Vector3 local = slot->GetTransform().LocalPosition();
            target = {local.x, local.y, 0.0f};
        }
    }
    // The start point is read back as a local position, so PlaceAt must have set the world
    // position before this line. The handler is given both by name and as a callable.
    PanelSupport::PlayMove(object, object.GetTransform().LocalPosition(), target, 0.3f, false, this,
                           "effectCollectionStar1IconTweenPositionDone",
                           [this] { effectCollectionStar1IconTweenPositionDone(); });
}

// Ends a star's flight. All three slots are repainted from the user data, so the landing does not
// need to know which star arrived. Three stars taken in this play set off the firecracker; with
// one or two it is the smaller burst. The slots are updated even when the flying sprite is gone.
void GamePlayUIPanel::effectCollectionStar1IconTweenPositionDone() {
    engine::UiSprite* star = _effectCollectonStar1IconSprite.Get();
    int takenNow = 0;
    for (int i = 0; i < 3; ++i) {
        ShowCollectionSlot(i, true);
        if (Managers::UserData()->CheckGamePlayCollections(i)) ++takenNow;
    }
    if (star == nullptr) return;
    const engine::Vector3 at = star->GetTransform().Position();
    BurstAt(takenNow == 3 ? _UIEffect_Firecracker : _UIEffect_boom1, at);
    star->GetGameObject().SetActive(false);
}

void GamePlayUIPanel::InitStageKeyCollectionsInfo() {
    PanelSupport::SetShown(_keyCollection1IconSprite, false);
}

void GamePlayUIPanel::DisplayStageKeyCollectionsRemove() {
    PanelSupport::SetShown(_keyCollection1IconSprite, false);
}

// The key's counterpart of the star flight. The flying picture follows the key held in the user
// data, so the key must be recorded there before this call; with none held, the sprite keeps its
// previous picture.
void GamePlayUIPanel::DisplayStageKeyCollectionsInfo(engine::Vector3 gainScreenPosition) {
    engine::UiSprite* key = _effectKeyCollectonIconSprite.Get();
    if (key == nullptr) return;
    key->GetGameObject().SetActive(true);
    if (const KeyPictures* held = FirstHeldKey(*Managers::UserData()))
        PanelSupport::SetSprite(_effectKeyCollectonIconSprite, held->flying);
    PlaceAt(key, gainScreenPosition);
    engine::GameObject& object = key->GetGameObject();
    PanelSupport::PlayScale(object, {1.0f, 1.0f, 1.0f}, {0.625f, 0.625f, 1.0f}, 0.5f, false, this, "", nullptr);
    engine::Vector3 target;
    // The slot's local position is used whole, z included, unlike the star's target, which has z
    // set to 0. Reading it works while the slot is hidden.
    if (engine::UiSprite* slot = _keyCollection1IconSprite.Get()) target = slot->GetTransform().LocalPosition();
    PanelSupport::PlayMove(object, object.GetTransform().LocalPosition(), target, 0.3f, false, this,
                           "effectKeyCollection1IconTweenPositionDone",
                           [this] { effectKeyCollection1IconTweenPositionDone(); });
}

// Ends the key's flight: the slot appears now, with the picture of the first held key, and the
// flying sprite is hidden after the burst has taken its position.
void GamePlayUIPanel::effectKeyCollection1IconTweenPositionDone() {
    PanelSupport::SetShown(_keyCollection1IconSprite, true);
    if (const KeyPictures* held = FirstHeldKey(*Managers::UserData()))
        PanelSupport::SetSprite(_keyCollection1IconSprite, held->slot);
    engine::UiSprite* key = _effectKeyCollectonIconSprite.Get();
    if (key == nullptr) return;
    BurstAt(_UIEffect_boom2, key->GetTransform().Position());
    key->GetGameObject().SetActive(false);
}

// Shows the achieved share of the stage as a percentage. The count is cut to a whole number first,
// so 7.9 of 8 counts as 7 and gives 87.5. From 100 upwards the text is a plain "100%", without
// decimals and without going higher.
void GamePlayUIPanel::DisplayStageAchievementInfo() {
    UserDataManager* userData = Managers::UserData();
    const int total = userData->GameStageTotalAchievementElementCount;
    // A stage with no elements shows 0 rather than a quotient of nothing.
    const double rate =
        total != 0 ? static_cast<double>(static_cast<int>(userData->GameStageAchievementElementCount)) / total * 100.0
                   : 0.0;
    PanelSupport::SetText(_stageAchievementLabel, rate >= 100.0 ? "100%" : engine::NumberText::TwoDecimals(rate) + "%");
}

// A short pulse: the label jumps to double size and the tween brings it back to normal in 0.1.
void GamePlayUIPanel::StartEffectStageAchievementInfo() {
    engine::UiLabel* label = _stageAchievementLabel.Get();
    if (label == nullptr) return;
    label->GetTransform().SetLocalScale({2.0f, 2.0f, 1.0f});
    if (KZTween* tween = _stageAchievementLabelTween.Get()) tween->ScaleTo(0.1f, {1.0f, 1.0f, 1.0f});
}

// Lays out the active buffs from left to right without gaps. With power and stamina active but not
// defense, power stands at x = -350 and stamina moves up to -315. An inactive icon is hidden and
// takes no space.
void GamePlayUIPanel::DisplayItemIconInfo() {
    UserDataManager* userData = Managers::UserData();
    const engine::Handle<engine::UiSprite>* icons[] = {&_itemPowerUpIconSprite, &_itemDefenseUpIconSprite,
                                                       &_itemStaminaUpIconSprite};
    const bool active[] = {userData->IsGamePlayPowerUP, userData->IsGamePlayDefenseUP, userData->IsGamePlayStaminaUP};
    float x = -350.0f;
    for (int i = 0; i < 3; ++i) {
        // Hiding first clears an icon whose buff has ended since the last call.
        PanelSupport::SetShown(*icons[i], false);
        if (!active[i]) continue;
        if (engine::UiSprite* icon = icons[i]->Get()) {
            icon->GetGameObject().SetActive(true);
            icon->GetTransform().SetLocalPosition({x, 110.0f, 0.0f});
        }
        x += 35.0f;
    }
}

void GamePlayUIPanel::OnClickPauseButton() {
    GamePlayUIPanelEvent.Raise(this, CodePause);
}

// The two flight handlers are registered under the same names that are passed to PlayMove, so a
// rename has to be made in both places.
void GamePlayUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<GamePlayUIPanel>("GamePlayUIPanel")
        .Field("_gamePlayScoreInfoSprite", &GamePlayUIPanel::_gamePlayScoreInfoSprite)
        .Field("_gamePlayScoreInfoLabel", &GamePlayUIPanel::_gamePlayScoreInfoLabel)
        .Field("_gamePlayCoinInfoSprite", &GamePlayUIPanel::_gamePlayCoinInfoSprite)
        .Field("_gamePlayCoinInfoLabel", &GamePlayUIPanel::_gamePlayCoinInfoLabel)
        .Field("_characterHealthGaugeBarFrame", &GamePlayUIPanel::_characterHealthGaugeBarFrame)
        .Field("_characterHealthGaugeBarSign", &GamePlayUIPanel::_characterHealthGaugeBarSign)
        .Field("_missionInfoDataLabel", &GamePlayUIPanel::_missionInfoDataLabel)
        .Field("_collectionStar1Sprite", &GamePlayUIPanel::_collectionStar1Sprite)
        .Field("_collectionStar2Sprite", &GamePlayUIPanel::_collectionStar2Sprite)
        .Field("_collectionStar3Sprite", &GamePlayUIPanel::_collectionStar3Sprite)
        .Field("_effectCollectonStar1IconSprite", &GamePlayUIPanel::_effectCollectonStar1IconSprite)
        .Field("_UIEffect_boom1", &GamePlayUIPanel::_UIEffect_boom1)
        .Field("_UIEffect_boom2", &GamePlayUIPanel::_UIEffect_boom2)
        .Field("_UIEffect_Firecracker", &GamePlayUIPanel::_UIEffect_Firecracker)
        .Field("_specialCollection1IconSprite", &GamePlayUIPanel::_specialCollection1IconSprite)
        .Field("_effectSpecialCollectonIconSprite", &GamePlayUIPanel::_effectSpecialCollectonIconSprite)
        .Field("_keyCollection1IconSprite", &GamePlayUIPanel::_keyCollection1IconSprite)
        .Field("_effectKeyCollectonIconSprite", &GamePlayUIPanel::_effectKeyCollectonIconSprite)
        .Field("_stageAchievementLabel", &GamePlayUIPanel::_stageAchievementLabel)
        .Field("_itemPowerUpIconSprite", &GamePlayUIPanel::_itemPowerUpIconSprite)
        .Field("_itemDefenseUpIconSprite", &GamePlayUIPanel::_itemDefenseUpIconSprite)
        .Field("_itemStaminaUpIconSprite", &GamePlayUIPanel::_itemStaminaUpIconSprite)
        .Method("OnClickPauseButton", &GamePlayUIPanel::OnClickPauseButton)
        .Method("effectCollectionStar1IconTweenPositionDone",
                &GamePlayUIPanel::effectCollectionStar1IconTweenPositionDone)
        .Method("effectKeyCollection1IconTweenPositionDone",
                &GamePlayUIPanel::effectKeyCollection1IconTweenPositionDone);
}
