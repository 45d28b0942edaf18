/*
 * Runs one scale tween in both directions and uses _popUpState to tell what its finish means.
 * InitPopUp must run first, because the animated calls return early until the tween is found.
 */
#include "SettingPopUp.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenScale.h"
#include "gameplay_ui/PanelSupport.h"

using FX = AudioManager::FX_SOUND;

void SettingPopUp::InitPopUp() {
    _tweenScale = GetGameObject().GetComponent<engine::TweenScale>();
    GetGameObject().SetActive(false);
    _popUpState = StateIdle;
}

void SettingPopUp::Play(bool forward, float duration) {
    engine::TweenScale* tween = _tweenScale.Get();
    if (tween == nullptr) return;
    tween->duration = duration;
    // Bound again on every play, under the name the subclass registers.
    tween->onFinished.Set(this, TweenDoneName(), [this] { TweenDone(); });
    tween->Play(forward);
}

void SettingPopUp::PopUpAnimation() {
    GetGameObject().SetActive(true);
    if (!_tweenScale) return;
    _popUpState = StateOpening;
    Play(true, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopUp1);
}

void SettingPopUp::PopDownAnimation() {
    if (!_tweenScale) return;
    _popUpState = StateClosing;
    Play(false, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopDown1);
}

void SettingPopUp::PopUpNoAnimation() {
    GetGameObject().SetActive(true);
    // Idle is set before the zero-length play, so its finish is not taken for the end of a
    // closing.
    _popUpState = StateIdle;
    Play(true, 0.0f);
}

void SettingPopUp::PopDownNoAnimation() {
    _popUpState = StateIdle;
    Play(false, 0.0f);
    GetGameObject().SetActive(false);
}

bool SettingPopUp::OnPopUpTweenDone() {
    // The end of an opening leaves the object visible and the state unchanged.
    if (_popUpState != StateClosing) return false;
    _popUpState = StateIdle;
    GetGameObject().SetActive(false);
    return true;
}
