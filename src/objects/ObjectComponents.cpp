/*
 * Binds text names in data to C++ component classes and their members. Register runs six group
 * functions on one registry; each registers a class under its own class name and chains Field
 * calls that pair a data key with a member pointer. Helper templates add the fields a family of
 * classes shares and return the builder, so a type's own fields follow on the same chain. Two
 * numbers after a member pointer are the bounds given for that field. The compiler does not
 * compare the strings with the C++ names, so renaming a class or member must leave its string
 * alone unless the data change too.
 */
#include "objects/ObjectComponents.h"

#include "engine/kernel/FieldContext.h"
#include "engine/kernel/FieldValue.h"
#include "engine/render/AtlasCache.h"
#include "engine/render/Sprite.h"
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
#include "objects/StagePatternObjectBrokenTrap.h"
#include "objects/StagePatternObjectBrokenTrapDropEntranceCave.h"
#include "objects/StagePatternObjectBubbleFlower.h"
#include "objects/StagePatternObjectBulletWeapon.h"
#include "objects/StagePatternObjectCliffTrap.h"
#include "objects/StagePatternObjectCoin.h"
#include "objects/StagePatternObjectCollections.h"
#include "objects/StagePatternObjectDamagedTrapBonfire.h"
#include "objects/StagePatternObjectDamagedTrapStone.h"
#include "objects/StagePatternObjectExplosionTrap.h"
#include "objects/StagePatternObjectFood.h"
#include "objects/StagePatternObjectGateTrap.h"
#include "objects/StagePatternObjectInformationObject.h"
#include "objects/StagePatternObjectKeyCollections.h"
#include "objects/StagePatternObjectMaskTile.h"
#include "objects/StagePatternObjectPlatformMove.h"
#include "objects/StagePatternObjectPlatformSinken.h"
#include "objects/StagePatternObjectPointObject.h"
#include "objects/StagePatternObjectSignsObjectEntrance.h"
#include "objects/StagePatternObjectSpecialCollections.h"
#include "objects/StagePatternObjectStaticTrap.h"
#include "objects/StagePatternObjectUsefulBigSpring.h"
#include "objects/StagePatternObjectUsefulSmallSpring.h"
#include "objects/StagePatternObjectUsefulTamago.h"
#include "stage/StageComponents.h"

