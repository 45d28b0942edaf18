/*
 * Opens and closes a pop-up by playing one scale tween forward or backward, with a state that
 * tells the finished callback what the end means. The callback ignores states 0 and 1, so only an
 * animated close is reported. InitPopUp must come first, as it finds the tween.
 */
#include "PaymentPopUp.h"

#include "PanelSupport.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenScale.h"

using FX = AudioManager::FX_SOUND;

void PaymentPopUp::InitPopUp() {
    _tween = GetGameObject().GetComponent<engine::TweenScale>();
    GetGameObject().SetActive(false);
    _popUpState = 0;
}

// Callers test _tween beforehand, since it is used here without a check.
void PaymentPopUp::PlayPop(bool forward, float duration) {
    engine::TweenScale* tween = _tween.Get();
    tween->duration = duration;
    tween->onFinished.Set(this, TweenDoneName(), [this] { PopTweenDone(); });
    tween->Play(forward);
}

void PaymentPopUp::PopUpAnimation() {
    GetGameObject().SetActive(true);
    if (!_tween) return;
    _popUpState = 1;
    PlayPop(true, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopUp1);
}

void PaymentPopUp::PopDownAnimation(int popDownType) {
    if (!_tween) return;
    if (popDownType == 1 || popDownType == 2) _popUpState = popDownType + 1;
    PlayPop(false, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopDown1);
}

void PaymentPopUp::PopUpNoAnimation() {
    GetGameObject().SetActive(true);
    _popUpState = 0;
    if (_tween) PlayPop(true, 0.0f);
}

void PaymentPopUp::PopDownNoAnimation() {
    // Set before the tween plays, so that its callback reports no close.
    _popUpState = 0;
    if (_tween) PlayPop(false, 0.0f);
    GetGameObject().SetActive(false);
}

void PaymentPopUp::PopTweenDone() {
    if (_popUpState != 2 && _popUpState != 3) return;
    const int code = 199 + _popUpState;  // 2, 3 -> 201, 202
    GetGameObject().SetActive(false);
    RaiseClosed(code);
}
