/*
 * Shows, hides and moves the title's widgets on its owner's calls and reports back through one
 * event. The Init methods put the widgets in their hidden starting state, and InitGameTitleSprite
 * also finds the tween that the drop needs, so it has to run before AppearGameTitleSprite. The
 * drop ends in a tween callback and the bar's fill in a routine, and each raises its code from
 * there, not inside the call that began it. A widget that is not there is skipped.
 */
#include "frontend/TitleSceneUIManager.h"

#include <algorithm>
#include <string>

#include "core/Constant.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/ui/TweenPosition.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/PanelSupport.h"

namespace {

// The drop: from above the screen to its place under the top edge, after a second, bouncing.
constexpr engine::Vector3 DropFrom{0.0f, 380.0f, 0.0f};
constexpr engine::Vector3 DropTo{0.0f, 105.0f, 0.0f};
constexpr float DropDelay = 1.0f;
// Counted after the delay, so the landing is reported about 2 seconds after the picture is
// switched on.
constexpr float DropDuration = 1.0f;

}  // namespace

void TitleSceneUIManager::InitTitleSceneUI() {
    PanelSupport::SetText(_gameVersionDisplayLabel, Constant::AppVersionInfo);
}

void TitleSceneUIManager::InitGameTitleSprite() {
    engine::UiSprite* title = _gameTitleSprite.Get();
    if (title == nullptr) return;
    _gameTitleSpriteTweenPosition = title->GetGameObject().GetComponent<engine::TweenPosition>();
    // Kept off until the drop is set up, so that the tween cannot run with other values when the
    // object is made active.
    if (engine::TweenPosition* tween = _gameTitleSpriteTweenPosition.Get()) tween->SetEnabled(false);
    title->GetGameObject().SetActive(false);
}

void TitleSceneUIManager::InitTouchScreenTextSprite() {
    PanelSupport::SetShown(_touchScreenTextSprite, false);
}

void TitleSceneUIManager::InitIndicatorIcon() {
    PanelSupport::SetShown(_indicatorIconContainer, false);
}

void TitleSceneUIManager::InitPrograssBar() {
    SetFill(0.0f);
    PanelSupport::SetShown(_prograssBarContainer, false);
}

void TitleSceneUIManager::AppearGameTitleSprite() {
    engine::UiSprite* title = _gameTitleSprite.Get();
    if (title == nullptr) return;
    title->GetGameObject().SetActive(true);
    engine::TweenPosition* tween = _gameTitleSpriteTweenPosition.Get();
    // Without a tween the picture is shown where it stands and no 1001 follows.
    if (tween == nullptr) return;
    tween->style = engine::TweenStyle::Once;
    tween->from = DropFrom;
    tween->to = DropTo;
    tween->delay = DropDelay;
    tween->duration = DropDuration;
    tween->method = engine::TweenMethod::BounceOut;
    tween->ignoreTimeScale = true;
    // The reset comes after the settings above, so that the drop begins from DropFrom and not from
    // an earlier start point.
    tween->ResetToBeginning();
    tween->SetEnabled(true);
    tween->onFinished.Set(this, "GameTitleSpriteTweenPositionDone", [this] { GameTitleSpriteTweenPositionDone(); });
    tween->PlayForward();
}

void TitleSceneUIManager::GameTitleSpriteTweenPositionDone() {
    TitleSceneUIManagerEvent.Raise(this, TitleDropDone);
}

void TitleSceneUIManager::AppearPrograssBar() {
    SetFill(0.0f);
    PanelSupport::SetShown(_prograssBarContainer, true);
}

void TitleSceneUIManager::DisappearPrograssBar() {
    PanelSupport::SetShown(_prograssBarContainer, false);
}

void TitleSceneUIManager::AppearIndicatorIcon() {
    PanelSupport::SetShown(_indicatorIconContainer, true);
}

void TitleSceneUIManager::DisappearIndicatorIcon() {
    PanelSupport::SetShown(_indicatorIconContainer, false);
}

