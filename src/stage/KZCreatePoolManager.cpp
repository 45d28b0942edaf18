/*
 * Feeds five pairs of template and count lists through one helper into the shared PoolManager,
 * after resetting its registry, and does nothing if there is no manager yet.
 */
#include "stage/KZCreatePoolManager.h"

#include "stage/PoolManager.h"

namespace {

void CreatePools(PoolManager& manager, const std::vector<engine::Template>& templates, const std::vector<int>& counts) {
    // A count list that does not match its template list makes nothing of the whole list.
    if (templates.empty() || templates.size() != counts.size()) return;
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // Templates and counts pair up by index: counts of {5, 0} give the first template a pool
        // of five and the second none.
        if (counts[i] > 0) manager.CreatePrefabPool(templates[i], counts[i]);
    }
}

}  // namespace

void KZCreatePoolManager::Awake() {
    PoolManager* manager = PoolManager::instance();
    if (manager == nullptr) return;
    // The reset has to come before the first CreatePools call, or it would wipe pools just made.
    manager->InitPrefabPools();
    CreatePools(*manager, effectObjects, effectObjectsCreateNumbers);
    CreatePools(*manager, fontEffectObjects, fontEffectObjectsCreateNumbers);
    CreatePools(*manager, dropObjects, dropObjectsCreateNumbers);
    CreatePools(*manager, shamanWeaponBulletTypeObject, shamanWeaponBulletTypeObjectCreateNumbers);
    CreatePools(*manager, enemyWeaponBulletTypeObject, enemyWeaponBulletTypeObjectCreateNumbers);
}
