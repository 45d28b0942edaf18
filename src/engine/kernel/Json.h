#pragma once

#include <nlohmann/json.hpp>

namespace engine {

// Scene and template data keep the order of their keys, so fields are applied as written.
using Json = nlohmann::ordered_json;

}  // namespace engine
