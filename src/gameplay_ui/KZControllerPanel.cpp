/*
 * Turns touches and keys into state codes on a single event, and shows which attack buttons can be
 * used. Update reads the input each frame: a held direction is raised again every frame, while
 * swipes and button clicks are raised once. One finger at a time is tracked for a swipe, from its
 * start to its end. _isAttack2Able links the ammunition display to the second attack, deciding
 * both whether its button may be enabled and whether its click is passed on.
 */
#include "gameplay_ui/KZControllerPanel.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiLabel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiSprite.h"
#include "gameplay_ui/KZTween.h"
#include "stage/KZRatioCamera.h"

namespace {

constexpr engine::UiColor PressedDirectionColor{0.5f, 0.5f, 0.5f, 1.0f};
constexpr float BulletEffectScale = 3.0f;
constexpr float BulletEffectSeconds = 0.2f;

// An empty link is skipped, so a panel may lack the sprite.
void Tint(const engine::Handle<engine::UiSprite>& sprite, engine::UiColor color) {
    if (sprite) sprite->color = color;
}

void SetButtonEnabled(const engine::Handle<engine::UiButton>& button, bool enabled) {
    if (button) button->SetIsEnabled(enabled);
}

}  // namespace

void KZControllerPanel::Awake() {
    _thisTransform = &GetTransform();
    if (_bulletItemInfoLabel) _bulletItemInfoLabelTween = _bulletItemInfoLabel->GetGameObject().GetComponent<KZTween>();
}

// Touches and keys are both read before the idle state is decided, so either can keep a direction
// alive. With A and D held together both directions are raised, left first, and the right one
// stays tinted.
void KZControllerPanel::Update() {
    engine::Engine* host = GetEngine();
    if (host == nullptr) return;
    const engine::Input& input = engine::Input::Of(*host);
    bool pressed = false;

    for (const engine::Touch& touch : input.Touches()) {
        switch (touch.phase) {
            // An ended touch no longer counts as a press, so a lifted finger releases its
            // direction in the same frame.
            case engine::TouchPhase::Ended:
                OnTouchEnded(touch);
                break;
            case engine::TouchPhase::Canceled:
                _isSwipe = false;
                break;
            case engine::TouchPhase::Began:
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: {
                // The newest finger takes over the tracking from an earlier one.
                if (touch.phase == engine::TouchPhase::Began) {
                    _isSwipe = true;
                    _fingerStartTime = engine::Time::GameTime();
                    _fingerStartPos = touch.position;
                    _fingerId = touch.fingerId;
                }
                // The position is tested in every phase before the end, so a finger that slides
                // from one button to the other changes direction without lifting.
                int direction = DirectionAt(touch.position);
                if (direction != NoDirectionButton) {
                    ShowDirection(direction);
                    KZControllerPanelEvent.Raise(this, direction);
                    pressed = true;
                }
                break;
            }
        }
    }

    if (input.KeyHeld(engine::Key::A)) {
        ShowDirection(LeftDirectionState);
        KZControllerPanelEvent.Raise(this, LeftDirectionState);
        pressed = true;
    }
    if (input.KeyHeld(engine::Key::D)) {
        ShowDirection(RightDirectionState);
        KZControllerPanelEvent.Raise(this, RightDirectionState);
        pressed = true;
    }
    // These keys don't set pressed, so a swipe code can be followed by NoDirectionState in the
    // same frame.
    if (input.KeyPressed(engine::Key::W)) KZControllerPanelEvent.Raise(this, SwipeUpState);
    if (input.KeyPressed(engine::Key::X)) KZControllerPanelEvent.Raise(this, SwipeDownState);

    // Raised in every frame without a direction, not only on release, so listeners must accept
    // repeats.
    if (!pressed) {
        ShowDirection(NoDirectionButton);
        KZControllerPanelEvent.Raise(this, NoDirectionState);
    }
}

void KZControllerPanel::OnTouchEnded(const engine::Touch& touch) {
    // Only the finger that began the tracking makes a swipe: another finger's end would measure
    // from a start it never touched.
    if (_isSwipe && touch.fingerId == _fingerId) {
        engine::Vector2 move = touch.position - _fingerStartPos;
        double elapsed = engine::Time::GameTime() - _fingerStartTime;
        // A swipe must be quick, long enough and more vertical than horizontal: a move of (30, 80)
        // passes the last test and counts as up, (80, 30) fails it. An exact diagonal fails too.
        if (elapsed < _maxSwipeTime && move.Magnitude() > _minSwipeDist && std::fabs(move.y) > std::fabs(move.x)) {
            KZControllerPanelEvent.Raise(this, move.y < 0.0f ? SwipeDownState : SwipeUpState);
        }
    }
    // Runs for whichever finger ends, so lifting a second finger also drops the swipe being
    // tracked.
    ResetSwipe();
}

// _fingerId can keep its old value, because it is read only while _isSwipe is true and is set
// again with it.
void KZControllerPanel::ResetSwipe() {
    _isSwipe = false;
    _fingerStartTime = 0.0;
    _fingerStartPos = {};
}

// Tries the linked camera, then that of the UI root above, then a camera among the parents. The
// result can be null, which DirectionAt treats as no button.
engine::Camera* KZControllerPanel::TouchCamera() const {
    if (engine::Camera* camera = _rootCamera.Get()) return camera;
    if (engine::UiRoot* root = GetGameObject().GetComponentInParent<engine::UiRoot>();
        root != nullptr && root->uiCamera) {
        return root->uiCamera.Get();
    }
    return GetGameObject().GetComponentInParent<engine::Camera>();
}

