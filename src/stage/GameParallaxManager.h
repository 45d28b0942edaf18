#pragma once

// The scrolling backdrop behind the stage, drawn by the parallax camera: one stage layer for the
// main map and one for every underground and inner map with parallax records. Only the current
// stage layer is stepped. The section-change routines swap the visible stage layer in step with
// the stage manager's routine of the same name; the game manager starts both.

#include <vector>

#include "engine/kernel/Component.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"
#include "engine/kernel/Template.h"
#include "engine/kernel/Vector2.h"
#include "stage/KZParallaxStageLayer.h"

class GameParallaxManager : public engine::Component {
public:
    // Scene data: the template carrying a KZParallaxStageLayer.
    engine::Template _parallaxStageLayer;

    KZParallaxStageLayer::CurrentStageLayerMode CurrentParallaxStageLayerMode() const {
        return _currentParallaxStageLayerMode;
    }
    KZParallaxStageLayer* CurrentParallaxStageLayer() const { return _currentParallaxStageLayer.Get(); }
    KZParallaxStageLayer* MainParallaxStageLayer() const { return _mainParallaxStageLayer.Get(); }
    bool IsChangeStageState() const { return _isChangeStageState; }

    void FrameUpdate(float deltaTime);
    void FrameLateUpdate(float deltaTime);
    void StartCurrentStageLayer();
    void StopCurrentStageLayer();
    void ChangeSpeedStageLayer(float layerSpeed);
    KZParallaxStageLayer* GetKZParallaxStageLayerUnderground(int undergroundIndex) const;
    KZParallaxStageLayer* GetKZParallaxStageLayerInner(int innerIndex) const;

    // Section changes (routines for the caller to start); the indexes are parallax index numbers.
    engine::Routine ChangeStageFromMainToUnderground(float changeTime, int undergroundIndex);
    engine::Routine ChangeStageFromUndergroundToMain(float changeTime);
    engine::Routine ChangeStageFromMainToInner(float changeTime, int innerIndex);
    engine::Routine ChangeStageFromInnerToMain(float changeTime);
    engine::Routine ChangeStageActiveFromMainToUnderground(float changeMoveSpeed, int undergroundIndex);
    engine::Routine ChangeStageActiveFromUndergroundToMain(float changeMoveSpeed);

protected:
    void Awake() override;

private:
    using Mode = KZParallaxStageLayer::CurrentStageLayerMode;

    KZParallaxStageLayer* BuildStageLayer(int index, Mode mode, const std::vector<ParallaxBackgroundDataStruct>& records,
                                          engine::Vector2 parking);
    void Park(KZParallaxStageLayer* layer, float x, float y);
    void MakeCurrent(KZParallaxStageLayer* layer);
    float CurrentSpeed() const;
    engine::Routine ChangeFromMain(Mode target, float changeTime, int index);
    engine::Routine ChangeToMain(Mode from, float changeTime);

    engine::Handle<engine::GameObject> _thisGameObject;
    engine::Vector2 _screenSize;
    engine::Vector2 _baseOffsetTransform;
    engine::Handle<KZParallaxStageLayer> _mainParallaxStageLayer;
    engine::Handle<KZParallaxStageLayer> _undergroundParallaxStageLayer;
    engine::Handle<KZParallaxStageLayer> _innerParallaxStageLayer;
    std::vector<engine::Handle<KZParallaxStageLayer>> _undergroundParallaxStageLayerList;
    std::vector<engine::Handle<KZParallaxStageLayer>> _innerParallaxStageLayerList;
    engine::Handle<KZParallaxStageLayer> _currentParallaxStageLayer;
    Mode _currentParallaxStageLayerMode = Mode::NONE;
    bool _isChangeStageState = false;
};
