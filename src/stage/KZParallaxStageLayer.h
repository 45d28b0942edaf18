/*
 * Declares the component that owns a section's parallax layers and scrolls, stops and shifts them
 * together. After CreateStageLayer the layers stand still at speed zero, so they need a speed as
 * well as a start. The owner then calls FrameUpdate and FrameLateUpdate each frame, in that order.
 */
#pragma once

// The parallax backdrop of one section: one parallax layer per record, nearer layers first.

#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

class KZParallaxLayer;
class ParallaxBackgroundDataStruct;

class KZParallaxStageLayer : public engine::Component {
public:
    enum class CurrentStageLayerMode { NONE = 0, MAIN = 1, UNDERGROUND = 2, INNER = 3 };

    // Template data: the template carrying a KZParallaxLayer.
    engine::Template _parallaxLayer;

    CurrentStageLayerMode StageLayerMode() const { return _stageLayerMode; }
    float CurrentStageLayerMoveSpeed() const { return _currentStageLayerMoveSpeed; }
    int StageParallaxIndexNumber() const { return _stageParallaxIndexNumber; }
    const std::vector<engine::Handle<KZParallaxLayer>>& ParallaxLayers() const { return _parallaxLayerList; }

    // Instantiates from the layer template, so that must be set beforehand.
    void CreateStageLayer(int stageParallaxIndexNumber, CurrentStageLayerMode stageLayerMode,
                          const std::vector<ParallaxBackgroundDataStruct>& parallaxBackgroundDataList);
    void SettingCurrentStateLayerPosition();
    void SetActiveStageLayer(bool isActive);
    // Resumes at the speed the layers already have; the overload with changeSpeed sets a new one
    // first.
    void StartStageLayer();
    void StartStageLayer(float changeSpeed);
    void StopStageLayer();
    void ChangeSpeedStageLayer(float changeSpeed);
    // Moves the whole backdrop, apart from the scrolling inside its layers.
    void TranslateParallaxStageLayer(engine::Vector3 directionVector, float moveSpeed);
    // Whether an active section change has brought the layer to its target height; snaps it there.
    bool CheckParallaxStageLayerPosition(engine::Vector3 directionVector);
    void FrameUpdate(float deltaTime);
    void FrameLateUpdate(float deltaTime);

protected:
    void Awake() override;

private:
    void SetMoveOfLayers(bool isMove);

    CurrentStageLayerMode _stageLayerMode = CurrentStageLayerMode::NONE;
    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Vector2 _screenSize;
    engine::Vector2 _baseOffsetTransform;
    // Handles are tested before use, so a layer destroyed elsewhere is passed over.
    std::vector<engine::Handle<KZParallaxLayer>> _parallaxLayerList;
    // Last speed given to ChangeSpeedStageLayer, before any layer's ratio.
    float _currentStageLayerMoveSpeed = 0.0f;
    int _stageParallaxIndexNumber = 0;
};
