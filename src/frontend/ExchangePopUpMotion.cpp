/*
 * Opens and closes a page by playing its scale tween, with one state number telling the tween's
 * finished callback what has just ended. The animated calls set 1 or 2 and the immediate ones 0,
 * so Finished hides the page only after an animated close. Init has to come first, since it finds
 * the tween.
 */
#include "ExchangePopUpMotion.h"

#include "core/AudioManager.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenScale.h"
#include "gameplay_ui/PanelSupport.h"

using FX = AudioManager::FX_SOUND;

void ExchangePopUpMotion::Init(engine::Component& page) {
    _tweenScale = page.GetGameObject().GetComponent<engine::TweenScale>();
    page.GetGameObject().SetActive(false);
    _popUpState = 0;
}

// The finished callback stays the one the scene data bound.
void ExchangePopUpMotion::Play(bool forward, float duration) {
    engine::TweenScale* tween = _tweenScale.Get();
    tween->duration = duration;
    tween->Play(forward);
}

void ExchangePopUpMotion::PopUpAnimation(engine::Component& page) {
    page.GetGameObject().SetActive(true);
    // A page without a tween is still shown, just without motion or sound.
    if (!_tweenScale) return;
    _popUpState = 1;
    Play(true, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopUp1);
}

void ExchangePopUpMotion::PopDownAnimation() {
    if (!_tweenScale) return;
    _popUpState = 2;
    Play(false, PopSeconds);
    PanelSupport::PlayFX(FX::FX_PopDown1);
}

void ExchangePopUpMotion::PopUpNoAnimation(engine::Component& page) {
    page.GetGameObject().SetActive(true);
    if (!_tweenScale) return;
    _popUpState = 0;
    Play(true, 0.0f);
}

void ExchangePopUpMotion::PopDownNoAnimation(engine::Component& page) {
    if (_tweenScale) {
        // With 0 here, Finished does not take the end of this zero-length play for an animated
        // close.
        _popUpState = 0;
        Play(false, 0.0f);
    }
    page.GetGameObject().SetActive(false);
}

bool ExchangePopUpMotion::Finished(engine::Component& page) {
    if (_popUpState != 2) return false;
    page.GetGameObject().SetActive(false);
    return true;
}
