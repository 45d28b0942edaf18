/*
 * Gives a platform a weighted random sprite at reset by matching one draw against chances laid end
 * to end; a draw past their sum sets no frame.
 */
#include "objects/StagePatternObjectPlatform.h"

#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"

void StagePatternObjectPlatform::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    if (!_isRandomChangeImage) return;
    int picked = PickedImage(engine::Random::Range(0, 100));
    engine::Sprite* sprite = ThisSprite();
    if (picked >= 0 && sprite != nullptr) sprite->SetFrame(_changeSpriteNames[static_cast<std::size_t>(picked)]);
}

int StagePatternObjectPlatform::PickedImage(int r) const {
    int before = 0;
    // A name without a chance, or a chance without a name, is never picked.
    std::size_t count = std::min(_changeSpriteNames.size(), _changeSpriteNamesProbability.size());
    for (std::size_t i = 0; i < count; ++i) {
        int chance = _changeSpriteNamesProbability[i];
        // With chances 30 and 50, draws 0 to 29 give index 0, 30 to 79 give 1, and 80 or more fall
        // through to -1.
        if (before <= r && r < before + chance) return static_cast<int>(i);
        before += chance;
    }
    return -1;
}
