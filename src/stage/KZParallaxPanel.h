#pragma once

// One panel of a parallax strip: backdrop sprites side by side (or stacked), seated against the
// visible panel of its layer and reporting when it has scrolled half its size past the camera.

#include <string>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"

class KZParallaxPanel : public engine::Component {
public:
    enum class CurrentPanelMode { HORIZONTAL = 0, VERTICAL = 1 };

    // The layer only the parallax camera draws: it stands where the stage is, at the origin.
    static constexpr int ParallaxLayer = 9;

    // The visible panel has left the screen to the right (front end) or to the left (back end).
    engine::Event<KZParallaxPanel*> ParallaxPanelMoveScreenFrontEnd;
    engine::Event<KZParallaxPanel*> ParallaxPanelMoveScreenBackEnd;

    engine::Vector2 PanelSize() const { return _panelSize; }
    CurrentPanelMode PanelMoveMode() const { return _panelMoveMode; }
    bool IsMove() const { return _isMove; }
    void SetIsMove(bool isMove) { _isMove = isMove; }
    int PanelIndexNumber() const { return _panelIndexNumber; }
    void SetPanelIndexNumber(int index) { _panelIndexNumber = index; }
    KZParallaxPanel* LinkFrontPanel() const { return _linkFrontPanel.Get(); }
    void SetLinkFrontPanel(KZParallaxPanel* panel) { _linkFrontPanel = panel; }
    KZParallaxPanel* LinkBackPanel() const { return _linkBackPanel.Get(); }
    void SetLinkBackPanel(KZParallaxPanel* panel) { _linkBackPanel = panel; }

    virtual void FrameUpdate(float deltaTime);
    virtual void FrameLateUpdate(float deltaTime);
    virtual void CreatePanel(CurrentPanelMode panelMoveMode, std::string backgroundSpriteListString);
    virtual void ParallaxPanelMoveModule();
    virtual void TranslateParallaxPanel(float deltaTime, float moveSpeed);
    virtual void CheckPanelState();
    void SetActivePanel(bool isActive);

protected:
    void Awake() override;

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Vector2 _screenSize;
    engine::Vector2 _baseOffsetTransform;
    engine::Vector2 _panelSize;
    CurrentPanelMode _panelMoveMode = CurrentPanelMode::HORIZONTAL;
    bool _isMove = false;
    int _panelIndexNumber = -1;
    engine::Handle<KZParallaxPanel> _linkFrontPanel;
    engine::Handle<KZParallaxPanel> _linkBackPanel;
};
