#pragma once

// The title's widgets: the version label, the title picture and its drop, the progress bar, the
// touch-to-start text and the title's own busy indicator. It reports to the title's controller
// through TitleSceneUIManagerEvent:
//     1001  the title picture has landed
//     2001  the progress bar has reached 1.0
//     10001 the touch-to-start control was touched
// The bar moves at 0.3 a second, or 1 a second toward 1.0, from wherever it stands.

#include <functional>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Routine.h"

namespace engine {
class ComponentRegistry;
class TweenPosition;
class UiLabel;
class UiSprite;
class UiWidget;
}  // namespace engine

class TitleSceneUIManager : public engine::Component {
public:
    static constexpr int TitleDropDone = 1001;
    static constexpr int PrograssBarFull = 2001;
    static constexpr int TouchScreenToStart = 10001;

    static constexpr float SlowFillSpeed = 0.3f;
    static constexpr float FullFillSpeed = 1.0f;
    static constexpr const char* TouchTextKorean = "Img_TouchScreenText_ko";
    static constexpr const char* TouchTextEnglish = "Img_TouchScreenText_en";

    using TitleSceneUIManagerDelegate = std::function<void(TitleSceneUIManager*, int)>;
    engine::Event<TitleSceneUIManager*, int> TitleSceneUIManagerEvent;

    void InitTitleSceneUI();
    void InitGameTitleSprite();
    void InitTouchScreenTextSprite();
    void InitIndicatorIcon();
    void InitPrograssBar();

    void AppearGameTitleSprite();
    void GameTitleSpriteTweenPositionDone();
    void AppearPrograssBar();
    void DisappearPrograssBar();
    void AppearIndicatorIcon();
    void DisappearIndicatorIcon();
    void AppearTouchScreenTextSprite();
    void PrograssBarFill(float to);
    void OnClickTouchScreenToStart();

    float PrograssBarFillAmount() const;
    bool IsPrograssBarShown() const;
    bool IsIndicatorIconShown() const;
    bool IsTouchScreenTextShown() const;
    bool IsGameTitleSpriteShown() const;

    static void Register(engine::ComponentRegistry& registry);

private:
    engine::Routine PrograssBarFillModule(float to);
    void SetFill(float amount);

    engine::Handle<engine::UiLabel> _gameVersionDisplayLabel;
    engine::Handle<engine::UiSprite> _gameTitleSprite;
    engine::Handle<engine::TweenPosition> _gameTitleSpriteTweenPosition;
    engine::Handle<engine::UiWidget> _prograssBarContainer;
    engine::Handle<engine::UiSprite> _prograssBarSignSprite;
    engine::Handle<engine::UiSprite> _touchScreenTextSprite;
    engine::Handle<engine::UiWidget> _indicatorIconContainer;
};
