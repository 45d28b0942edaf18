#pragma once

// The on-screen game pad of the game-play scene: left and right direction images (with colliders
// tagged "LeftDirection" and "RightDirection"), two attack buttons, a jump button, an enter button
// shown at entrances, and the bullet count beside attack 2. Each frame it reads the touches and the
// keys (A, D held; W, X pressed) and reports what the player does as codes to one listener:
//
//     panel->KZControllerPanelEvent.Subscribe(this, &GamePlaySceneUIManager::KZControllerPanelEvent);
//     panel->RatioCameraReposition(interfaceCamera->orthographicSize);
//     panel->DisplayBulletItemInfo(count);       // raises 1001 / 1002 when attack 2 comes or goes
//
// Every frame brings 11 and 12 once per touch on that button (and once more while A or D is held),
// or 10 when no direction was pressed. A touch that ends within 0.5 s more than 50 pixels from
// where it began, mostly up or down, is a swipe: 23 up, 24 down.
//
// Touches are cast only against the layers the interface camera shows, so stage colliders that lie
// behind the interface at the same point are never taken for its buttons.

#include "engine/kernel/Component.h"
#include "engine/kernel/Event.h"
#include "engine/kernel/Handle.h"
#include "engine/kernel/Vector2.h"

namespace engine {
class Camera;
class Transform;
class UiButton;
class UiLabel;
class UiSprite;
struct Touch;
}  // namespace engine
class KZTween;

class KZControllerPanel : public engine::Component {
public:
    // The codes of KZControllerPanelEvent.
    static constexpr int NoDirectionState = 10;
    static constexpr int LeftDirectionState = 11;
    static constexpr int RightDirectionState = 12;
    static constexpr int SwipeUpState = 23;
    static constexpr int SwipeDownState = 24;
    static constexpr int Attack1State = 51;
    static constexpr int Attack2State = 52;
    static constexpr int JumpState = 61;
    static constexpr int EnterState = 71;
    static constexpr int Attack2EnabledState = 1001;
    static constexpr int Attack2DisabledState = 1002;

    static constexpr const char* LeftDirectionTag = "LeftDirection";
    static constexpr const char* RightDirectionTag = "RightDirection";

    // Local y of the panel for the interface camera's sizes of 4:3 and 3:2 screens.
    static constexpr float FourByThreePanelY = -45.0f;
    static constexpr float ThreeByTwoPanelY = -15.0f;

    static constexpr float MinSwipeDistance = 50.0f;  // screen pixels
    static constexpr float MaxSwipeTime = 0.5f;       // seconds of game time

    using KZControllerPanelDelegate = engine::Event<KZControllerPanel*, int>;
    KZControllerPanelDelegate KZControllerPanelEvent;

    // Scene data. Without _rootCamera the touches are cast through the camera of the interface root
    // above the panel (its uiCamera), or else a camera on an ancestor.
    engine::Handle<engine::Camera> _rootCamera;
    engine::Handle<engine::UiSprite> _leftDirectionSprite;
    engine::Handle<engine::UiSprite> _rightDirectionSprite;
    engine::Handle<engine::UiButton> _attack1Button;
    engine::Handle<engine::UiButton> _attack2Button;
    engine::Handle<engine::UiSprite> _bulletItemInfoSprite;
    engine::Handle<engine::UiLabel> _bulletItemInfoLabel;
    engine::Handle<engine::UiButton> _enterButton;

    void RatioCameraReposition(float cameraSize);
    void DisplayBulletItemInfo(int bulletItemCount);
    void StartEffectBulletItemInfo();
    void DisplayEnterButton(bool isAppear);
    void DisplayBubbleMode(bool isBubbleMode);

    // Bound to the buttons in scene data.
    void OnClickAttack1Button();
    void OnClickAttack2Button();
    void OnClickJumpButton();
    void OnClickEnterButton();

    bool IsAttack2Able() const { return _isAttack2Able; }
    bool IsSwipe() const { return _isSwipe; }

protected:
    void Awake() override;
    void Update() override;

private:
    void OnTouchEnded(const engine::Touch& touch);
    // What DirectionAt answers where no direction button is, and what ShowDirection tints then: none.
    static constexpr int NoDirectionButton = 0;
    // The code of the direction button under a screen point, or NoDirectionButton.
    int DirectionAt(engine::Vector2 screenPoint) const;
    engine::Camera* TouchCamera() const;
    void ShowDirection(int directionState);
    void ResetSwipe();

    engine::Transform* _thisTransform = nullptr;
    engine::Handle<KZTween> _bulletItemInfoLabelTween;
    double _fingerStartTime = 0.0;
    engine::Vector2 _fingerStartPos;
    int _fingerId = 0;  // the finger whose swipe is tracked
    bool _isSwipe = false;
    float _minSwipeDist = MinSwipeDistance;
    float _maxSwipeTime = MaxSwipeTime;
    bool _isAttack2Able = true;
};
