#include "engine/ui/UiRoot.h"

#include "engine/kernel/Transform.h"

namespace engine {

void UiRoot::Awake() {
    float unit = 1.0f / PixelsPerUnit;
    GetTransform().SetLocalScale({unit, unit, 1.0f});
}

}  // namespace engine
