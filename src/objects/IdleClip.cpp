/*
 * Asking again for the clip already playing leaves it undisturbed.
 */
#include "objects/IdleClip.h"

#include "engine/render/SpriteAnimator.h"

void PlayClipUnlessPlaying(engine::SpriteAnimator* animator, std::string_view clip) {
    if (animator != nullptr && !animator->IsPlaying(clip)) animator->Play(clip);
}
