/*
 * Makes the classes of the game-play interface known to one component registry, so that scene data
 * can name them, set their fields and bind their methods. Control passes straight down a list: the
 * same registry goes to the static Register of one class after another, and each class describes
 * itself there. The last three are described here instead, through the registry's own template.
 * The function keeps no state and creates no components.
 */
#include "GamePlayUIComponents.h"

#include "AlertUIPanel.h"
#include "ChangeMapPanel.h"
#include "ExitUIPanel.h"
#include "GamePauseUIPanel.h"
#include "GamePlaySceneUIManager.h"
#include "GamePlayUIPanel.h"
#include "GameResultFailureUIPanel.h"
#include "GameResultSuccessUIPanel.h"
#include "IndicatorIconContainer.h"
#include "IndicatorIconUIPanel.h"
#include "ItemInfoPopUpContainer.h"
#include "ItemPurchaseButton.h"
#include "KZControllerPanel.h"
#include "KZParticleUIObject.h"
#include "KZTween.h"
#include "MissionResultContainer.h"
#include "PaymentGameCoinContainer.h"
#include "PaymentGameCoinItemButton.h"
#include "PaymentGameMoneyContainer.h"
#include "PaymentGameMoneyItemButton.h"
#include "PaymentUIPanel.h"
#include "PaymentUIPanelCaller.h"
#include "SelectItemInfoBallonContainer.h"
#include "SelectItemInfoPopUpContainer.h"
#include "SelectItemInfoPopUpPanel.h"
#include "ShopItemButton.h"
#include "ToastContainer.h"
#include "ToastUIPanel.h"
#include "UIFrameBgPanel.h"
#include "engine/kernel/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiSprite.h"

// A class added to this interface needs a line here, or this function leaves it unknown to the
// registry. The class itself decides which members to expose; this list decides whether it takes
// part.
void GamePlayUIComponents::Register(engine::ComponentRegistry& registry) {
    AlertUIPanel::Register(registry);
    ExitUIPanel::Register(registry);
    ToastContainer::Register(registry);
    ToastUIPanel::Register(registry);
    IndicatorIconContainer::Register(registry);
    IndicatorIconUIPanel::Register(registry);
    UIFrameBgPanel::Register(registry);
    ChangeMapPanel::Register(registry);
    GamePauseUIPanel::Register(registry);
    GamePlayUIPanel::Register(registry);
    MissionResultContainer::Register(registry);
    ShopItemButton::Register(registry);
    ItemInfoPopUpContainer::Register(registry);
    ItemPurchaseButton::Register(registry);
    SelectItemInfoPopUpContainer::Register(registry);
    SelectItemInfoBallonContainer::Register(registry);
    SelectItemInfoPopUpPanel::Register(registry);
    GameResultSuccessUIPanel::Register(registry);
    GameResultFailureUIPanel::Register(registry);
    GamePlaySceneUIManager::Register(registry);
    PaymentGameCoinItemButton::Register(registry);
    PaymentGameMoneyItemButton::Register(registry);
    PaymentGameCoinContainer::Register(registry);
    PaymentGameMoneyContainer::Register(registry);
    PaymentUIPanel::Register(registry);
    PaymentUIPanelCaller::Register(registry);

    // The game-play widgets: tweens, interface particles and the controller.
    registry.Register<KZTween>("KZTween");
    // Registered by name alone: no field or method is exposed here, so this entry gives scene data
    // nothing to set or bind on it.
    registry.Register<KZParticleUIObject>("KZParticleUIObject");
    // The strings are separate from the C++ names. Renaming a member leaves its string as it was,
    // while changing a string breaks data that still uses the old one. Taking these member
    // pointers also needs the members to be accessible from this class, so making one private
    // stops the build here.
    registry.Register<KZControllerPanel>("KZControllerPanel")
        .Field("_rootCamera", &KZControllerPanel::_rootCamera)
        .Field("_leftDirectionSprite", &KZControllerPanel::_leftDirectionSprite)
        .Field("_rightDirectionSprite", &KZControllerPanel::_rightDirectionSprite)
        .Field("_attack1Button", &KZControllerPanel::_attack1Button)
        .Field("_attack2Button", &KZControllerPanel::_attack2Button)
        .Field("_bulletItemInfoSprite", &KZControllerPanel::_bulletItemInfoSprite)
        .Field("_bulletItemInfoLabel", &KZControllerPanel::_bulletItemInfoLabel)
        .Field("_enterButton", &KZControllerPanel::_enterButton)
        .Method("OnClickAttack1Button", &KZControllerPanel::OnClickAttack1Button)
        .Method("OnClickAttack2Button", &KZControllerPanel::OnClickAttack2Button)
        .Method("OnClickJumpButton", &KZControllerPanel::OnClickJumpButton)
        .Method("OnClickEnterButton", &KZControllerPanel::OnClickEnterButton);
}
