#include "engine/input/Input.h"

#include <algorithm>
#include <memory>

#include "engine/kernel/Engine.h"

namespace engine {

Input::Input(Engine& engine) : _engine(&engine), _frame(engine.FrameCount()) {
    engine.SetSeam(FrameSeam::Input, [this] { Step(); });
    // Room for a busy frame's touches and events, so that a frame allocates nothing.
    constexpr std::size_t ReservedEvents = 32;
    _touches.reserve(ReservedEvents);
    _queue.reserve(ReservedEvents);
    _stepQueue.reserve(ReservedEvents);
    _waitingFingers.reserve(ReservedEvents);
}

Input& Input::Of(Engine& engine) {
    if (Input* input = engine.Systems().Find<Input>()) return *input;
    return engine.Systems().Add(std::make_unique<Input>(engine));
}

void Input::SetScript(InputScript script) {
    _script = std::move(script);
    _scriptStart = _engine->FrameCount();
}

void Input::SetScreenSize(int width, int height) {
    _screenWidth = std::max(width, 1);
    _screenHeight = std::max(height, 1);
}

Touch* Input::FindTouch(int fingerId) {
    for (Touch& touch : _touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

void Input::Step() {
    _frame = _engine->FrameCount();
    std::erase_if(_touches,
                  [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2::Zero();
    }
    std::fill(_pressed.begin(), _pressed.end(), false);
    std::fill(_released.begin(), _released.end(), false);
    _typed.clear();
    if (_script) {
        _script->AppendEventsOf(_frame - _scriptStart, _queue);
    }

    // A finger or key that changed this step keeps its later events for the next one, so that no
    // begin, end, press or release goes unseen.
    // The step's lists are kept from frame to frame, so that a frame allocates nothing.
    std::swap(_stepQueue, _queue);
    _queue.clear();
    _waitingFingers.clear();
    _waitingKeys.assign(KeyCount, false);
    for (const InputEvent& event : _stepQueue) {
        if (!Apply(event, _waitingFingers, _waitingKeys)) _queue.push_back(event);
    }
    _stepQueue.clear();
    auto byFinger = [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; };
    if (!std::is_sorted(_touches.begin(), _touches.end(), byFinger)) {
        std::stable_sort(_touches.begin(), _touches.end(), byFinger);
    }
}

bool Input::Apply(const InputEvent& event, std::vector<int>& waitingFingers, std::vector<bool>& waitingKeys) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Text) {
        _typed += event.text;
        return true;
    }
    if (event.kind == Kind::KeyDown || event.kind == Kind::KeyUp) {
        std::size_t key = Index(event.key);
        if (waitingKeys[key]) return false;
        bool down = event.kind == Kind::KeyDown;
        if (_held[key] == down) return true;  // a repeat, or a release of a key not held
        _held[key] = down;
        (down ? _pressed : _released)[key] = true;
        waitingKeys[key] = true;
        return true;
    }
    if (std::find(waitingFingers.begin(), waitingFingers.end(), event.fingerId) != waitingFingers.end()) return false;
    Touch* touch = FindTouch(event.fingerId);
    if (event.kind == Kind::FingerDown && touch == nullptr) {
        _touches.push_back({event.fingerId, event.position, Vector2::Zero(), TouchPhase::Began});
        waitingFingers.push_back(event.fingerId);
        return true;
    }
    if (touch == nullptr) return true;  // nothing to move or end
    switch (event.kind) {
        case Kind::FingerDown:  // a press we never saw end: the finger just moves there
        case Kind::FingerMove:
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            if (touch->deltaPosition.SqrMagnitude() > 0.0f) touch->phase = TouchPhase::Moved;
            break;
        case Kind::FingerUp:
            touch->deltaPosition += event.position - touch->position;
            touch->position = event.position;
            touch->phase = TouchPhase::Ended;
            waitingFingers.push_back(event.fingerId);
            break;
        case Kind::FingerCancel:
            touch->phase = TouchPhase::Canceled;
            waitingFingers.push_back(event.fingerId);
            break;
        default:
            break;
    }
    return true;
}

}  // namespace engine
