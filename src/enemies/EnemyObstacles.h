#pragma once

// What the enemies ask of the stage objects they run or throw into, through the interfaces those
// objects show the character (stage/ShamanContactTargets.h), so this folder names no class of theirs:
//  - the state of a breakable object (a collider tagged "BROKEN_OBJECT"): broken or not, and its kind;
//    one without the interface counts as intact;
//  - the kind of a damaging trap (a collider tagged "DAMAGED_OBJECT"); one without it counts as a stone.

#include "stage/ShamanContactTargets.h"

namespace engine {
class BoxCollider;
}  // namespace engine

class EnemyObstacles {
public:
    struct BrokenObjectState {
        bool isBroken = false;
        int brokenTrapType = 0;
    };

    static BrokenObjectState BrokenObject(const engine::BoxCollider& brokenObject);
    static int DamagedTrapType(const engine::BoxCollider& damagedObject);
};