namespace {

using StageComponents::PatternObjectFields;

// PatternObjectFields wraps each registration first, and the field that tells one pick-up from
// another of its class is chained on what it returns. A new placed pick-up needs the same
// wrapping, or it is registered without the fields common to pattern objects.
void RegisterPickUps(engine::ComponentRegistry& registry) {
    PatternObjectFields(registry.Register<StagePatternObjectCoin>("StagePatternObjectCoin"))
        .Field("_coinObjectType", &StagePatternObjectCoin::_coinObjectType);
    PatternObjectFields(registry.Register<StagePatternObjectFood>("StagePatternObjectFood"))
        .Field("_foodObjectType", &StagePatternObjectFood::_foodObjectType);
    PatternObjectFields(registry.Register<StagePatternObjectBulletWeapon>("StagePatternObjectBulletWeapon"))
        .Field("_bulletWeaponObjectType", &StagePatternObjectBulletWeapon::_bulletWeaponObjectType);
    // A key is chosen by a number and not by an enum, and no bounds are given here. KeySpriteOf in
    // PickUpKinds knows the codes 1001 to 1004 and answers null for other numbers.
    PatternObjectFields(registry.Register<StagePatternObjectKeyCollections>("StagePatternObjectKeyCollections"))
        .Field("_keyCollectionsIndexNumber", &StagePatternObjectKeyCollections::_keyCollectionsIndexNumber);
    // This index carries the bounds 0 and 2, while the key index above and the special index below
    // are registered without bounds. Adding a collection past index 2 means raising the upper
    // bound here as well.
    PatternObjectFields(registry.Register<StagePatternObjectCollections>("StagePatternObjectCollections"))
        .Field("_collectionsIndexNumber", &StagePatternObjectCollections::_collectionsIndexNumber, 0, 2);
    PatternObjectFields(registry.Register<StagePatternObjectSpecialCollections>("StagePatternObjectSpecialCollections"))
        .Field("_specialCollectionsIndexNumber", &StagePatternObjectSpecialCollections::_specialCollectionsIndexNumber);
}

// Drops do not go through PatternObjectFields; each exposes just the field for its kind. The data
// keys are the same as those of the placed pick-ups, so a coin is described by _coinObjectType in
// both forms.
void RegisterDrops(engine::ComponentRegistry& registry) {
    registry.Register<DropObjectCoin>("DropObjectCoin").Field("_coinObjectType", &DropObjectCoin::_coinObjectType);
    registry.Register<DropObjectFood>("DropObjectFood").Field("_foodObjectType", &DropObjectFood::_foodObjectType);
    registry.Register<DropObjectBulletWeapon>("DropObjectBulletWeapon")
        .Field("_bulletWeaponObjectType", &DropObjectBulletWeapon::_bulletWeaponObjectType);
    registry.Register<DropObjectKeyCollection>("DropObjectKeyCollection")
        .Field("_keyCollectionsIndexNumber", &DropObjectKeyCollection::_keyCollectionsIndexNumber);
}

// Adds the fields that effects inherit from EffectObjectBase. The member pointers name that base,
// so T has to derive from it, while the returned builder is still typed for T and accepts pointers
// to T's own members.
template <typename T>
engine::ComponentFields<T> EffectFields(engine::ComponentFields<T> fields) {
    // The time is bounded by 0 and 60 and the number of cells by 0 and 64, which keeps one
    // effect's data from asking for a huge count of cell objects.
    return fields.Field("_destroyTime", &EffectObjectBase::_destroyTime, 0.0f, 60.0f)
        .Field("_cellGameObject", &EffectObjectBase::_cellGameObject)
        .Field("_cellObjectCreateNumber", &EffectObjectBase::_cellObjectCreateNumber, 0, 64);
}

// The counterpart of EffectFields for the cells: T must derive from EffectCellSpriteObject. The
// least and greatest gap are separate keys, and nothing at registration compares them, so keeping
// them in order is up to the data.
template <typename T>
engine::ComponentFields<T> CellFields(engine::ComponentFields<T> fields) {
    return fields.Field("_animationName", &EffectCellSpriteObject::_animationName)
        .Field("_minGapMovePostion", &EffectCellSpriteObject::_minGapMovePostion)
        .Field("_maxGapMovePostion", &EffectCellSpriteObject::_maxGapMovePostion)
        .Field("_moveSpeed", &EffectCellSpriteObject::_moveSpeed);
}

// Adds the scene data of FontEffectObject, from which T must derive. These keys are optional: the
// class starts with White, a distance of 0.3 and a speed of 1.5. The colour's range is declared by
// EnumMembers beside the class, so a colour added after Black must also become the end of that
// range.
template <typename T>
engine::ComponentFields<T> NumberFields(engine::ComponentFields<T> fields) {
    return fields.Field("_textColorType", &FontEffectObject::_textColorType)
        .Field("_moveDistance", &FontEffectObject::_moveDistance)
        .Field("_moveSpeed", &FontEffectObject::_moveSpeed);
}

// Three families are registered here, each with its own helper: effects, the cells they refer to
// through _cellGameObject, and floating numbers. A helper fits one base class only, so passing a
// cell to EffectFields would not compile unless it also derived from EffectObjectBase.
void RegisterEffects(engine::ComponentRegistry& registry) {
    EffectFields(registry.Register<EffectObjectDamagedType>("EffectObjectDamagedType"));
    EffectFields(registry.Register<EffectObjectGainType>("EffectObjectGainType"));
    EffectFields(registry.Register<EffectObjectSmokeType>("EffectObjectSmokeType"));
    // The extra field belongs to the twinkle class alone, so it is chained after the shared ones
    // instead of being added to EffectFields, where the other effects have no such member.
    EffectFields(registry.Register<EffectObjectTwinkleType>("EffectObjectTwinkleType"))
        .Field("_nextCellAppearTime", &EffectObjectTwinkleType::_nextCellAppearTime, 0.0f, 60.0f);
    EffectFields(registry.Register<EffectObjectUpType>("EffectObjectUpType"));

    // Besides the gap pair for movement that CellFields adds, this cell has a second pair for
    // creation and a colour type. The two pairs have similar keys and are easily confused when
    // data are edited.
    CellFields(registry.Register<EffectExplosionCellSpriteObject>("EffectExplosionCellSpriteObject"))
        .Field("_cellColorType", &EffectExplosionCellSpriteObject::_cellColorType)
        .Field("_minGapCreatePostion", &EffectExplosionCellSpriteObject::_minGapCreatePostion)
        .Field("_maxGapCreatePostion", &EffectExplosionCellSpriteObject::_maxGapCreatePostion);
    CellFields(registry.Register<EffectObjectSmokeCellSpriteObject>("EffectObjectSmokeCellSpriteObject"));
    CellFields(registry.Register<EffectObjectTwinkleCellSpriteObject>("EffectObjectTwinkleCellSpriteObject"));
    CellFields(registry.Register<EffectObjectUpCellSpriteObject>("EffectObjectUpCellSpriteObject"));

    // Both number classes have empty bodies, so their fields come wholly from FontEffectObject.
    // They are still registered separately because data select a component by its registered name.
    NumberFields(registry.Register<FontEffectObjectScoreType1>("FontEffectObjectScoreType1"));
    NumberFields(registry.Register<FontEffectObjectDamagedType1>("FontEffectObjectDamagedType1"));
    // This type has no family helper, and its atlas key uses a function instead of a member
    // pointer because reading the value must also notify the atlas cache. The lower bound of
    // capacity matters: Awake casts it to std::size_t, where -1 would become an enormous size to
    // reserve.
    registry.Register<SpriteNumberText>("SpriteNumberText")
        .Field("atlas",
               [](SpriteNumberText& number, const engine::Json& value, engine::FieldContext& context) {
                   // A value that cannot be read as a string ends the field with false, before the
                   // cache hears of any name.
                   if (!engine::FieldValue<std::string>::Read(value, number.atlas, context)) return false;
                   // This must follow the read, since the cache is given the name just stored in
                   // the object.
                   engine::AtlasCache::WantInRunningEngine(number.atlas);
                   return true;
               })
        .Field("glyphPrefix", &SpriteNumberText::glyphPrefix)
        .Field("advance", &SpriteNumberText::advance)
        .Field("capacity", &SpriteNumberText::capacity, 0, 32);
}

// Adds the ID inherited from StageEntrance. Unlike the trap, platform and spring helpers, it does
// not call PatternObjectFields, so the caller applies that first and passes the result in. Leaving
// it out at the call would register an entrance without the common fields.
template <typename T>
engine::ComponentFields<T> EntranceFields(engine::ComponentFields<T> fields) {
    return fields.Field("_entranceID", &StageEntrance::_entranceID);
}

// Applies PatternObjectFields itself, so callers pass the bare registration; wrapping it again
// would add the common fields twice. T needs both StagePatternObjectDamagedTrap and
// StagePatternObjectBreakable among its bases, or be the former, because the pointers name members
// of each.
template <typename T>
engine::ComponentFields<T> DamagedTrapFields(engine::ComponentFields<T> fields) {
    return PatternObjectFields(fields)
        .Field("_damagedTrapType", &StagePatternObjectDamagedTrap::_damagedTrapType)
        .Field("_dropDirection", &StagePatternObjectBreakable::_dropDirection);
}

// Nested calls here read from the inside out: the type is registered, the common fields are added,
// then its own, and EntranceFields comes last where the object is also an entrance.
void RegisterTrapsAndGates(engine::ComponentRegistry& registry) {
    // _dropDirection is a member of StagePatternObjectBreakable, so the broken and damaged traps
    // use one key for it although their type fields differ.
    PatternObjectFields(registry.Register<StagePatternObjectBrokenTrap>("StagePatternObjectBrokenTrap"))
        .Field("_brokenTrapType", &StagePatternObjectBrokenTrap::_brokenTrapType)
        .Field("_dropDirection", &StagePatternObjectBreakable::_dropDirection);
    // The base trap is registered as a component in its own right, next to the stone and bonfire
    // classes derived from it. All three accept the same keys, so a field added to
    // DamagedTrapFields reaches each of them.
    DamagedTrapFields(registry.Register<StagePatternObjectDamagedTrap>("StagePatternObjectDamagedTrap"));
    DamagedTrapFields(registry.Register<StagePatternObjectDamagedTrapStone>("StagePatternObjectDamagedTrapStone"));
    DamagedTrapFields(registry.Register<StagePatternObjectDamagedTrapBonfire>("StagePatternObjectDamagedTrapBonfire"));
    PatternObjectFields(registry.Register<StagePatternObjectExplosionTrap>("StagePatternObjectExplosionTrap"))
        .Field("_explosionTrapObjectType", &StagePatternObjectExplosionTrap::_explosionTrapObjectType);
    // A static trap has no key of its own; what can be set on it is what PatternObjectFields
    // provides.
    PatternObjectFields(registry.Register<StagePatternObjectStaticTrap>("StagePatternObjectStaticTrap"));

    // The gate's key number is stored under _keyIndexNumber, not under the
    // _keyCollectionsIndexNumber of the key pick-ups, so data for a gate and its key use different
    // names.
    PatternObjectFields(registry.Register<StagePatternObjectGateTrap>("StagePatternObjectGateTrap"))
        .Field("_keyIndexNumber", &StagePatternObjectGateTrap::_keyIndexNumber)
        .Field("_gateTrapType", &StagePatternObjectGateTrap::_gateTrapType);
    PatternObjectFields(registry.Register<StagePatternObjectSignsObject>("StagePatternObjectSignsObject"))
        .Field("_signsObjectType", &StagePatternObjectSignsObject::_signsObjectType);
    // The entrance form of a sign repeats _signsObjectType, because registering the plain sign
    // above adds nothing to another type. A field added to one of the two has to be added to the
    // other if both should accept it.
    EntranceFields(PatternObjectFields(registry.Register<StagePatternObjectSignsObjectEntrance>(
                                           "StagePatternObjectSignsObjectEntrance"))
                       .Field("_signsObjectType", &StagePatternObjectSignsObject::_signsObjectType));
    // This trap has its own type field and not _brokenTrapType, though it shares _dropDirection
    // with the plain broken trap.
    EntranceFields(PatternObjectFields(registry.Register<StagePatternObjectBrokenTrapDropEntranceCave>(
                                           "StagePatternObjectBrokenTrapDropEntranceCave"))
                       .Field("_brokenTrapDropEntranceCaveType",
                              &StagePatternObjectBrokenTrapDropEntranceCave::_brokenTrapDropEntranceCaveType)
                       .Field("_dropDirection", &StagePatternObjectBreakable::_dropDirection));
    EntranceFields(PatternObjectFields(registry.Register<StagePatternObjectCliffTrap>("StagePatternObjectCliffTrap"))
                       .Field("_cliffTrapType", &StagePatternObjectCliffTrap::_cliffTrapType));
}

// Includes PatternObjectFields, so it takes the bare registration. The switch for random images,
// the sprite names and their probabilities are three independent keys; registration does not tie
// them together, so the data must keep names and probabilities matched.
template <typename T>
engine::ComponentFields<T> PlatformFields(engine::ComponentFields<T> fields) {
    return PatternObjectFields(fields)
        .Field("_isRandomChangeImage", &StagePatternObjectPlatform::_isRandomChangeImage)
        .Field("_changeSpriteNames", &StagePatternObjectPlatform::_changeSpriteNames)
        .Field("_changeSpriteNamesProbability", &StagePatternObjectPlatform::_changeSpriteNamesProbability);
}

// Also includes the common fields. The members come from StagePatternObjectUsefulSpring, so the
// big and small springs need no lines of their own beyond being registered.
template <typename T>
engine::ComponentFields<T> SpringFields(engine::ComponentFields<T> fields) {
    return PatternObjectFields(fields)
        .Field("_springObjectType", &StagePatternObjectUsefulSpring::_springObjectType)
        .Field("_stemSpringSprite", &StagePatternObjectUsefulSpring::_stemSpringSprite);
}

// Platforms and springs go through their family helpers, while the mask tile takes the common
// fields directly because it has none of the platform's image keys.
void RegisterTerrain(engine::ComponentRegistry& registry) {
    PlatformFields(registry.Register<StagePatternObjectPlatform>("StagePatternObjectPlatform"));
    // The movement keys are chained after the platform's own, so a moving platform can also change
    // its image. Distance, speed and waiting time are given no bounds here.
    PlatformFields(registry.Register<StagePatternObjectPlatformMove>("StagePatternObjectPlatformMove"))
        .Field("_platformMoveType", &StagePatternObjectPlatformMove::_platformMoveType)
        .Field("_platformMoveObjectID", &StagePatternObjectPlatformMove::_platformMoveObjectID)
        .Field("_moveDistance", &StagePatternObjectPlatformMove::_moveDistance)
        .Field("_moveSpeed", &StagePatternObjectPlatformMove::_moveSpeed)
        .Field("_waitMoveTime", &StagePatternObjectPlatformMove::_waitMoveTime);
    PlatformFields(registry.Register<StagePatternObjectPlatformSinken>("StagePatternObjectPlatformSinken"))
        .Field("_platformSinkenType", &StagePatternObjectPlatformSinken::_platformSinkenType);
    PatternObjectFields(registry.Register<StagePatternObjectMaskTile>("StagePatternObjectMaskTile"))
        .Field("_viewScale", &StagePatternObjectMaskTile::_viewScale)
        .Field("_colliderAnchorType", &StagePatternObjectMaskTile::_colliderAnchorType);
    SpringFields(registry.Register<StagePatternObjectUsefulSpring>("StagePatternObjectUsefulSpring"));
    SpringFields(registry.Register<StagePatternObjectUsefulBigSpring>("StagePatternObjectUsefulBigSpring"));
    SpringFields(registry.Register<StagePatternObjectUsefulSmallSpring>("StagePatternObjectUsefulSmallSpring"));
}

// Holds the remaining pattern objects. They share no helper beyond PatternObjectFields, so each
// lists its own keys in full.
void RegisterUsefulObjects(engine::ComponentRegistry& registry) {
    PatternObjectFields(registry.Register<StagePatternObjectUseful>("StagePatternObjectUseful"))
        .Field("_usefulObjectType", &StagePatternObjectUseful::_usefulObjectType);
    using Tamago = StagePatternObjectUsefulTamago;
    // The alias shortens the member pointers, while the registered string keeps the full class
    // name that data use. _usefulObjectType is named through the base class because it is
    // inherited. Each of the six probabilities is bounded separately by 0 and 1000000; their sum
    // is not checked here, but even six upper bounds make 6000000, which fits a 32-bit int.
    PatternObjectFields(registry.Register<Tamago>("StagePatternObjectUsefulTamago"))
        .Field("_usefulObjectType", &StagePatternObjectUseful::_usefulObjectType)
        .Field("_isHiddenObject", &Tamago::_isHiddenObject)
        .Field("_dropDirection", &Tamago::_dropDirection)
        .Field("_tamagoObjectHealth", &Tamago::_tamagoObjectHealth)
        .Field("_tamagoObjectReviveCount", &Tamago::_tamagoObjectReviveCount, 0, 1000)
        .Field("_coinProbability", &Tamago::_coinProbability, 0, 1000000)
        .Field("_bulletProbability", &Tamago::_bulletProbability, 0, 1000000)
        .Field("_noneProbability", &Tamago::_noneProbability, 0, 1000000)
        .Field("_lowFoodProbability", &Tamago::_lowFoodProbability, 0, 1000000)
        .Field("_middleFoodProbability", &Tamago::_middleFoodProbability, 0, 1000000)
        .Field("_highFoodProbability", &Tamago::_highFoodProbability, 0, 1000000);
    PatternObjectFields(registry.Register<StagePatternObjectBubbleFlower>("StagePatternObjectBubbleFlower"));
    PatternObjectFields(registry.Register<StagePatternObjectInformationObject>("StagePatternObjectInformationObject"))
        .Field("_informationNumber", &StagePatternObjectInformationObject::_informationNumber);
    PatternObjectFields(registry.Register<StagePatternObjectPointObject>("StagePatternObjectPointObject"))
        .Field("_pointObjectType", &StagePatternObjectPointObject::_pointObjectType);
}

}  // namespace

// A new group function has to be called here for its types to be registered. No type appears in
// two groups and no group uses a result of another.
void ObjectComponents::Register(engine::ComponentRegistry& registry) {
    RegisterPickUps(registry);
    RegisterDrops(registry);
    RegisterEffects(registry);
    RegisterTrapsAndGates(registry);
    RegisterTerrain(registry);
    RegisterUsefulObjects(registry);
}
