/*
 * Gives a dropped key its score, number and sprite frame, and its effects on contact.
 */
#include "objects/DropObjectKeyCollection.h"

#include "engine/kernel/Transform.h"
#include "engine/render/Sprite.h"
#include "objects/EffectSpawner.h"
#include "objects/PickUpKinds.h"

void DropObjectKeyCollection::ReadObjectValues() {
    // When no score can be read, the number and the frame keep their previous values.
    if (!PickUpKinds::ReadKeyScore(_objectScore)) return;
    _indexNumber = _keyCollectionsIndexNumber;
    const char* frame = PickUpKinds::KeySpriteOf(_indexNumber);
    if (engine::Sprite* sprite = _thisSprite.Get(); frame != nullptr && sprite != nullptr) sprite->SetFrame(frame);
}

void DropObjectKeyCollection::SetObjectClash() {
    EffectSpawner::Emitter(EffectSpawner::Twinkle, GetTransform(), SpriteSize());
    ShowScoreNumber();
}
