#pragma once

#include "core/AudioManager.h"
#include "core/Managers.h"

// Plays an effect once.
inline void PlayCharacterFX(AudioManager::FX_SOUND sound) {
    Managers::Audio()->PlayFXSound(sound, false);
}
