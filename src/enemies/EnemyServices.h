#pragma once

// What the enemies ask of stage objects that live in another folder, handed in per engine when the
// game registers its components (EnemyComponents::Register), so this folder names no class of theirs:
//  - starting a pooled floating number (damage or score) at a place with a text;
//  - whether a collider tagged "BROKEN_OBJECT" stands as a wall (an unbroken breakable object, or a
//    broken cave lid) or has gone (a broken topography block).
// Without a number starter a spawned number is given straight back to its pool (nothing shows);
// without a wall answer every breakable object counts as a wall.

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
    using NumberStarter =
        std::function<void(engine::GameObject& number, engine::Vector3 position, const std::string& text)>;
    using BrokenObjectWall = std::function<bool(const engine::BoxCollider& brokenObject)>;

    static void SetNumberStarter(engine::Engine& engine, NumberStarter starter);
    static void SetBrokenObjectWall(engine::Engine& engine, BrokenObjectWall isWall);

    // Spawns a number from the named pool at the position with the text; false when the pool gave none.
    static bool ShowNumber(const std::string& poolName, engine::Vector3 position, const std::string& text);
    static bool IsBrokenObjectWall(const engine::BoxCollider& brokenObject);
};
