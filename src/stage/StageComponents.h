#pragma once

#include "engine/kernel/ComponentRegistry.h"
#include "stage/PatternObject.h"

// The stage runtime's component types and the fields scene and template data may set.
namespace StageComponents {
void Register(engine::ComponentRegistry& registry);

// The fields every pattern object's data may set; each subclass's registration adds them.
template <typename T>
engine::ComponentFields<T> PatternObjectFields(engine::ComponentFields<T> fields) {
    return fields.Field("patternObjectType", &PatternObject::patternObjectType);
}
}  // namespace StageComponents
