/*
 * Shows and hides the busy indicator by switching two game objects, the panel's own and that of
 * the icon container it links to. Init subscribes to the container's event and leaves both
 * inactive. Appear activates the panel before the container and Disappear works in the reverse
 * order. With an empty container link the panel still switches itself.
 */
#include "IndicatorIconUIPanel.h"

#include "IndicatorIconContainer.h"
#include "PanelSupport.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/UiSprite.h"

void IndicatorIconUIPanel::InitIndicatorIconUIPanel() {
    if (IndicatorIconContainer* icon = _indicatorIconContainer.Get()) {
        icon->IndicatorIconContainerEvent.Subscribe(this, &IndicatorIconUIPanel::IndicatorIconContainerEvent);
        icon->InitIndicatorIconContainer();
    }
    GetGameObject().SetActive(false);
}

void IndicatorIconUIPanel::AppearIndicatorIconUIPanel() {
    GetGameObject().SetActive(true);
    if (IndicatorIconContainer* icon = _indicatorIconContainer.Get()) icon->AppearIndicatorIconContainer();
}

void IndicatorIconUIPanel::DisappearIndicatorIconUIPanel() {
    if (IndicatorIconContainer* icon = _indicatorIconContainer.Get()) icon->DisappearIndicatorIconContainer();
    GetGameObject().SetActive(false);
}

// Reads the panel's own flag, so it says nothing about whether the parents are active.
bool IndicatorIconUIPanel::IsShown() const {
    return GetGameObject().ActiveSelf();
}

void IndicatorIconUIPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<IndicatorIconUIPanel>("IndicatorIconUIPanel")
        .Field("_indicatorIconContainer", &IndicatorIconUIPanel::_indicatorIconContainer);
}

void IndicatorIconContainer::AppearIndicatorIconContainer() {
    // The picture is picked at each appearance, so a language change shows the next time. A code
    // other than exactly "Ko" gets the English picture.
    PanelSupport::SetSprite(_indicatorIconTextSprite,
                            PanelSupport::Language() == "Ko" ? "Img_IndicatorText_ko" : "Img_IndicatorText_en");
    GetGameObject().SetActive(true);
}

void IndicatorIconContainer::Register(engine::ComponentRegistry& registry) {
    registry.Register<IndicatorIconContainer>("IndicatorIconContainer")
        .Field("_indicatorIconSprite", &IndicatorIconContainer::_indicatorIconSprite)
        .Field("_indicatorIconTextSprite", &IndicatorIconContainer::_indicatorIconTextSprite);
}
