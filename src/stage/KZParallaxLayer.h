#pragma once

// A strip of three parallax panels that scrolls at a fixed ratio of its stage layer's speed and
// rolls over endlessly: when the visible panel has moved half its size past the camera, its
// neighbour becomes the visible one.

#include <string>
#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Vector2.h"

class KZParallaxPanel;

class KZParallaxLayer : public engine::Component {
public:
    enum class CurrentLayerMoveMode { HORIZONTAL = 0, VERTICAL = 1 };

    static constexpr int PanelCount = 3;

    // Template data: the template carrying a KZParallaxPanel.
    engine::Template _parallaxPanel;

    bool IsMove() const { return _isMove; }
    void SetIsMove(bool isMove);
    float MoveSpeedRatio() const { return _moveSpeedRatio; }
    float CurrentLayerMoveSpeed() const { return _currentLayerMoveSpeed; }
    void SetCurrentLayerMoveSpeed(float speed) { _currentLayerMoveSpeed = speed; }
    KZParallaxPanel* CurrentParallaxPanel() const { return _currentParallaxPanel.Get(); }
    const std::vector<engine::Handle<KZParallaxPanel>>& RollingPanels() const { return _rollingPanelList; }

    void CreateLayer(CurrentLayerMoveMode layerMoveMode, float moveSpeedRatio, const std::string& backgroundSpriteListString);
    void ReadyMovePanel();
    void ParallaxPanelMoveScreenFrontEnd(KZParallaxPanel* panel);
    void ParallaxPanelMoveScreenBackEnd(KZParallaxPanel* panel);
    void FrameUpdate(float deltaTime);
    void FrameLateUpdate(float deltaTime);

protected:
    void Awake() override;

private:
    void RollTo(KZParallaxPanel* current, KZParallaxPanel* front, KZParallaxPanel* back);

    CurrentLayerMoveMode _currentLayerMoveMode = CurrentLayerMoveMode::HORIZONTAL;
    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Vector2 _screenSize;
    engine::Vector2 _baseOffsetTransform;
    std::vector<engine::Handle<KZParallaxPanel>> _rollingPanelList;
    engine::Handle<KZParallaxPanel> _currentParallaxPanel;
    bool _isMove = false;
    float _moveSpeedRatio = 0.0f;
    float _currentLayerMoveSpeed = 0.0f;
};
