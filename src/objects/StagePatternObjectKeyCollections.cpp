/*
 * Takes the key's number and sprite frame only once its score has been read; without a frame the
 * sprite stays as it is.
 */
#include "objects/StagePatternObjectKeyCollections.h"

#include "engine/render/Sprite.h"
#include "objects/PickUpKinds.h"

void StagePatternObjectKeyCollections::ReadObjectValues() {
    if (!PickUpKinds::ReadKeyScore(_objectScore)) return;
    _indexNumber = _keyCollectionsIndexNumber;
    const char* frame = PickUpKinds::KeySpriteOf(_indexNumber);
    engine::Sprite* sprite = ThisSprite();
    if (frame != nullptr && sprite != nullptr) sprite->SetFrame(frame);
}
