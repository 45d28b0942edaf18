/*
 * A touch is matched against the touchables of the loaded scenes when it begins, and its finger
 * keeps that result until it lifts. Step runs once a frame: it drops fingers that ended earlier,
 * hands the touches to Touch, then feeds keys and text to whatever holds the focus by then. Touch
 * calls HitTest on a press to choose the target and again on a lift to decide the click. Pressed
 * and focused touchables are kept as handles, since callbacks run between uses.
 */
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
        case TouchPhase::Began:
            return UiTouchPhase::Began;
        case TouchPhase::Moved:
            return UiTouchPhase::Moved;
        case TouchPhase::Stationary:
            return UiTouchPhase::Stationary;
        case TouchPhase::Ended:
            return UiTouchPhase::Ended;
        case TouchPhase::Canceled:
            return UiTouchPhase::Canceled;
    }
    return UiTouchPhase::Canceled;
}

// The character a key types on its own, or 0.
char TypedBy(Key key) {
    // Works from the key's name: a single capital gives its lower-case letter, so A types a, and
    // Alpha7 types 7. The length tests keep the indexing within the name.
    std::string_view name = KeyName(key);
    if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return static_cast<char>(name[0] - 'A' + 'a');
    if (name.size() == 6 && name.substr(0, 5) == "Alpha" && name[5] >= '0' && name[5] <= '9') return name[5];
    if (key == Key::Space) return ' ';
    return 0;
}

// Pending destruction is checked apart from being enabled, so a component about to go neither
// takes touches nor blocks them.
bool Counts(const Component& component) {
    return component.IsActiveAndEnabled() && !component.IsDestroyPending();
}

// Calls visit(component) for each component of the object that is a T, without collecting them.
template <typename T, typename Visit>
void ForEachOf(const GameObject& object, Visit&& visit) {
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        if (auto* match = dynamic_cast<T*>(object.ComponentAt(i))) visit(*match);
    }
}

constexpr std::size_t ReservedFingers = 10;

}  // namespace

UiRouter::UiRouter(Engine& engine) : _engine(&engine) {
    _fingers.reserve(ReservedFingers);
}

UiRouter::Finger* UiRouter::FindFinger(int fingerId) {
    for (auto& [id, finger] : _fingers) {
        if (id == fingerId) return &finger;
    }
    return nullptr;
}

const UiRouter::Finger* UiRouter::FindFinger(int fingerId) const {
    return const_cast<UiRouter*>(this)->FindFinger(fingerId);
}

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
            // The walk cannot be cut short, so once a camera is found the remaining objects return
            // at once. An active root with an empty camera handle is passed over for the next.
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
            ForEachOf<UiPanel>(object, [&](UiPanel& panel) {
                if (!panel.blocksTouches || !Counts(panel)) return;
                // The flag marks the first blocker instead of a starting depth, so that panels at
                // negative depths block too.
                if (!anyBlocker || panel.Depth() > blockerDepth) blockerDepth = panel.Depth();
                anyBlocker = true;
            });
            ForEachOf<UiTouchable>(object, [&](UiTouchable& touchable) {
                // Counted before the tests below, so it is the touchable's place in the walk, and
                // the later one wins at equal depths.
                ++order;
                if (!Counts(touchable) || !touchable.IsTouchable()) return;
                UiRect area;
                if (!touchable.WorldArea(area) || !area.Contains(worldPoint)) return;
                UiPanel* panel = UiPanel::Of(object);
                UiWidget* widget = touchable.Widget();
                // Compared left to right: panel 2 with widget 0 beats panel 1 with widget 9. A
                // missing panel or widget counts as depth 0.
                std::tuple<int, int, int> key{panel != nullptr ? panel->Depth() : 0,
                                              widget != nullptr ? widget->Depth() : 0, order};
                if (hit.target == nullptr || key > best) {
                    best = key;
                    hit.target = &touchable;
                }
            });
        },
        false);
    // A tie goes to the touchable: with a blocker at 5, a target on panel 5 stays and one on panel
    // 3 is dropped. The blocker's area is not tested, so it swallows points anywhere.
    if (anyBlocker && (hit.target == nullptr || std::get<0>(best) < blockerDepth)) {
        hit.target = nullptr;
        hit.blocked = true;
    }
    return hit;
}

void UiRouter::Step(const Input& input) {
    // Runs before this frame's touches, so a finger that ended in the last step keeps its answers
    // until now.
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
            if (Finger* known = FindFinger(fingerId)) {
                if (UiTouchable* held = known->pressed.Get()) held->OnPress(false);
            }
            // Looked up again because OnPress may have changed the finger list, and a pointer into
            // the vector does not survive its growth or erasure.
            Finger* known = FindFinger(fingerId);
            if (known == nullptr) known = &_fingers.emplace_back(fingerId, Finger()).second;
            Finger& finger = *known;
            // The finger is fully written before SetFocus and OnPress run, so their callbacks see
            // the new state and the reference is not needed after them.
            finger.pressed = hit.target;
            finger.onInterface = hit.Taken();
            finger.ended = false;
            if (hit.target == nullptr || !hit.target->TakesFocus()) SetFocus(nullptr);
            if (hit.target != nullptr) hit.target->OnPress(true);
            break;
        }
        case UiTouchPhase::Moved:
        case UiTouchPhase::Stationary:
            break;
        case UiTouchPhase::Ended:
        case UiTouchPhase::Canceled: {
            Finger* found = FindFinger(fingerId);
            if (found == nullptr) break;
            UiTouchable* pressed = found->pressed.Get();
            // The finger is released and marked ended before the callbacks, which may ask about it
            // or change the list. Its onInterface answer is left as it was.
            found->pressed = nullptr;
            found->ended = true;
            if (pressed == nullptr) break;
            pressed->OnPress(false);
            // Only a finger lifted over what it pressed clicks it, and only if it still takes touches.
            if (phase == UiTouchPhase::Ended && HitTest(world).target == pressed) pressed->OnClick();
            break;
        }
    }
}

bool UiRouter::IsTouchOnInterface(int fingerId) const {
    const Finger* found = FindFinger(fingerId);
    return found != nullptr && found->onInterface;
}

UiTouchable* UiRouter::Pressed(int fingerId) const {
    const Finger* found = FindFinger(fingerId);
    return found != nullptr ? found->pressed.Get() : nullptr;
}

void UiRouter::SetFocus(UiTouchable* touchable) {
    UiTouchable* old = _focused.Get();
    if (old == touchable) return;
    // Stored before the callbacks, so they already read the new focus, and setting the same
    // touchable again from one of them returns at once.
    _focused = touchable;
    if (old != nullptr) old->OnFocus(false);
    if (touchable != nullptr) touchable->OnFocus(true);
    // Switches only between no focus and some focus; moving from one input straight to another
    // leaves text entry on.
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
