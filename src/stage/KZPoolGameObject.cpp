/*
 * Caches the object, its transform and its pool component in Awake; destroy code 0 despawns the
 * object, and other codes do nothing.
 */
#include "stage/KZPoolGameObject.h"

#include "engine/kernel/GameObject.h"
#include "stage/PoolManager.h"
#include "stage/PoolObject.h"

void KZPoolGameObject::Awake() {
    _thisGameObject = &GetGameObject();
    _thisTransform = &GetTransform();
    ThisPoolObject = GetGameObject().GetComponent<PoolObject>();
}

void KZPoolGameObject::DestroyGameObject(int destroyType) {
    if (destroyType != 0) return;
    PoolManager::Despawn(&GetGameObject());
}
