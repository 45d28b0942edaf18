#pragma once

// Plays a clip on an object's animator unless it already plays (starting a clip clears the
// animator's completed and frame-event handlers). Nothing without an animator.

#include <string_view>

namespace engine {
class SpriteAnimator;
}

void PlayClipUnlessPlaying(engine::SpriteAnimator* animator, std::string_view clip);
