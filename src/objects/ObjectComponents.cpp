#include "objects/ObjectComponents.h"

#include "objects/DropObjectBulletWeapon.h"
#include "objects/DropObjectCoin.h"
#include "objects/DropObjectFood.h"
#include "objects/DropObjectKeyCollection.h"
#include "objects/EffectExplosionCellSpriteObject.h"
#include "objects/EffectObjectDamagedType.h"
#include "objects/EffectObjectGainType.h"
#include "objects/EffectObjectSmokeCellSpriteObject.h"
#include "objects/EffectObjectSmokeType.h"
#include "objects/EffectObjectTwinkleCellSpriteObject.h"
#include "objects/EffectObjectTwinkleType.h"
#include "objects/EffectObjectUpCellSpriteObject.h"
#include "objects/EffectObjectUpType.h"
#include "objects/FontEffectObjectDamagedType1.h"
#include "objects/FontEffectObjectScoreType1.h"
#include "objects/SpriteNumberText.h"
#include "objects/StagePatternObjectBulletWeapon.h"
#include "objects/StagePatternObjectCoin.h"
#include "objects/StagePatternObjectCollections.h"
#include "objects/StagePatternObjectFood.h"
#include "objects/StagePatternObjectKeyCollections.h"
#include "objects/StagePatternObjectSpecialCollections.h"
#include "stage/StageComponents.h"

namespace {

using StageComponents::PatternObjectFields;

void RegisterPickUps(engine::ComponentRegistry& registry) {
    PatternObjectFields(registry.Register<StagePatternObjectCoin>("StagePatternObjectCoin"))
        .Field("_coinObjectType", &StagePatternObjectCoin::_coinObjectType);
    PatternObjectFields(registry.Register<StagePatternObjectFood>("StagePatternObjectFood"))
        .Field("_foodObjectType", &StagePatternObjectFood::_foodObjectType);
    PatternObjectFields(registry.Register<StagePatternObjectBulletWeapon>("StagePatternObjectBulletWeapon"))
        .Field("_bulletWeaponObjectType", &StagePatternObjectBulletWeapon::_bulletWeaponObjectType);
    PatternObjectFields(registry.Register<StagePatternObjectKeyCollections>("StagePatternObjectKeyCollections"))
        .Field("_keyCollectionsIndexNumber", &StagePatternObjectKeyCollections::_keyCollectionsIndexNumber);
    PatternObjectFields(registry.Register<StagePatternObjectCollections>("StagePatternObjectCollections"))
        .Field("_collectionsIndexNumber", &StagePatternObjectCollections::_collectionsIndexNumber, 0, 2);
    PatternObjectFields(registry.Register<StagePatternObjectSpecialCollections>("StagePatternObjectSpecialCollections"))
        .Field("_specialCollectionsIndexNumber", &StagePatternObjectSpecialCollections::_specialCollectionsIndexNumber);
}

void RegisterDrops(engine::ComponentRegistry& registry) {
    registry.Register<DropObjectCoin>("DropObjectCoin").Field("_coinObjectType", &DropObjectCoin::_coinObjectType);
    registry.Register<DropObjectFood>("DropObjectFood").Field("_foodObjectType", &DropObjectFood::_foodObjectType);
    registry.Register<DropObjectBulletWeapon>("DropObjectBulletWeapon")
        .Field("_bulletWeaponObjectType", &DropObjectBulletWeapon::_bulletWeaponObjectType);
    registry.Register<DropObjectKeyCollection>("DropObjectKeyCollection")
        .Field("_keyCollectionsIndexNumber", &DropObjectKeyCollection::_keyCollectionsIndexNumber);
}

template <typename T>
engine::ComponentFields<T> EffectFields(engine::ComponentFields<T> fields) {
    return fields.Field("_destroyTime", &EffectObjectBase::_destroyTime, 0.0f, 60.0f)
        .Field("_cellGameObject", &EffectObjectBase::_cellGameObject)
        .Field("_cellObjectCreateNumber", &EffectObjectBase::_cellObjectCreateNumber, 0, 64);
}

template <typename T>
engine::ComponentFields<T> CellFields(engine::ComponentFields<T> fields) {
    return fields.Field("_animationName", &EffectCellSpriteObject::_animationName)
        .Field("_minGapMovePostion", &EffectCellSpriteObject::_minGapMovePostion)
        .Field("_maxGapMovePostion", &EffectCellSpriteObject::_maxGapMovePostion)
        .Field("_moveSpeed", &EffectCellSpriteObject::_moveSpeed);
}

template <typename T>
engine::ComponentFields<T> NumberFields(engine::ComponentFields<T> fields) {
    return fields.Field("_textColorType", &FontEffectObject::_textColorType)
        .Field("_moveDistance", &FontEffectObject::_moveDistance)
        .Field("_moveSpeed", &FontEffectObject::_moveSpeed);
}

void RegisterEffects(engine::ComponentRegistry& registry) {
    EffectFields(registry.Register<EffectObjectDamagedType>("EffectObjectDamagedType"));
    EffectFields(registry.Register<EffectObjectGainType>("EffectObjectGainType"));
    EffectFields(registry.Register<EffectObjectSmokeType>("EffectObjectSmokeType"));
    EffectFields(registry.Register<EffectObjectTwinkleType>("EffectObjectTwinkleType"))
        .Field("_nextCellAppearTime", &EffectObjectTwinkleType::_nextCellAppearTime, 0.0f, 60.0f);
    EffectFields(registry.Register<EffectObjectUpType>("EffectObjectUpType"));

    CellFields(registry.Register<EffectExplosionCellSpriteObject>("EffectExplosionCellSpriteObject"))
        .Field("_cellColorType", &EffectExplosionCellSpriteObject::_cellColorType)
        .Field("_minGapCreatePostion", &EffectExplosionCellSpriteObject::_minGapCreatePostion)
        .Field("_maxGapCreatePostion", &EffectExplosionCellSpriteObject::_maxGapCreatePostion);
    CellFields(registry.Register<EffectObjectSmokeCellSpriteObject>("EffectObjectSmokeCellSpriteObject"));
    CellFields(registry.Register<EffectObjectTwinkleCellSpriteObject>("EffectObjectTwinkleCellSpriteObject"));
    CellFields(registry.Register<EffectObjectUpCellSpriteObject>("EffectObjectUpCellSpriteObject"));

    NumberFields(registry.Register<FontEffectObjectScoreType1>("FontEffectObjectScoreType1"));
    NumberFields(registry.Register<FontEffectObjectDamagedType1>("FontEffectObjectDamagedType1"));
    registry.Register<SpriteNumberText>("SpriteNumberText")
        .Field("atlas", &SpriteNumberText::atlas)
        .Field("glyphPrefix", &SpriteNumberText::glyphPrefix)
        .Field("advance", &SpriteNumberText::advance)
        .Field("capacity", &SpriteNumberText::capacity, 0, 32);
}

}  // namespace

void ObjectComponents::Register(engine::ComponentRegistry& registry) {
    RegisterPickUps(registry);
    RegisterDrops(registry);
    RegisterEffects(registry);
}
