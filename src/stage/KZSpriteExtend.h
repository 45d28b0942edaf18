#pragma once

// Fades its object's sprite in (alpha 0 to 1) or out (1 to 0) over a time, on smoothed scaled frame
// time so that one long frame does not make the fade jump. The caller starts the routine it wants:
//
//     extend->StartRoutine(KZSpriteExtend::FadeInRoutineName, extend->SpriteFadeIn(0.5f));

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"

namespace engine {
class Sprite;
}  // namespace engine

class KZSpriteExtend : public engine::Component {
public:
    static constexpr const char* FadeInRoutineName = "SpriteFadeIn";
    static constexpr const char* FadeOutRoutineName = "SpriteFadeOut";
    // Weight of the newest frame in the smoothed frame time.
    static constexpr float SmoothingWeight = 0.2f;

    engine::Sprite* ThisSprite() const { return _thisSprite.Get(); }

    virtual engine::Routine SpriteFadeIn(float durationTime);
    virtual engine::Routine SpriteFadeOut(float durationTime);

protected:
    void Start() override;

private:
    // From one alpha to the other; lands on the target when the time is up (at once for no time).
    engine::Routine Fade(float fromAlpha, float toAlpha, float durationTime);

    engine::Handle<engine::Sprite> _thisSprite;
};
