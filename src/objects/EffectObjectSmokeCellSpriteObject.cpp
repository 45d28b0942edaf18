/*
 * Hides and places a puff through the shared cell code and draws its turn anew for each move.
 */
#include "objects/EffectObjectSmokeCellSpriteObject.h"

#include "engine/platform/Random.h"

void EffectObjectSmokeCellSpriteObject::InitEffectObjectSmokeCellSpriteObject() {
    SetActiveSpriteObject(false);
}

void EffectObjectSmokeCellSpriteObject::ResetEffectObjectSmokeCellSpriteObject(engine::Vector3 createPosition) {
    PlaceAndWait(createPosition);
}

void EffectObjectSmokeCellSpriteObject::BeginMove() {
    int pick = engine::Random::Range(0, 3);
    // Picks 0, 1 and 2 give -1, 1 and 0 degrees.
    _spinDegrees = pick == 0 ? -1.0f : pick == 1 ? 1.0f : 0.0f;
}
