#pragma once

// What the enemies ask of stage objects that live in another folder, handed in per engine when the
// game registers its components, so this folder names no class of theirs:
//  - starting a pooled floating number (damage or score) at a place with a text;
//  - starting a pooled burst effect at a place;
//  - the state of a breakable object (a collider tagged "BROKEN_OBJECT"): broken or not, and its kind;
//  - the kind of a damaging trap (a collider tagged "DAMAGED_OBJECT").
// Without links (the game itself installs none) the stage objects are asked through the interfaces
// they show the character (character/ShamanContactTargets.h); a number or effect that has none is
// given straight back to its pool, a breakable object counts as intact and a damaging trap as a stone.

#include <functional>
#include <string>

#include "engine/kernel/Vector3.h"

namespace engine {
class BoxCollider;
class Engine;
class GameObject;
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
        std::function<void(engine::GameObject& number, engine::Vector3 position, const std::string& text)> startNumber;
        std::function<void(engine::GameObject& effect, engine::Vector3 position)> startEffect;
        std::function<BrokenObjectState(const engine::BoxCollider& brokenObject)> brokenObject;
        std::function<int(const engine::BoxCollider& damagedObject)> damagedTrapType;
    };

    static void Install(engine::Engine& engine, Links links);

    // Spawns a number from the named pool at the position with the text; false when the pool gave none.
    static bool ShowNumber(const std::string& poolName, engine::Vector3 position, const std::string& text);
    static bool ShowEffect(const std::string& poolName, engine::Vector3 position);
    static BrokenObjectState BrokenObject(const engine::BoxCollider& brokenObject);
    static int DamagedTrapType(const engine::BoxCollider& damagedObject);
};