void TitleSceneUIManager::AppearTouchScreenTextSprite() {
    // Only the exact code "Ko" gets the Korean picture; any other language gets the English one.
    // The picture is chosen at each call, before the widget is shown.
    PanelSupport::SetSprite(_touchScreenTextSprite,
                            Managers::UserData()->LanguageCode == "Ko" ? TouchTextKorean : TouchTextEnglish);
    PanelSupport::SetShown(_touchScreenTextSprite, true);
}

// Stops a fill still under way, since two routines would both write the bar. The new fill goes on
// from where the bar stands, and a stopped fill to 1.0 never raises its 2001.
void TitleSceneUIManager::PrograssBarFill(float to) {
    StopRoutine("PrograssBarFillModule");
    StartRoutine("PrograssBarFillModule", PrograssBarFillModule(to));
}

engine::Routine TitleSceneUIManager::PrograssBarFillModule(float to) {
    const float from = PrograssBarFillAmount();
    // Matches exactly 1.0: a fill to 0.99 runs slowly and raises nothing.
    const float speed = to == 1.0f ? FullFillSpeed : SlowFillSpeed;
    float t = 0.0f;
    co_await engine::NextFrame();
    while (true) {
        t += engine::Time::DeltaTime() * speed;
        const float fill = from + (to - from) * std::min(t, 1.0f);
        SetFill(fill);
        // A target below the present fill is met at the first step, so the bar jumps down to it.
        // The end is judged by the computed value, not the widget's, so 2001 comes even without a
        // bar sprite.
        if (fill >= to || t >= 1.0f) {
            // Sets the exact end value before the event, so that a listener finds the bar already
            // full.
            SetFill(to);
            if (to == 1.0f) TitleSceneUIManagerEvent.Raise(this, PrograssBarFull);
            co_return;
        }
        co_await engine::NextFrame();
    }
}

// Raises on each touch without looking at the bar, so the listener has to turn away early and
// repeated ones.
void TitleSceneUIManager::OnClickTouchScreenToStart() {
    TitleSceneUIManagerEvent.Raise(this, TouchScreenToStart);
}

void TitleSceneUIManager::SetFill(float amount) {
    if (engine::UiSprite* bar = _prograssBarSignSprite.Get()) bar->SetFillAmount(amount);
}

float TitleSceneUIManager::PrograssBarFillAmount() const {
    const engine::UiSprite* bar = _prograssBarSignSprite.Get();
    return bar != nullptr ? bar->FillAmount() : 0.0f;
}

bool TitleSceneUIManager::IsPrograssBarShown() const {
    return PanelSupport::IsShown(_prograssBarContainer);
}

bool TitleSceneUIManager::IsIndicatorIconShown() const {
    return PanelSupport::IsShown(_indicatorIconContainer);
}

bool TitleSceneUIManager::IsTouchScreenTextShown() const {
    return PanelSupport::IsShown(_touchScreenTextSprite);
}

bool TitleSceneUIManager::IsGameTitleSpriteShown() const {
    return PanelSupport::IsShown(_gameTitleSprite);
}

// The tween handle is not bound here, because InitGameTitleSprite takes it from the picture's own
// object.
void TitleSceneUIManager::Register(engine::ComponentRegistry& registry) {
    registry.Register<TitleSceneUIManager>("TitleSceneUIManager")
        .Field("_gameVersionDisplayLabel", &TitleSceneUIManager::_gameVersionDisplayLabel)
        .Field("_gameTitleSprite", &TitleSceneUIManager::_gameTitleSprite)
        .Field("_prograssBarContainer", &TitleSceneUIManager::_prograssBarContainer)
        .Field("_prograssBarSignSprite", &TitleSceneUIManager::_prograssBarSignSprite)
        .Field("_touchScreenTextSprite", &TitleSceneUIManager::_touchScreenTextSprite)
        .Field("_indicatorIconContainer", &TitleSceneUIManager::_indicatorIconContainer)
        .Method("GameTitleSpriteTweenPositionDone", &TitleSceneUIManager::GameTitleSpriteTweenPositionDone)
        .Method("OnClickTouchScreenToStart", &TitleSceneUIManager::OnClickTouchScreenToStart);
}
