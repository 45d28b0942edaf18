/*
 * Hides and places a twinkle through the shared cell code, adding no offset of its own.
 */
#include "objects/EffectObjectTwinkleCellSpriteObject.h"

void EffectObjectTwinkleCellSpriteObject::InitEffectObjectTwinkleCellSpriteObject() {
    SetActiveSpriteObject(false);
}

void EffectObjectTwinkleCellSpriteObject::ResetEffectObjectTwinkleCellSpriteObject(engine::Vector3 createPosition) {
    PlaceAndWait(createPosition);
}
