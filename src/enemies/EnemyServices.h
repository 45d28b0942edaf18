#pragma once

// What the enemies ask of stage objects that live in another folder, handed in per engine when the
// game registers its components, so this folder names no class of theirs:
//  - the state of a breakable object (a collider tagged "BROKEN_OBJECT"): broken or not, and its kind;
//  - the kind of a damaging trap (a collider tagged "DAMAGED_OBJECT").
// Without links (the game itself installs none) the stage objects are asked through the interfaces
// they show the character (character/ShamanContactTargets.h): a breakable object without one counts
// as intact and a damaging trap as a stone. Floating numbers and bursts are the pooled effects'
// own spawner's (objects/EffectSpawner.h), in the game and its tests alike.

#include <functional>

namespace engine {
class BoxCollider;
class Engine;
}  // namespace engine

class EnemyServices {
public:
    // StagePatternObjectBrokenTrap::BrokenTrapType and StagePatternObjectDamagedTrap::DamagedTrapType
    // members the enemies tell apart.
    static constexpr int BrokenTrapDropEntranceCave = 1;
    static constexpr int DamagedTrapStone1 = 1;

    struct BrokenObjectState {
        bool isBroken = false;
        int brokenTrapType = 0;
    };

    struct Links {
        std::function<BrokenObjectState(const engine::BoxCollider& brokenObject)> brokenObject;
        std::function<int(const engine::BoxCollider& damagedObject)> damagedTrapType;
    };

    static void Install(engine::Engine& engine, Links links);

    static BrokenObjectState BrokenObject(const engine::BoxCollider& brokenObject);
    static int DamagedTrapType(const engine::BoxCollider& damagedObject);
};
