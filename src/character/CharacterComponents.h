#pragma once

#include "engine/kernel/ComponentRegistry.h"

// The player character's component types and the fields template data may set.
namespace CharacterComponents {
void Register(engine::ComponentRegistry& registry);
}  // namespace CharacterComponents