int KZControllerPanel::DirectionAt(engine::Vector2 screenPoint) const {
    engine::Camera* camera = TouchCamera();
    engine::Engine* host = GetEngine();
    if (camera == nullptr || host == nullptr) return NoDirectionButton;
    engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint.x, screenPoint.y, 0.0f});
    // Limits the test to the layers this camera draws, so colliders of other layers can't take the
    // touch.
    auto mask = static_cast<std::uint32_t>(camera->cullingMask);
    std::vector<engine::BoxCollider*> hits = engine::PhysicsWorld::Of(*host).OverlapPoint(world.XY(), mask);
    if (hits.empty()) return NoDirectionButton;
    // Only the first hit is examined: if it has neither tag, a direction button further down the
    // list isn't found.
    if (hits.front()->CompareTag(LeftDirectionTag)) return LeftDirectionState;
    if (hits.front()->CompareTag(RightDirectionTag)) return RightDirectionState;
    return NoDirectionButton;
}

// Both sprites are written each time, so showing one direction clears the other and
// NoDirectionButton turns both white.
void KZControllerPanel::ShowDirection(int directionState) {
    Tint(_leftDirectionSprite, directionState == LeftDirectionState ? PressedDirectionColor : engine::UiColor::White());
    Tint(_rightDirectionSprite,
         directionState == RightDirectionState ? PressedDirectionColor : engine::UiColor::White());
}

// The sizes are compared exactly, so the caller must pass the KZRatioCamera constants themselves,
// not a computed near value. Those two cases change only y; another size moves the panel to the
// origin on all three axes. The fallback lets it work before Awake has run.
void KZControllerPanel::RatioCameraReposition(float cameraSize) {
    engine::Transform& placement = _thisTransform != nullptr ? *_thisTransform : GetTransform();
    engine::Vector3 position = placement.LocalPosition();
    if (cameraSize == KZRatioCamera::FourByThreeSize) {
        placement.SetLocalPosition({position.x, FourByThreePanelY, position.z});
    } else if (cameraSize == KZRatioCamera::ThreeByTwoSize) {
        placement.SetLocalPosition({position.x, ThreeByTwoPanelY, position.z});
    } else {
        placement.SetLocalPosition({0.0f, 0.0f, 0.0f});
    }
}

// Buttons and events change only when ammunition appears or runs out. Going from 0 to 5 enables
// the attack and raises the event, 5 to 4 rewrites just the number, 4 to 0 disables and raises
// once, and a further 0 does nothing. A negative count is treated as zero.
void KZControllerPanel::DisplayBulletItemInfo(int bulletItemCount) {
    if (bulletItemCount > 0) {
        if (!_isAttack2Able) {
            SetButtonEnabled(_attack2Button, true);
            if (_bulletItemInfoLabel) _bulletItemInfoLabel->GetGameObject().SetActive(true);
            // Set before the event, so a click handled from a listener already finds the attack
            // available.
            _isAttack2Able = true;
            KZControllerPanelEvent.Raise(this, Attack2EnabledState);
        }
        if (_bulletItemInfoLabel) _bulletItemInfoLabel->SetText(std::to_string(bulletItemCount));
    } else if (_isAttack2Able) {
        SetButtonEnabled(_attack2Button, false);
        if (engine::UiLabel* label = _bulletItemInfoLabel.Get()) {
            // Hiding stops a pop under way; the label must come back at its resting size.
            label->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            label->GetGameObject().SetActive(false);
        }
        _isAttack2Able = false;
        KZControllerPanelEvent.Raise(this, Attack2DisabledState);
    }
}

void KZControllerPanel::StartEffectBulletItemInfo() {
    engine::UiLabel* label = _bulletItemInfoLabel.Get();
    KZTween* tween = _bulletItemInfoLabelTween.Get();
    // Without its tween the label would stay blown up.
    if (label == nullptr || tween == nullptr) return;
    // Jumps to three times the size and lets the tween shrink it back to normal in 0.2 seconds.
    label->GetTransform().SetLocalScale({BulletEffectScale, BulletEffectScale, 1.0f});
    tween->ScaleTo(BulletEffectSeconds, {1.0f, 1.0f, 1.0f});
}

void KZControllerPanel::DisplayEnterButton(bool isAppear) {
    if (_enterButton) _enterButton->GetGameObject().SetActive(isAppear);
}

void KZControllerPanel::DisplayBubbleMode(bool isBubbleMode) {
    SetButtonEnabled(_attack1Button, !isBubbleMode);
    // Without ammunition the second attack is left alone, so leaving bubble mode can't enable a
    // button that has nothing to fire.
    if (_isAttack2Able) SetButtonEnabled(_attack2Button, !isBubbleMode);
}

void KZControllerPanel::OnClickAttack1Button() {
    KZControllerPanelEvent.Raise(this, Attack1State);
}

void KZControllerPanel::OnClickAttack2Button() {
    // Checks the flag as well as the button's state, so a click that arrives without ammunition
    // raises nothing.
    if (_isAttack2Able) KZControllerPanelEvent.Raise(this, Attack2State);
}

void KZControllerPanel::OnClickJumpButton() {
    KZControllerPanelEvent.Raise(this, JumpState);
}

void KZControllerPanel::OnClickEnterButton() {
    KZControllerPanelEvent.Raise(this, EnterState);
}
