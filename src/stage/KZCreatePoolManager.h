#pragma once

// Scene data of the game-play scene: the templates to pool and how many of each to make. When its
// object is created it empties the pool registry and fills it again, so pools always hold
// instances of the current scene.

#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Template.h"

class KZCreatePoolManager : public engine::Component {
public:
    std::vector<engine::Template> effectObjects;
    std::vector<int> effectObjectsCreateNumbers;
    std::vector<engine::Template> fontEffectObjects;
    std::vector<int> fontEffectObjectsCreateNumbers;
    std::vector<engine::Template> dropObjects;
    std::vector<int> dropObjectsCreateNumbers;
    std::vector<engine::Template> shamanWeaponBulletTypeObject;
    std::vector<int> shamanWeaponBulletTypeObjectCreateNumbers;
    std::vector<engine::Template> enemyWeaponBulletTypeObject;
    std::vector<int> enemyWeaponBulletTypeObjectCreateNumbers;

protected:
    void Awake() override;
};
