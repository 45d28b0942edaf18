#pragma once

#include "engine/kernel/ComponentRegistry.h"

// The stage objects' component types (pick-ups, drops, effects, traps, gates, platforms...) and
// the fields their template data may set.
namespace ObjectComponents {
void Register(engine::ComponentRegistry& registry);
}
