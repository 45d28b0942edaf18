/*
 * Shows one dot by switching between two sprite names and pulses it with a scale tween.
 * InitStageLineCellUI comes first, as the other methods work through the component handles it
 * looks up.
 */
#include "StageLineCellUI.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenScale.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/PanelSupport.h"

void StageLineCellUI::InitStageLineCellUI() {
    IndexNumber = _stageLineCellUIIndexNumber;
    _thisUISprite = GetGameObject().GetComponent<engine::UiSprite>();
    SetStageLineCell(CellUnlit);
    _thisTweenScale = GetGameObject().GetComponent<engine::TweenScale>();
    if (engine::TweenScale* tween = _thisTweenScale.Get()) tween->SetEnabled(false);
}

void StageLineCellUI::SetStageLineCell(int state) {
    // Any other number leaves both the state and the picture as they were.
    if (state != CellLit && state != CellUnlit) return;
    _cellState = state;
    if (engine::UiSprite* sprite = _thisUISprite.Get())
        sprite->SetSpriteName(state == CellLit ? "Img_Map_LineDot1" : "Img_Map_LineDot2");
}

void StageLineCellUI::StartStageLineCellAnimation() {
    // Without a tween there is no pulse, and so no CodePulseDone either.
    if (!_thisTweenScale) return;
    // Real time: the pulse keeps its pace whatever the time scale.
    PanelSupport::PlayScale(GetGameObject(), {1.0f, 1.0f, 1.0f}, {1.5f, 1.5f, 1.0f}, PulseSeconds, true, this,
                            "StageLineCellTweenScaleDone", [this] { StageLineCellTweenScaleDone(); });
}

// Runs at the end of the pulse. The tween is switched off before the event goes out, so a pulse
// started by a listener is not switched off again here.
void StageLineCellUI::StageLineCellTweenScaleDone() {
    if (engine::TweenScale* tween = _thisTweenScale.Get()) tween->SetEnabled(false);
    StageLineCellUIEvent.Raise(this, CodePulseDone);
}

void StageLineCellUI::Register(engine::ComponentRegistry& registry) {
    registry.Register<StageLineCellUI>("StageLineCellUI")
        .Field("_stageLineCellUIIndexNumber", &StageLineCellUI::_stageLineCellUIIndexNumber)
        .Method("StageLineCellTweenScaleDone", &StageLineCellUI::StageLineCellTweenScaleDone);
}
