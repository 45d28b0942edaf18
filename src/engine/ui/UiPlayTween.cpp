/*
 * Hooks a tween to the click of the button beside it from Awake until OnDestroy, which removes the
 * callback by the same owner and name.
 */
#include "engine/ui/UiPlayTween.h"

#include "engine/kernel/GameObject.h"
#include "engine/ui/UiButton.h"

namespace engine {

void UiPlayTween::Awake() {
    if (UiButton* button = GetGameObject().GetComponent<UiButton>()) button->onClick.Add(this, "UiPlayTween", [this] { Play(); });
}

void UiPlayTween::OnDestroy() {
    if (UiButton* button = GetGameObject().GetComponent<UiButton>()) button->onClick.Remove(this, "UiPlayTween");
}

void UiPlayTween::Play() {
    Tweener* target = tween.Get();
    if (target == nullptr) return;
    bool forward = direction > 0 || (direction == 0 && _forwardNext);
    // Updated for fixed directions too, so a later switch to 0 starts opposite to the last play.
    _forwardNext = !forward;
    if (forward) target->GetGameObject().SetActive(true);
    if (resetOnPlay) target->ResetToBeginning();
    if (!forward && hideAfterReverse) {
        Handle<Tweener> played(target);
        target->onFinished.Add(
            this, "UiPlayTween.Hide",
            [played] {
                // A forward play begun before the reverse one ended must leave the object on.
                if (Tweener* done = played.Get(); done != nullptr && !done->IsForward()) done->GetGameObject().SetActive(false);
            },
            true);
    }
    target->Play(forward);
}

}  // namespace engine
