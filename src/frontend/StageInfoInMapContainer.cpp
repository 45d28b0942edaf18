/*
 * Draws one map node in one of three looks and reports touches on it. InitStageInfoInMapContainer
 * comes first, as it copies the stage number and finds the light's tween that the later calls use.
 * SetStageInfoInMapContainer then picks the completed or the locked look from the user's record,
 * while SetLastStageInfoInMapContainer gives the current look without reading any record. Both
 * also set IsStageSelectAble, which decides whether OnClickStage raises its code.
 */
#include "StageInfoInMapContainer.h"

#include <algorithm>

#include "StageLineInMapContainer.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/NumberText.h"
#include "engine/ui/TweenRotation.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/PanelSupport.h"

namespace {
// In steps of 0 to 255 this is about 131, 75, 45. It serves as the outline colour and as the text
// colour of the current stage's number.
constexpr engine::UiColor Bark{0.514f, 0.294f, 0.176f, 1.0f};
constexpr const char* StarEmpty = "Img_StageCollectionUIStar_Empty";
constexpr const char* StarFill = "Img_StageCollectionUIStar_Fill";

// The outline colour is set even when the outline is off, so a label that changes look later
// carries no older colour.
void SetLabelLook(const engine::Handle<engine::UiLabel>& link, int fontSize, engine::UiColor colour, bool outline) {
    engine::UiLabel* label = link.Get();
    if (label == nullptr) return;
    label->fontSize = fontSize;
    label->color = colour;
    label->outline = outline;
    label->outlineColor = Bark;
}
}  // namespace

std::string StageInfoInMapContainer::AchievementRateText(float rate) {
    // Without this branch a full rate would be written with decimals, and a rate above 100 would
    // show as it is.
    if (rate >= 100.0f) return "100%";
    return engine::NumberText::TwoDecimals(rate) + "%";
}

bool StageInfoInMapContainer::HasCollection(const std::vector<int>& collections, int index) {
    return std::find(collections.begin(), collections.end(), index) != collections.end();
}

void StageInfoInMapContainer::InitStageInfoInMapContainer() {
    // The registered field is copied into the public number, which SetStageInfoInMapContainer uses
    // to look up the record. Setting a look before this has run would ask for the wrong stage.
    StageIndexNumber = stageIndexNumber;
    PanelSupport::SetText(_stageInfoLabel, std::to_string(stageIndexNumber));
    if (StageLineInMapContainer* line = _mapLineContainer.Get()) {
        line->StageLineInMapContainerEvent.Subscribe(this, &StageInfoInMapContainer::StageLineInMapContainerEvent);
        line->InitStageLineInMapContainer();
    }
    // The tween is looked up before the stop call below, which needs the handle to switch it off.
    // A node therefore starts with its light hidden and still.
    if (engine::UiSprite* light = _lightEffectSprite.Get())
        _lightEffectSpriteTweenRotation = light->GetGameObject().GetComponent<engine::TweenRotation>();
    StopLightEffectAnimation();
}

void StageInfoInMapContainer::SetFrame(const char* spriteName, float size) {
    engine::UiSprite* frame = _stageInfoBgSprite.Get();
    if (frame == nullptr) return;
    frame->SetSpriteName(spriteName);
    frame->SetSize(size, size);
}

// Star i is filled when the list holds i: {0, 2} gives filled, empty, filled. The pictures are set
// even when the stars are hidden, so an empty list also wipes those of an earlier look.
void StageInfoInMapContainer::SetStars(bool shown, const std::vector<int>& collections) {
    const engine::Handle<engine::UiSprite>* stars[] = {&_stageCollect1Sprite, &_stageCollect2Sprite,
                                                       &_stageCollect3Sprite};
    for (int i = 0; i < 3; ++i) {
        if (engine::UiSprite* star = stars[i]->Get())
            star->SetSpriteName(HasCollection(collections, i) ? StarFill : StarEmpty);
        PanelSupport::SetShown(*stars[i], shown);
    }
}

void StageInfoInMapContainer::SetLineState(int state) {
    if (StageLineInMapContainer* line = _mapLineContainer.Get()) line->SetStageLineState(state);
}

