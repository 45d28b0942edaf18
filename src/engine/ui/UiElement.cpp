/*
 * Works out inherited alpha by walking up the ancestors on every call, nothing cached: 0.5 under a
 * 0.5 panel shows as 0.25.
 */
#include "engine/ui/UiElement.h"

#include "engine/kernel/GameObject.h"

namespace engine {

UiElement* UiElement::ParentElement() const {
    GameObject* parent = GetGameObject().Parent();
    return parent != nullptr ? parent->GetComponentInParent<UiElement>() : nullptr;
}

float UiElement::FinalAlpha() const {
    float alpha = _alpha;
    for (UiElement* above = ParentElement(); above != nullptr; above = above->ParentElement()) alpha *= above->_alpha;
    return alpha;
}

}  // namespace engine
