#include "engine/ui/UiRouter.h"

#include <string>
#include <tuple>

#include "engine/input/Input.h"
#include "engine/kernel/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiPanel.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/UiScenes.h"
#include "engine/ui/UiTouchable.h"
#include "engine/ui/UiWidget.h"

namespace engine {
namespace {

UiTouchPhase PhaseOf(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began: return UiTouchPhase::Began;
        case TouchPhase::Moved: return UiTouchPhase::Moved;
        case TouchPhase::Stationary: return UiTouchPhase::Stationary;
        case TouchPhase::Ended: return UiTouchPhase::Ended;
        case TouchPhase::Canceled: return UiTouchPhase::Canceled;
    }
    return UiTouchPhase::Canceled;
}

// The character a key types on its own, or 0.
char TypedBy(Key key) {
    std::string_view name = KeyName(key);
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<char>(name[0] - 'A' + 'a');
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9') return name[5];
    if (key == Key::Space) return ' ';
    return 0;
}

bool Counts(const Component& component) {
    return component.IsActiveAndEnabled() && !component.IsDestroyPending();
}

}  // namespace

UiRouter* UiRouter::Of(const Component& component) {
    Engine* engine = component.GetEngine();
    return engine != nullptr ? engine->Systems().Find<UiRouter>() : nullptr;
}

Vector2 UiRouter::ScreenToWorld(Vector2 pixels) const {
    if (_screenToWorld) return _screenToWorld(pixels);
    Camera* camera = nullptr;
    VisitLoadedObjects(
        *_engine,
        [&](GameObject& object) {
            if (camera != nullptr) return;
            UiRoot* root = object.GetComponent<UiRoot>();
            if (root != nullptr && root->IsActiveAndEnabled()) camera = root->uiCamera.Get();
        },
        false);
    return camera != nullptr ? camera->ScreenToWorldPoint(Vector3(pixels)).XY() : pixels;
}

UiRouter::Hit UiRouter::HitTest(Vector2 worldPoint) const {
    Hit hit;
    bool anyBlocker = false;
    int blockerDepth = 0;
    std::tuple<int, int, int> best{0, 0, -1};
    int order = 0;
    VisitLoadedObjects(
        *_engine,
        [&](GameObject& object) {
            for (UiPanel* panel : object.GetComponents<UiPanel>()) {
                if (!panel->blocksTouches || !Counts(*panel)) continue;
                if (!anyBlocker || panel->Depth() > blockerDepth) blockerDepth = panel->Depth();
                anyBlocker = true;
            }
            for (UiTouchable* touchable : object.GetComponents<UiTouchable>()) {
                ++order;
                if (!Counts(*touchable) || !touchable->IsTouchable()) continue;
                UiRect area;
                if (!touchable->WorldArea(area) || !area.Contains(worldPoint)) continue;
                UiPanel* panel = UiPanel::Of(object);
                UiWidget* widget = touchable->Widget();
                std::tuple<int, int, int> key{panel != nullptr ? panel->Depth() : 0,
                                              widget != nullptr ? widget->Depth() : 0, order};
                if (hit.target == nullptr || key > best) {
                    best = key;
                    hit.target = touchable;
                }
            }
        },
        false);
    if (anyBlocker && (hit.target == nullptr || std::get<0>(best) < blockerDepth)) {
        hit.target = nullptr;
        hit.blocked = true;
    }
    return hit;
}

void UiRouter::Step(const Input& input) {
    std::erase_if(_fingers, [](const auto& entry) { return entry.second.ended; });
    for (const engine::Touch& touch : input.Touches()) Touch(touch.fingerId, PhaseOf(touch.phase), touch.position);
    if (_focused.Get() == nullptr) return;
    if (!_textEntry) {
        for (int i = 0; i < KeyCount; ++i) {
            Key key = static_cast<Key>(i);
            if (char typed = TypedBy(key); typed != 0 && input.KeyPressed(key)) TypeText(std::string(1, typed));
        }
    }
    if (!input.TypedText().empty()) TypeText(input.TypedText());
    if (input.KeyPressed(Key::Backspace)) Backspace();
    if (input.KeyPressed(Key::Return)) Submit();
}

void UiRouter::Touch(int fingerId, UiTouchPhase phase, Vector2 screenPixels) {
    Vector2 world = ScreenToWorld(screenPixels);
    switch (phase) {
        case UiTouchPhase::Began: {
            Hit hit = HitTest(world);
            Finger& finger = _fingers[fingerId];
            if (UiTouchable* held = finger.pressed.Get()) held->OnPress(false);
            finger.pressed = hit.target;
            finger.onInterface = hit.Taken();
            finger.ended = false;
            if (hit.target == nullptr || !hit.target->TakesFocus()) SetFocus(nullptr);
            if (hit.target != nullptr) hit.target->OnPress(true);
            break;
        }
        case UiTouchPhase::Moved:
        case UiTouchPhase::Stationary: break;
        case UiTouchPhase::Ended:
        case UiTouchPhase::Canceled: {
            auto found = _fingers.find(fingerId);
            if (found == _fingers.end()) break;
            UiTouchable* pressed = found->second.pressed.Get();
            found->second.pressed = nullptr;
            found->second.ended = true;
            if (pressed == nullptr) break;
            pressed->OnPress(false);
            // Only a finger lifted over what it pressed clicks it, and only if it still takes touches.
            if (phase == UiTouchPhase::Ended && HitTest(world).target == pressed) pressed->OnClick();
            break;
        }
    }
}

bool UiRouter::IsTouchOnInterface(int fingerId) const {
    auto found = _fingers.find(fingerId);
    return found != _fingers.end() && found->second.onInterface;
}

UiTouchable* UiRouter::Pressed(int fingerId) const {
    auto found = _fingers.find(fingerId);
    return found != _fingers.end() ? found->second.pressed.Get() : nullptr;
}

void UiRouter::SetFocus(UiTouchable* touchable) {
    UiTouchable* old = _focused.Get();
    if (old == touchable) return;
    _focused = touchable;
    if (old != nullptr) old->OnFocus(false);
    if (touchable != nullptr) touchable->OnFocus(true);
    if (_textEntry && ((old == nullptr) != (touchable == nullptr))) _textEntry(touchable != nullptr);
}

void UiRouter::TypeText(std::string_view utf8) {
    if (UiTouchable* focused = _focused.Get()) focused->OnTextInput(utf8);
}

void UiRouter::Backspace() {
    if (UiTouchable* focused = _focused.Get()) focused->OnBackspace();
}

void UiRouter::Submit() {
    if (UiTouchable* focused = _focused.Get()) focused->OnSubmit();
}

}  // namespace engine
