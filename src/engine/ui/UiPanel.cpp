/*
 * Remembers the depth the first SetDepth replaces: from 10, setting 20 then 30 leaves BaseDepth at
 * 10.
 */
#include "engine/ui/UiPanel.h"

#include "engine/kernel/GameObject.h"

namespace engine {

void UiPanel::SetDepth(int value) {
    if (!_changed) {
        _baseDepth = depth;
        _changed = true;
    }
    depth = value;
}

UiPanel* UiPanel::Of(const GameObject& object) {
    return object.GetComponentInParent<UiPanel>();
}

}  // namespace engine
