#pragma once

// One stage node on a world-map page: completed (rate and stars), current (a larger frame, a
// turning light, its path pulsing) or locked. A touch on a completed or current node raises 1.

#include <functional>
#include <string>
#include <vector>

#include "core/Held.h"
#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"

namespace engine {
class ComponentRegistry;
class TweenRotation;
class UiLabel;
class UiSprite;
}  // namespace engine

class StageLineInMapContainer;

class StageInfoInMapContainer : public engine::Component {
public:
    static constexpr int CodeSelected = 1;
    static constexpr float LightTurnSeconds = 3.0f;

    using StageInfoInMapContainerDelegate = std::function<void(StageInfoInMapContainer*, int)>;
    engine::Event<StageInfoInMapContainer*, int> StageInfoInMapContainerEvent;

    HeldInt StageIndexNumber;
    HeldInt MapIndexNumber;
    HeldBool IsStageSelectAble;

    // "100%" from 100 up, else the rate with two decimals and "%".
    static std::string AchievementRateText(float rate);
    // Whether a stage's collections hold collection `index` (0 to 2).
    static bool HasCollection(const std::vector<int>& collections, int index);

    StageLineInMapContainer* MapLineContainer() const { return _mapLineContainer.Get(); }
    bool IsCurrent() const { return _isCurrent; }

    void InitStageInfoInMapContainer();
    void SetStageInfoInMapContainer();
    void SetLastStageInfoInMapContainer();
    void StartLightEffectAnimation();
    void StopLightEffectAnimation();
    void OnClickStage();

    static void Register(engine::ComponentRegistry& registry);

private:
    void StageLineInMapContainerEvent(StageLineInMapContainer* line, int state);
    void SetFrame(const char* spriteName, float size);
    void SetStars(bool shown, const std::vector<int>& collections);
    void SetLineState(int state);

    int stageIndexNumber = 0;
    engine::Handle<engine::UiSprite> _stageInfoBgSprite;
    engine::Handle<engine::UiLabel> _stageInfoLabel;
    engine::Handle<engine::UiSprite> _stageCollect1Sprite;
    engine::Handle<engine::UiSprite> _stageCollect2Sprite;
    engine::Handle<engine::UiSprite> _stageCollect3Sprite;
    engine::Handle<engine::UiSprite> _stageAchievementBgSprite;
    engine::Handle<engine::UiLabel> _stageAchievementLabel;
    engine::Handle<engine::UiSprite> _lightEffectSprite;
    engine::Handle<engine::TweenRotation> _lightEffectSpriteTweenRotation;
    engine::Handle<StageLineInMapContainer> _mapLineContainer;
    bool _isCurrent = false;
};
