/*
 * Hides and places a spark through the shared cell code; the inherited Move does the rest.
 */
#include "objects/EffectObjectUpCellSpriteObject.h"

void EffectObjectUpCellSpriteObject::InitEffectObjectUpCellSpriteObject() {
    SetActiveSpriteObject(false);
}

void EffectObjectUpCellSpriteObject::ResetEffectObjectUpCellSpriteObject(engine::Vector3 createPosition) {
    PlaceAndWait(createPosition);
}
