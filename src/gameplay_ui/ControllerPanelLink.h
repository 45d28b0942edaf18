#pragma once

// What the panel hub asks of the stage's touch controller panel. The controller panel lives in
// the stage runtime; until the hub names it directly, whoever builds the scene hands the hub this
// link (GamePlaySceneUIManager::SetKZControllerPanel).

#include <functional>

class KZControllerPanel;

class ControllerPanelLink {
public:
    using Relay = std::function<void(KZControllerPanel*, int)>;

    virtual ~ControllerPanelLink() = default;
    // Makes `relay` the controller panel's one listener.
    virtual void Subscribe(Relay relay) = 0;
    virtual void RatioCameraReposition(float cameraSize) = 0;
    virtual void DisplayBulletItemInfo(int bulletItemCount) = 0;
    virtual void StartEffectBulletItemInfo() = 0;
    virtual void DisplayEnterButton(bool isAppear) = 0;
    virtual void DisplayBubbleMode(bool isBubbleMode) = 0;
};
