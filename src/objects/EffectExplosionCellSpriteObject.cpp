/*
 * Places burst cells around a point and aims them outwards. The offset drawn at the reset is kept
 * in randomPositionX and randomPositionY, because TravelEnd reads its signs later, when Move
 * starts; a reset must therefore come before each move.
 */
#include "objects/EffectExplosionCellSpriteObject.h"

#include "engine/platform/Random.h"
#include "engine/render/Sprite.h"

// Channels are scaled from 0-255 to 0-1, so 51 would become 0.2. A pick other than 0 or 1 gives
// the third shade.
engine::Color EffectExplosionCellSpriteObject::ShadeOf(CellColorType type, int pick) {
    auto rgb = [](float r, float g, float b) { return engine::Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; };
    switch (type) {
        case CellColorType::Yellow:
            return pick == 0 ? rgb(255, 250, 174) : pick == 1 ? rgb(252, 255, 3) : rgb(255, 218, 0);
        case CellColorType::Blue:
            return pick == 0 ? rgb(0, 253, 251) : pick == 1 ? rgb(2, 221, 251) : rgb(14, 157, 251);
        case CellColorType::Green:
            return pick == 0 ? rgb(47, 255, 174) : pick == 1 ? rgb(0, 235, 182) : rgb(19, 181, 177);
        case CellColorType::White:
        default:
            return engine::Color::White();
    }
}

void EffectExplosionCellSpriteObject::InitEffectExplosionCellSpriteObject() {
    SetActiveSpriteObject(false);
}

void EffectExplosionCellSpriteObject::ResetEffectExplosionCellSpriteObject(engine::Vector3 createPosition) {
    randomPositionX = engine::Random::Range(_minGapCreatePostion.x, _maxGapCreatePostion.x);
    randomPositionY = engine::Random::Range(_minGapCreatePostion.y, _maxGapCreatePostion.y);
    engine::Color shade = engine::Color::White();
    if (_cellColorType != CellColorType::White) shade = ShadeOf(_cellColorType, engine::Random::Range(0, 3));
    if (engine::Sprite* sprite = ThisSprite()) sprite->SetColor(shade);
    PlaceAndWait(createPosition + engine::Vector3{randomPositionX, randomPositionY, 0.0f});
}

// Only the signs of the offset count, and zero counts as positive: offset (-0.3, 0.2) with
// distances (1, 2) ends at start + (-1, 2). Negative distances would turn the flight inwards.
engine::Vector3 EffectExplosionCellSpriteObject::TravelEnd(engine::Vector3 start, float dx, float dy) const {
    float sx = randomPositionX >= 0.0f ? 1.0f : -1.0f;
    float sy = randomPositionY >= 0.0f ? 1.0f : -1.0f;
    return start + engine::Vector3{sx * dx, sy * dy, 0.0f};
}
