/*
 * Opens and closes the toast as a whole by switching the panel and its container together.
 * InitToastUIPanel subscribes to the container, and that subscription closes the panel: the end of
 * the fade raises FadeDone, which leads to DisappearToastUIPanel.
 */
#include "ToastUIPanel.h"

#include "ToastContainer.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"

void ToastUIPanel::InitToastUIPanel() {
    if (ToastContainer* container = _toastContainer.Get()) {
        container->ToastContainerEvent.Subscribe(this, &ToastUIPanel::ToastContainerEvent);
        container->InitToastContainer();
    }
    GetGameObject().SetActive(false);
}

// Does not touch the position, so the toast appears wherever the last placement call left it.
void ToastUIPanel::AppearToastUIPanel(std::string_view toastMessage, float displayTime) {
    GetGameObject().SetActive(true);
    if (ToastContainer* container = _toastContainer.Get()) {
        container->AppearToastContainer(toastMessage, displayTime);
    }
}

void ToastUIPanel::AppearToastUIPanel(std::string_view toastMessage, float displayTime, int displayPositionType) {
    // Moved before it is shown, so the message does not first appear at the previous place.
    if (ToastContainer* container = _toastContainer.Get()) {
        if (displayPositionType == 0) {
            container->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});
        } else if (displayPositionType == 1 || displayPositionType == 2) {
            container->GetTransform().SetLocalPosition({0.0f, 140.0f, 0.0f});
        }
    }
    AppearToastUIPanel(toastMessage, displayTime);
}

void ToastUIPanel::DisappearToastUIPanel() {
    if (ToastContainer* container = _toastContainer.Get()) container->DisappearToastContainer();
    GetGameObject().SetActive(false);
}

// Other codes are ignored. Hiding the container also disables its tween.
void ToastUIPanel::ToastContainerEvent(ToastContainer*, int state) {
    if (state == ToastContainer::FadeDone) DisappearToastUIPanel();
}

void ToastUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<ToastUIPanel>("ToastUIPanel").Field("_toastContainer", &ToastUIPanel::_toastContainer);
}
