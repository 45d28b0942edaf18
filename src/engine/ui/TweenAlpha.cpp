/*
 * Blends `from` and `to` by the factor Tweener has eased and writes the result as the alpha of the
 * element on the same object.
 */
#include "engine/ui/TweenAlpha.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/UiElement.h"

namespace engine {

UiElement* TweenAlpha::Target() const {
    return GetGameObject().GetComponent<UiElement>();
}

float TweenAlpha::Value() const {
    UiElement* target = Target();
    // With no element the value reads as 1, so capturing it as a start or end stores 1.
    return target != nullptr ? target->Alpha() : 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
    if (UiElement* target = Target()) target->SetAlpha(alpha);
}

void TweenAlpha::OnUpdate(float factor, bool isFinished) {
    (void)isFinished;
    SetValue(TweenBlend(from, to, factor));
}

}  // namespace engine
