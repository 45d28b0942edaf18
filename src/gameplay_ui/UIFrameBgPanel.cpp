/*
 * Shows a background panel at a requested depth and puts its own depth back on removal.
 * InitUIFrameBgPanel must run first, since it finds the panel and records that depth.
 */
#include "UIFrameBgPanel.h"

#include "engine/kernel/ComponentRegistry.h"
#include "engine/kernel/GameObject.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiSprite.h"

void UIFrameBgPanel::InitUIFrameBgPanel() {
    _thisUIPanel = GetGameObject().GetComponent<engine::UiPanel>();
    if (engine::UiPanel* panel = _thisUIPanel.Get()) _baseDepthInfo = panel->Depth();
    GetGameObject().SetActive(false);
}

void UIFrameBgPanel::SetUIFrameBgPanel(int depthInfo) {
    GetGameObject().SetActive(true);
    // The recorded base depth is left alone, so repeated calls with different depths still restore
    // the first one.
    if (engine::UiPanel* panel = _thisUIPanel.Get()) panel->SetDepth(depthInfo);
}

void UIFrameBgPanel::RemoveUIFrameBgPanel() {
    if (engine::UiPanel* panel = _thisUIPanel.Get()) panel->SetDepth(_baseDepthInfo);
    GetGameObject().SetActive(false);
}

void UIFrameBgPanel::Register(engine::ComponentRegistry& registry) {
    registry.Register<UIFrameBgPanel>("UIFrameBgPanel").Field("_UIFrameBgSprite", &UIFrameBgPanel::_UIFrameBgSprite);
}
