#pragma once

#include "engine/kernel/ComponentRegistry.h"

// The enemies' component types, their projectiles and the health gauge, with the fields template
// data may set.
namespace EnemyComponents {
void Register(engine::ComponentRegistry& registry);
}  // namespace EnemyComponents
