#pragma once

#include "core/AudioManager.h"
#include "core/Managers.h"

// Plays an effect once, when the audio service exists.
inline void PlayCharacterFX(AudioManager::FX_SOUND sound) {
    if (AudioManager* audio = Managers::Audio()) audio->PlayFXSound(sound, false);
}
