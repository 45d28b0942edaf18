#include "engine/ui/UiPanel.h"

#include "engine/kernel/GameObject.h"

namespace engine {

UiPanel* UiPanel::Of(const GameObject& object) {
    return object.GetComponentInParent<UiPanel>();
}

}  // namespace engine
