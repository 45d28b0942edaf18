/*
 * Fades the tile when the character's collider enters its trigger and restores it on exit. Awake
 * stores the box's centre and size, and each showing computes the scaled box from those stored
 * values. Showing it twice at scale 2 thus turns a width of 2 into 4 both times, not into 8.
 */
#include "objects/StagePatternObjectMaskTile.h"

#include "engine/kernel/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Sprite.h"

namespace {
constexpr const char* CharacterTag = "MAIN_CHARACTER";
}

void StagePatternObjectMaskTile::Awake() {
    PatternObject::Awake();
    _thisBoxCollider = ThisCollider();
    if (engine::BoxCollider* box = _thisBoxCollider.Get()) {
        _currentBoxCollierCenter = box->Center();
        _currentBoxCollierSize = box->Size();
    }
}

void StagePatternObjectMaskTile::OnPatternObjectVisible() {
    PatternObject::OnPatternObjectVisible();
    SetObjectOnVisible();
}

void StagePatternObjectMaskTile::ResetPatternObject(float settingValue) {
    PatternObject::ResetPatternObject(settingValue);
    SetObjectInit(settingValue);
}

void StagePatternObjectMaskTile::SetObjectInit(float stageLevel) {
    (void)stageLevel;
    SetAlpha(1.0f);
}

void StagePatternObjectMaskTile::SetAlpha(float alpha) {
    if (engine::Sprite* sprite = ThisSprite()) sprite->SetAlpha(alpha);
}

engine::Vector3 StagePatternObjectMaskTile::AnchoredCenter(ColliderAnchorType anchor, engine::Vector3 center,
                                                           engine::Vector3 size, engine::Vector3 newSize) {
    // The edge formulas count from 0 to size on both axes. For size 2 by 2, new size 4 by 4 and
    // Upper_Left, the centre is (2, 0): the box spans x 0 to 4 and y -2 to 2, so left edge 0 and
    // upper edge 2 stay.
    int column = static_cast<int>(anchor) % 3;  // left, centre, right
    int row = static_cast<int>(anchor) / 3;     // upper, middle, lower
    float x = column == 0 ? newSize.x / 2.0f : column == 1 ? center.x : size.x - newSize.x / 2.0f;
    float y = row == 0 ? size.y - newSize.y / 2.0f : row == 1 ? center.y : newSize.y / 2.0f;
    return {x, y, center.z};
}

void StagePatternObjectMaskTile::SetObjectOnVisible() {
    // Clears the fade of a tile that was hidden with the character still inside.
    SetAlpha(1.0f);
    engine::BoxCollider* box = _thisBoxCollider.Get();
    if (box == nullptr) return;
    engine::Vector3 size = _currentBoxCollierSize;
    engine::Vector3 newSize{size.x * _viewScale, size.y * _viewScale, size.z};
    engine::Vector3 center = _currentBoxCollierCenter;
    center.z = box->Center().z;
    box->SetSize(newSize);
    box->SetCenter(AnchoredCenter(_colliderAnchorType, center, size, newSize));
}

void StagePatternObjectMaskTile::OnTriggerEnter(engine::BoxCollider& other) {
    if (other.CompareTag(CharacterTag)) SetAlpha(SeeThroughAlpha);
}

void StagePatternObjectMaskTile::OnTriggerExit(engine::BoxCollider& other) {
    if (other.CompareTag(CharacterTag)) SetAlpha(1.0f);
}