// Clears the current mark and locks a stage that is not completed. For the current stage
// SetLastStageInfoInMapContainer must therefore come after this call; in the other order its node
// would end up locked.
void StageInfoInMapContainer::SetStageInfoInMapContainer() {
    UserDataManager* userData = Managers::UserData();
    const UserDataManager::StagePlayInfo record = userData->GetStagePlayInfo(StageIndexNumber);
    _isCurrent = false;
    if (record.IsCompleteStage) {
        IsStageSelectAble = true;
        SetFrame("Frame_CompleteStage", 50.0f);
        SetLabelLook(_stageInfoLabel, 20, engine::UiColor::White(), true);
        PanelSupport::SetShown(_stageAchievementBgSprite, true);
        PanelSupport::SetShown(_stageAchievementLabel, true);
        PanelSupport::SetText(_stageAchievementLabel, AchievementRateText(record.UserRecordInfo.UserAchievementRate));
        // The list is held by pointer and may be null, which counts as no collections, so the
        // stars are shown empty.
        const std::vector<int> collections =
            record.StageCollectionsInfoList ? *record.StageCollectionsInfoList : std::vector<int>();
        SetStars(true, collections);
        SetLineState(StageLineInMapContainer::LineLit);
    } else {
        IsStageSelectAble = false;
        SetFrame("Frame_NextStage", 50.0f);
        SetLabelLook(_stageInfoLabel, 18, engine::UiColor::White(), false);
        PanelSupport::SetShown(_stageAchievementBgSprite, false);
        PanelSupport::SetShown(_stageAchievementLabel, false);
        SetStars(false, {});
        SetLineState(StageLineInMapContainer::LineUnlit);
    }
    // Needed in both cases, since the node may have been the current one before and still have its
    // light turning.
    StopLightEffectAnimation();
}

// The caller decides which stage is current; nothing here checks it against the user's record.
// Rate and stars are hidden, as in the locked look, but the node can be touched.
void StageInfoInMapContainer::SetLastStageInfoInMapContainer() {
    IsStageSelectAble = true;
    _isCurrent = true;
    SetFrame("Frame_CurrentStage", 60.0f);
    SetLabelLook(_stageInfoLabel, 24, Bark, false);
    PanelSupport::SetShown(_stageAchievementBgSprite, false);
    PanelSupport::SetShown(_stageAchievementLabel, false);
    SetStars(false, {});
    SetLineState(StageLineInMapContainer::LinePulsing);
    StartLightEffectAnimation();
}

// The light is shown even when it has no tween; it just does not turn. One turn of 360 degrees in
// 3 seconds makes 120 degrees a second, and as 360 is the same angle as 0, the loop runs on
// without a visible jump.
void StageInfoInMapContainer::StartLightEffectAnimation() {
    PanelSupport::SetShown(_lightEffectSprite, true);
    engine::TweenRotation* tween = _lightEffectSpriteTweenRotation.Get();
    if (tween == nullptr) return;
    tween->SetEnabled(true);
    tween->style = engine::TweenStyle::Loop;
    tween->from = 0.0f;
    tween->to = 360.0f;
    tween->duration = LightTurnSeconds;
    tween->delay = 0.0f;
    tween->ignoreTimeScale = false;
    // Comes after the new range is set, so that each start begins from the first angle and not
    // from where the last stop left it.
    tween->ResetToBeginning();
    tween->PlayForward();
}

void StageInfoInMapContainer::StopLightEffectAnimation() {
    if (engine::TweenRotation* tween = _lightEffectSpriteTweenRotation.Get()) tween->SetEnabled(false);
    PanelSupport::SetShown(_lightEffectSprite, false);
}

void StageInfoInMapContainer::OnClickStage() {
    if (IsStageSelectAble) StageInfoInMapContainerEvent.Raise(this, CodeSelected);
}

void StageInfoInMapContainer::StageLineInMapContainerEvent(StageLineInMapContainer* /*line*/, int /*state*/) {}

// The light's tween is not listed because InitStageInfoInMapContainer finds it on the light's
// object. OnClickStage is registered by name, so renaming it here affects whatever refers to that
// name.
void StageInfoInMapContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<StageInfoInMapContainer>("StageInfoInMapContainer")
        .Field("stageIndexNumber", &StageInfoInMapContainer::stageIndexNumber, 1, 999)
        .Field("_stageInfoBgSprite", &StageInfoInMapContainer::_stageInfoBgSprite)
        .Field("_stageInfoLabel", &StageInfoInMapContainer::_stageInfoLabel)
        .Field("_stageCollect1Sprite", &StageInfoInMapContainer::_stageCollect1Sprite)
        .Field("_stageCollect2Sprite", &StageInfoInMapContainer::_stageCollect2Sprite)
        .Field("_stageCollect3Sprite", &StageInfoInMapContainer::_stageCollect3Sprite)
        .Field("_stageAchievementBgSprite", &StageInfoInMapContainer::_stageAchievementBgSprite)
        .Field("_stageAchievementLabel", &StageInfoInMapContainer::_stageAchievementLabel)
        .Field("_lightEffectSprite", &StageInfoInMapContainer::_lightEffectSprite)
        .Field("_mapLineContainer", &StageInfoInMapContainer::_mapLineContainer)
        .Method("OnClickStage", &StageInfoInMapContainer::OnClickStage);
}
