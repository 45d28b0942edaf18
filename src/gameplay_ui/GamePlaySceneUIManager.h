/*
 * Declares a component made of handles to the panels, one public event per panel and thin methods
 * between them. Awake fills the two view measurements and connects the panels, so it has to run
 * before a code can pass through or ScreenSize has a meaning. The methods return nothing about
 * success: a panel whose handle is empty is passed over silently. Panel types appear only as
 * pointers and handle arguments, which lets users of the hub do without the panels' own headers.
 */
#pragma once

// The one door between the game-play manager and the panels of the stage scene. Downwards it offers
// one operation per thing the manager wants shown and forwards it to the panel that shows it;
// upwards it relays every panel's codes unchanged to one event of its own per panel, which the
// manager subscribes to. It holds no game state and decides nothing; a code raised while the
// manager has no handler on the matching event is dropped.
//
//     hub->UIManagerGamePauseUIPanelEvent.Subscribe(this, &GameManager::OnPausePanel);
//     hub->GamePauseUIPanelAppearAction();

#include <functional>
#include <string>
#include <string_view>

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"
#include "engine/kernel/Vector3.h"

namespace engine {
class Camera;
class ComponentRegistry;
class UiSprite;
}  // namespace engine

// Forward declarations are enough here; code that calls into a panel received from an event has to
// include that panel's header itself.
class ChangeMapPanel;
class GamePauseUIPanel;
class GamePlayUIPanel;
class GameResultFailureUIPanel;
class GameResultSuccessUIPanel;
class IndicatorIconUIPanel;
class KZControllerPanel;
class ToastUIPanel;

// Does not own the panels: it refers to them through handles and tests these on each use.
class GamePlaySceneUIManager : public engine::Component {
public:
    using UIManagerKZControllerPanelDelegate = std::function<void(KZControllerPanel*, int)>;
    using UIManagerGamePlayUIPanelDelegate = std::function<void(GamePlayUIPanel*, int)>;
    using UIManagerChangeMapPanelDelegate = std::function<void(ChangeMapPanel*, int)>;
    using UIManagerGameResultFailureUIPanelDelegate = std::function<void(GameResultFailureUIPanel*, int)>;
    using UIManagerGameResultSuccessUIPanelDelegate = std::function<void(GameResultSuccessUIPanel*, int)>;
    using UIManagerGamePauseUIPanelDelegate = std::function<void(GamePauseUIPanel*, int)>;
    using UIManagerIndicatorIconUIPanelDelegate = std::function<void(IndicatorIconUIPanel*, int)>;
    using UIManagerToastUIPanelDelegate = std::function<void(ToastUIPanel*, int)>;

    // One event per panel keeps the codes apart, so the same number may mean different things on
    // two of them. Subscribers have to choose the event, not only the code.
    engine::Event<KZControllerPanel*, int> UIManagerKZControllerPanelEvent;
    engine::Event<GamePlayUIPanel*, int> UIManagerGamePlayUIPanelEvent;
    engine::Event<ChangeMapPanel*, int> UIManagerChangeMapPanelEvent;
    engine::Event<GameResultFailureUIPanel*, int> UIManagerGameResultFailureUIPanelEvent;
    engine::Event<GameResultSuccessUIPanel*, int> UIManagerGameResultSuccessUIPanelEvent;
    engine::Event<GamePauseUIPanel*, int> UIManagerGamePauseUIPanelEvent;
    engine::Event<IndicatorIconUIPanel*, int> UIManagerIndicatorIconUIPanelEvent;
    engine::Event<ToastUIPanel*, int> UIManagerToastUIPanelEvent;

    // Relays: each passes (panel, code) on to the matching event.
    void KZControllerPanelEvent(KZControllerPanel* panel, int state);
    void GamePlayUIPanelEvent(GamePlayUIPanel* panel, int state);
    void ChangeMapPanelEvent(ChangeMapPanel* panel, int state);
    void GameResultFailureUIPanelEvent(GameResultFailureUIPanel* panel, int state);
    void GameResultSuccessUIPanelEvent(GameResultSuccessUIPanel* panel, int state);
    void GamePauseUIPanelEvent(GamePauseUIPanel* panel, int state);
    void IndicatorIconUIPanelEvent(IndicatorIconUIPanel* panel, int state);
    void ToastUIPanelEvent(ToastUIPanel* panel, int state);

