/*
 * Drives one toast through an alpha tween whose delay is the display time. InitToastContainer must
 * run first, as it finds the tween the other methods use. When the fade ends the container only
 * raises its event, and hiding is left to a call of DisappearToastContainer.
 */
#include "ToastContainer.h"

#include <algorithm>

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

void ToastContainer::InitToastContainer() {
    _toastContainerTweenAlpah = GetGameObject().GetComponent<engine::TweenAlpha>();
    // Keeps the fade from running before a message has been given.
    if (engine::TweenAlpha* tween = _toastContainerTweenAlpah.Get()) tween->SetEnabled(false);
    // Room for the longest toast, so that a toast in play allocates nothing.
    if (engine::UiLabel* label = _toastMessageLabel.Get()) label->text.reserve(ToastTextRoom);
    GetGameObject().SetActive(false);
}

void ToastContainer::AppearToastContainer(std::string_view toastMessage, float displayTime) {
    GetGameObject().SetActive(true);
    engine::UiLabel* label = _toastMessageLabel.Get();
    // Set before the measuring below, which sizes the card from the printed text.
    if (label != nullptr) label->SetText(toastMessage);
    if (engine::UiSprite* background = _toastBgSprite.Get(); background != nullptr && label != nullptr) {
        const float height = label->PrintedSize().y;
        // A line longer than the card widens it, so the text stays on the card.
        const float width = std::max(500.0f, label->PrintedSize().x + 40.0f);
        // The height is one and a half times the text, cut to a whole number, plus 10: a text 25
        // high gives 37.5, then 37, then 47. A text 480 wide gives a card 520 wide, and 460 or
        // less keeps 500.
        background->SetSize(width, static_cast<float>(static_cast<int>(1.5f * height) + 10));
    }
    engine::TweenAlpha* tween = _toastContainerTweenAlpah.Get();
    // Without a tween the toast still shows, but no fade ends it, so it stays until
    // DisappearToastContainer is called.
    if (tween == nullptr) return;
    tween->SetEnabled(true);
    tween->style = engine::TweenStyle::Once;
    tween->from = 1.0f;
    tween->to = 0.0f;
    // The delay comes before the fade, so a display time of 1.0 ends after 1.5 seconds in all.
    tween->delay = displayTime;
    tween->duration = FadeSeconds;
    tween->ignoreTimeScale = true;
    tween->ResetToBeginning();
    tween->onFinished.Set(this, "ToastContainerTweenAlphaDone", [this] { ToastContainerTweenAlphaDone(); });
    tween->PlayForward();
}

void ToastContainer::DisappearToastContainer() {
    if (engine::TweenAlpha* tween = _toastContainerTweenAlpah.Get()) tween->SetEnabled(false);
    // Room for the longest toast, so that a toast in play allocates nothing.
    if (engine::UiLabel* label = _toastMessageLabel.Get()) label->text.reserve(ToastTextRoom);
    GetGameObject().SetActive(false);
}

void ToastContainer::ToastContainerTweenAlphaDone() {
    ToastContainerEvent.Raise(this, FadeDone);
}

void ToastContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<ToastContainer>("ToastContainer")
        .Field("_toastBgSprite", &ToastContainer::_toastBgSprite)
        .Field("_toastMessageLabel", &ToastContainer::_toastMessageLabel)
        .Method("ToastContainerTweenAlphaDone", &ToastContainer::ToastContainerTweenAlphaDone);
}
