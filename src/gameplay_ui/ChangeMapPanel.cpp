/*
 * Moves a panel along x and tells listeners, by number, when a movement starts and finishes. The
 * public entry points switch the object on, choose whether the stage number shows and, except for
 * ChangeMapPanelStartGameEntree, describe the movement as a Slide that StartSlide hands to the
 * SlideModule coroutine. The coroutine places, moves and finally parks the panel, so a caller has
 * control back long before the movement is over and has to wait for the end code.
 */
#include "ChangeMapPanel.h"

#include <algorithm>
#include <string>

#include "PanelSupport.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/UiLabel.h"

using FX = AudioManager::FX_SOUND;

void ChangeMapPanel::Awake() {
    ShowStageInfo(false);
}

// Title and number are switched together. The number is read from the user data only when shown,
// so SelectStageLevel has to be up to date before the call.
void ChangeMapPanel::ShowStageInfo(bool shown) {
    PanelSupport::SetShown(_stageInfoTitleLabel, shown);
    PanelSupport::SetShown(_stageInfoLabel, shown);
    if (!shown) return;
    PanelSupport::SetText(_stageInfoLabel, std::to_string(static_cast<int>(Managers::UserData()->SelectStageLevel)));
}

void ChangeMapPanel::ChangeMapPanelEntree() {
    GetGameObject().SetActive(true);
    ShowStageInfo(false);
    StartSlide("ChangeMapPanelEntreeModule", {FX::FX_Change1, OffLeftX, CoveringX, 0, 11, true});
}

void ChangeMapPanel::ChangeMapPanelExit() {
    GetGameObject().SetActive(true);
    ShowStageInfo(false);
    StartSlide("ChangeMapPanelExitModule", {std::nullopt, CoveringX, OffRightX, 0, 21, false});
}

void ChangeMapPanel::ChangeMapPanelReviveEntree() {
    GetGameObject().SetActive(true);
    ShowStageInfo(true);
    StartSlide("ChangeMapPanelReviveEntreeModule", {FX::FX_Change1, OffLeftX, CoveringX, 31, 32, true});
}

void ChangeMapPanel::ChangeMapPanelReviveExit() {
    GetGameObject().SetActive(true);
    ShowStageInfo(true);
    StartSlide("ChangeMapPanelReviveExitModule", {std::nullopt, CoveringX, OffRightX, 41, 42, false});
}

void ChangeMapPanel::ChangeMapPanelStartGameEntree() {
    GetGameObject().SetActive(true);
    ShowStageInfo(true);
    engine::Vector3 position = GetTransform().Position();
    position.x = CoveringX;
    GetTransform().SetPosition(position);
}

void ChangeMapPanel::ChangeMapPanelStartGameExit() {
    GetGameObject().SetActive(true);
    ShowStageInfo(true);
    StartSlide("ChangeMapPanelStartGameExitModule", {std::nullopt, CoveringX, OffRightX, 71, 72, false});
}

// Stops the running slide first, as two coroutines would otherwise both write the position.
void ChangeMapPanel::StartSlide(const char* name, Slide slide) {
    StopAllRoutines();
    StartRoutine(name, SlideModule(slide));
}

// The slide is taken by value, so the coroutine keeps its own copy across its suspensions.
engine::Routine ChangeMapPanel::SlideModule(Slide slide) {
    if (slide.sound) PanelSupport::PlayFX(*slide.sound);
    engine::Transform& transform = GetTransform();
    engine::Vector3 start = transform.Position();
    start.x = slide.fromX;
    transform.SetPosition(start);
    engine::Vector3 end = start;
    end.x = slide.toX;
    float t = 0.0f;
    if (slide.startCode != 0) ChangeMapPanelEvent.Raise(this, slide.startCode);
    co_await engine::NextFrame();
    // Clamping t to 1 makes the last step land exactly on end, which this equality test needs; an
    // unclamped t could step past it and loop on. Half a second into an entree, x is -4.5 + 4.5 *
    // 0.5 = -2.25.
    while (!(transform.Position() == end)) {
        t += engine::Time::DeltaTime();
        transform.SetPosition(start + (end - start) * std::min(t, 1.0f));
        co_await engine::NextFrame();
    }
    engine::Vector3 parked = transform.Position();
    parked.x = slide.covers ? CoveringX : OffLeftX;
    transform.SetPosition(parked);
    GetGameObject().SetActive(slide.covers);
    // Raised last, so that a handler finds the panel already parked and its active state settled.
    ChangeMapPanelEvent.Raise(this, slide.endCode);
}

void ChangeMapPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<ChangeMapPanel>("ChangeMapPanel")
        .Field("_stageInfoTitleLabel", &ChangeMapPanel::_stageInfoTitleLabel)
        .Field("_stageInfoLabel", &ChangeMapPanel::_stageInfoLabel);
}
