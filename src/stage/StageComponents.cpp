/*
 * Ties the stage runtime's component classes to the names that scene and template data use for
 * them. Each Register call gives a type its name and returns a builder, on which Field and Method
 * calls chain the members that data may reach. The strings are the contract with the data: a C++
 * member can be renamed freely as long as its string stays, while a changed string no longer
 * matches existing data.
 */
#include "stage/StageComponents.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"
#include "stage/GameParallaxManager.h"
#include "stage/GameStageManager.h"
#include "stage/GameStageSet.h"
#include "stage/KZBackgroundLayer.h"
#include "stage/KZBackgroundPanel.h"
#include "stage/KZCameraShake.h"
#include "stage/KZCreatePoolManager.h"
#include "stage/KZParallaxLayer.h"
#include "stage/KZParallaxPanel.h"
#include "stage/KZParallaxStageLayer.h"
#include "stage/KZPoolGameObject.h"
#include "stage/KZPoolSpriteObject.h"
#include "stage/KZRadioButton.h"
#include "stage/KZRatioCamera.h"
#include "stage/KZSpriteExtend.h"
#include "stage/PatternObject.h"
#include "stage/PoolManager.h"
#include "stage/PoolObject.h"
#include "stage/StagePatternObjectSet.h"
#include "stage/StartingInfoObject.h"
#include "stage/TweenSequence.h"

void StageComponents::Register(engine::ComponentRegistry& registry) {
    // Has no fields, since its pools are filled at run time through CreatePrefabPool.
    registry.Register<PoolManager>("PoolManager");
    // PrefabName decides the pool key, and leaving it blank makes KeyOf use the object's name.
    // IsDynamic makes each give-back collect the caches again. The key stamp, the spawned flag and
    // the caches stay unregistered because the pool code sets them at run time.
    registry.Register<PoolObject>("PoolObject")
        .Field("PrefabName", &PoolObject::PrefabName)
        .Field("IsDynamic", &PoolObject::IsDynamic);
    // Five pairs of fields, each a template member and its CreateNumbers partner. Register both
    // halves when adding a pair, or data can set only one of them.
    registry.Register<KZCreatePoolManager>("KZCreatePoolManager")
        .Field("effectObjects", &KZCreatePoolManager::effectObjects)
        .Field("effectObjectsCreateNumbers", &KZCreatePoolManager::effectObjectsCreateNumbers)
        .Field("fontEffectObjects", &KZCreatePoolManager::fontEffectObjects)
        .Field("fontEffectObjectsCreateNumbers", &KZCreatePoolManager::fontEffectObjectsCreateNumbers)
        .Field("dropObjects", &KZCreatePoolManager::dropObjects)
        .Field("dropObjectsCreateNumbers", &KZCreatePoolManager::dropObjectsCreateNumbers)
        .Field("shamanWeaponBulletTypeObject", &KZCreatePoolManager::shamanWeaponBulletTypeObject)
        .Field("shamanWeaponBulletTypeObjectCreateNumbers",
               &KZCreatePoolManager::shamanWeaponBulletTypeObjectCreateNumbers)
        .Field("enemyWeaponBulletTypeObject", &KZCreatePoolManager::enemyWeaponBulletTypeObject)
        .Field("enemyWeaponBulletTypeObjectCreateNumbers",
               &KZCreatePoolManager::enemyWeaponBulletTypeObjectCreateNumbers);
    registry.Register<KZPoolGameObject>("KZPoolGameObject");

    // Plain terrain pieces (ground, platforms, fill tiles) are bare pattern objects of their kind.
    PatternObjectFields(registry.Register<PatternObject>("PatternObject"));
    // Derives from PatternObjectSet, not PatternObject, so it does not go through
    // PatternObjectFields.
    registry.Register<StagePatternObjectSet>("StagePatternObjectSet")
        .Field("isFullScreenSizeWidth", &StagePatternObjectSet::isFullScreenSizeWidth)
        .Field("isFullScreenSizeHeight", &StagePatternObjectSet::isFullScreenSizeHeight);
    registry.Register<StartingInfoObject>("StartingInfoObject")
        .Field("_startOrEnd", &StartingInfoObject::_startOrEnd)
        .Field("_characterDirectionType", &StartingInfoObject::_characterDirectionType)
        .Field("_stageMapEntryMotionType", &StartingInfoObject::_stageMapEntryMotionType);

    registry.Register<KZPoolSpriteObject>("KZPoolSpriteObject");

    // Presentation helpers.
    registry.Register<KZCameraShake>("KZCameraShake")
        .Field("isShaking", &KZCameraShake::isShaking)
        .Field("shake_decay", &KZCameraShake::shake_decay)
        .Field("shake_intensity", &KZCameraShake::shake_intensity);
    registry.Register<KZRatioCamera>("KZRatioCamera").Field("_cameraList", &KZRatioCamera::_cameraList);
    registry.Register<KZSpriteExtend>("KZSpriteExtend");
    // currentTweenIndex is the one field here registered with two extra arguments, 0 and 1 << 20
    // (1,048,576).
    registry.Register<TweenSequence>("TweenSequence")
        .Field("tweeners", &TweenSequence::tweeners)
        .Field("currentTweenIndex", &TweenSequence::currentTweenIndex, 0, 1 << 20);
    // The method string repeats the member's spelling exactly, so data has to name it
    // "OnValueChanage" as well.
    registry.Register<KZRadioButton>("KZRadioButton")
        .Field("_radioButtonIndex", &KZRadioButton::_radioButtonIndex)
        .Method("OnValueChanage", &KZRadioButton::OnValueChanage);

    // From here the types link downwards through their fields: manager to stage set, to background
    // layer, to background panel. The panel ends the chain and registers no field.
    registry.Register<GameStageManager>("GameStageManager").Field("_gameStageSet", &GameStageManager::_gameStageSet);
    registry.Register<GameStageSet>("GameStageSet").Field("_backgroundLayer", &GameStageSet::_backgroundLayer);
    registry.Register<KZBackgroundLayer>("KZBackgroundLayer")
        .Field("_backgroundPanel", &KZBackgroundLayer::_backgroundPanel);
    registry.Register<KZBackgroundPanel>("KZBackgroundPanel");
    // The parallax chain has the same form: manager, stage layer, layer, then a panel without
    // fields.
    registry.Register<GameParallaxManager>("GameParallaxManager")
        .Field("_parallaxStageLayer", &GameParallaxManager::_parallaxStageLayer);
    registry.Register<KZParallaxStageLayer>("KZParallaxStageLayer")
        .Field("_parallaxLayer", &KZParallaxStageLayer::_parallaxLayer);
    registry.Register<KZParallaxLayer>("KZParallaxLayer").Field("_parallaxPanel", &KZParallaxLayer::_parallaxPanel);
    registry.Register<KZParallaxPanel>("KZParallaxPanel");
}
