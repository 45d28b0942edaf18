#pragma once

#include <vector>

#include "engine/kernel/Handle.h"
#include "engine/kernel/Template.h"

namespace engine {
class GameObject;
}  // namespace engine

// The idle instances of one pooled template.
struct PrefabPool {
    engine::Template Prefab;
    int PreAlloc = 8;
    int AllocBlock = 1;
    // Last given back is handed out first.
    std::vector<engine::Handle<engine::GameObject>> Pool;
};