    // Heads-up display; display state 1 asks for the gain effect.
    void DisplayGamePlayScoreInfo(int gamePlayScore, int displayState);
    void DisplayGamePlayCoinInfo(int gamePlayCoinCount, int displayState);
    void InitCharacterHealthGaugeBarInfo(int gamePlayHealthGaugeMaxAmount, float characterHealthGaugeMaxAmount);
    void DisplayCharacterHealthGaugeBarInfo(float currentCharacterHealthGaugeAmount);
    void InitMissionInfoData();
    void DisplayMissionInfoData(int cumulativeNumber, int missionCondition);
    void InitStageCollectionsInfo();
    // The gain positions are screen pixels of the stage camera's projection.
    void DisplayStageCollectionsInfo(int collectionIndexNumber, engine::Vector3 gainScreenPosition);
    void InitStageSpecialCollectionsInfo() {}
    // The position is converted to the interface camera's space before it is passed on; callers
    // give pixels, not world coordinates.
    void DisplayStageSpecialCollectionsInfo(int specialCollectionIndexNumber, engine::Vector3 gainScreenPosition);
    void InitStageKeyCollectionsInfo();
    void DisplayStageKeyCollectionsInfo(engine::Vector3 gainScreenPosition);
    void DisplayStageKeyCollectionsRemove();
    void DisplayStageAchievementInfo(int displayState);
    void DisplayItemIconInfo();
    // Goes to the controller panel, although it is listed with the heads-up display calls.
    void DisplayBulletItemInfo(int bulletItemCount, int displayState);
    void DisplayEnterButton(bool isAppear);
    void DisplayBubbleMode(bool isBubbleMode);
    // xPosition is an offset in world units from the left edge of the view, not an absolute
    // position: 0 puts the strip flush with that edge.
    void MatchScreenSizeWidth(bool isVisible, float xPosition);

    // Curtain.
    void ChangeMapPanelEntreeAction();
    void ChangeMapPanelExitAction();
    void ChangeMapPanelReviveEntreeAction();
    void ChangeMapPanelReviveExitAction();
    // Covers the screen at once and raises no code, so a caller must not wait for one. The other
    // five curtain calls each end in a code, unless another slide replaces theirs.
    void ChangeMapPanelStartGameEntreeAction();
    void ChangeMapPanelStartGameExitAction();

    // Panels.
    void GamePauseUIPanelAppearAction();
    // Also switches the panel's object off, so the next appearance has to go through the matching
    // Appear method.
    void GamePauseUIPanelDisappearAction();
    void GameResultSuccessUIPanelAppearAction();
    void GameResultSuccessUIPanelDisappearAction();
    void SetPauseGameResultSuccessUIMissionResultContainerWidget();
    void GameResultFailureUIPanelAppearAction();
    void GameResultFailureUIPanelDisappearAction();
    // Applies to the failure panel's mission result container too, not only to the revive widget.
    void SetPauseGameResultFailureUIReviveWidget();
    void IndicatorIconUIPanelAppearAction();
    void IndicatorIconUIPanelDisappearAction();
    void ToastUIPanelAppearAction(std::string_view toastMessage, float displayTime, int displayPositionType);
    // Same as above, with the position left to the toast panel.
    void ToastUIPanelAppearAction(std::string_view toastMessage, float displayTime);
    void ToastUIPanelDisappearAction();

    // Visible width and height of the interface camera in world units, as measured in Awake; it
    // does not follow later camera changes.
    engine::Vector2 ScreenSize() const { return _screenSize; }

    static void Register(engine::ComponentRegistry& registry);

protected:
    void Awake() override;
    void Start() override;

private:
    void InitKZControllerPanel();
    void InitGamePlayUIPanel();
    void InitChangeMapPanel();
    void InitScreenSizeWidthBgSprite();
    void InitGameResultFailureUIPanel();
    void InitGameResultSuccessUIPanel();
    void InitGamePauseUIPanel();
    void InitIndicatorIconUIPanel();
    void InitToastUIPanel();
    // Screen pixels to interface world space; returns its argument unchanged when there is no
    // camera.
    engine::Vector3 ToInterface(engine::Vector3 screenPoint) const;

    // Source of the view measurements and of the pixel conversion. Without it gains are placed by
    // raw pixel values and no panel is fitted to the camera size.
    engine::Handle<engine::Camera> _UICamera;
    engine::Vector2 _screenSize;
    // The camera's x and y at Awake, the origin from which MatchScreenSizeWidth places the strip.
    engine::Vector2 _baseOffsetTransform;
    // This handle and those below are registered by name in Register, and each may be empty.
    engine::Handle<KZControllerPanel> _KZControllerPanel;
    engine::Handle<GamePlayUIPanel> _gamePlayUIPanel;
    engine::Handle<ChangeMapPanel> _changeMapPanel;
    engine::Handle<engine::UiSprite> _screenSizeWidthBgSprite;
    engine::Handle<GameResultFailureUIPanel> _gameResultFailureUIPanel;
    engine::Handle<GameResultSuccessUIPanel> _gameResultSuccessUIPanel;
    engine::Handle<GamePauseUIPanel> _gamePauseUIPanel;
    engine::Handle<IndicatorIconUIPanel> _indicatorIconUIPanel;
    engine::Handle<ToastUIPanel> _toastUIPanel;
};
