/*
 * Builds a section's parallax layers from balance records and drives them as a group. Speed,
 * motion and both frame updates are passed down to every layer still alive, while this object's
 * own transform carries the whole backdrop. During a section change the caller shifts it with
 * TranslateParallaxStageLayer and asks CheckParallaxStageLayerPosition whether it has arrived.
 */
#include "stage/KZParallaxStageLayer.h"

#include <string>

#include "balance/ParallaxBackgroundDataStruct.h"
#include "core/ValueText.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "stage/KZParallaxLayer.h"
#include "stage/StageScreen.h"

namespace {
// Extra distance beyond one screen height that a departing backdrop travels.
constexpr float ChangeGap = 0.5f;
}

void KZParallaxStageLayer::Awake() {
    _thisGameObject = &GetGameObject();
    StageScreen screen = StageScreen::OfParallax("KZParallaxStageLayer");
    _screenSize = screen.screenSize;
    _baseOffsetTransform = screen.baseOffsetTransform;
}

void KZParallaxStageLayer::CreateStageLayer(int stageParallaxIndexNumber, CurrentStageLayerMode stageLayerMode,
                                            const std::vector<ParallaxBackgroundDataStruct>& records) {
    _stageParallaxIndexNumber = stageParallaxIndexNumber;
    _stageLayerMode = stageLayerMode;
    _parallaxLayerList.clear();
    for (std::size_t i = 0; i < records.size(); ++i) {
        const int createMode = records[i].CreateMode;
        // Mode 1 scrolls horizontally, 2 and 3 both vertically. A record with another mode costs
        // only its own layer; the loop goes on.
        if (createMode < 1 || createMode > 3) {
            engine::Log::Error("KZParallaxStageLayer: a parallax record has create mode " + ValueText::FromInt(createMode) +
                               "; its layer is left out");
            continue;
        }
        engine::GameObject* made = _parallaxLayer.Instantiate();
        KZParallaxLayer* layer = made != nullptr ? made->GetComponent<KZParallaxLayer>() : nullptr;
        // A bad template would fail for every record, so building stops here, unlike the skip for
        // a bad mode.
        if (layer == nullptr) {
            engine::Log::Error("KZParallaxStageLayer: its layer template is missing or carries no KZParallaxLayer");
            if (made != nullptr) engine::Object::Destroy(made);
            return;
        }
        const auto mode = createMode == 1 ? KZParallaxLayer::CurrentLayerMoveMode::HORIZONTAL
                                          : KZParallaxLayer::CurrentLayerMoveMode::VERTICAL;
        layer->CreateLayer(mode, records[i].MoveSpeedRatio, records[i].ParallaxBackground);
        made->SetParent(&GetGameObject(), true);
        engine::Vector3 local = made->GetTransform().LocalPosition();
        // Each record sits 0.001 deeper than the one before, so the third is offset by 0.002. The
        // index counts skipped records too.
        local.z += static_cast<float>(i) * 0.001f;
        made->GetTransform().SetLocalPosition(local);
        _parallaxLayerList.emplace_back(layer);
    }
    SettingCurrentStateLayerPosition();
}

void KZParallaxStageLayer::SettingCurrentStateLayerPosition() {
    GetTransform().SetPosition({_baseOffsetTransform.x, _baseOffsetTransform.y, 0.0f});
}

void KZParallaxStageLayer::SetActiveStageLayer(bool isActive) {
    GetGameObject().SetActive(isActive);
}

void KZParallaxStageLayer::SetMoveOfLayers(bool isMove) {
    for (auto& layer : _parallaxLayerList) {
        if (layer) layer->SetIsMove(isMove);
    }
}

void KZParallaxStageLayer::StartStageLayer() {
    SetMoveOfLayers(true);
}

void KZParallaxStageLayer::StartStageLayer(float changeSpeed) {
    // The speed is set before motion is switched on, so the first moving frame already uses it.
    ChangeSpeedStageLayer(changeSpeed);
    SetMoveOfLayers(true);
}

void KZParallaxStageLayer::StopStageLayer() {
    SetMoveOfLayers(false);
}

void KZParallaxStageLayer::ChangeSpeedStageLayer(float changeSpeed) {
    // Layers receive the plain speed and apply their own ratio: at speed 4, a layer with ratio 0.5
    // scrolls at 2.
    _currentStageLayerMoveSpeed = changeSpeed;
    for (auto& layer : _parallaxLayerList) {
        if (layer) layer->SetCurrentLayerMoveSpeed(changeSpeed);
    }
}

void KZParallaxStageLayer::TranslateParallaxStageLayer(engine::Vector3 directionVector, float moveSpeed) {
    // No frame time is applied here, so moveSpeed is the distance for this one call when the
    // direction has length one.
    GetTransform().Translate(directionVector * moveSpeed);
}

bool KZParallaxStageLayer::CheckParallaxStageLayerPosition(engine::Vector3 directionVector) {
    const float by = _baseOffsetTransform.y;
    // With a base height of 0 and a screen height of 10, low is -10.5 and high is 10.5.
    const float low = by - _screenSize.y - ChangeGap, high = by + _screenSize.y + ChangeGap;
    const bool down = directionVector == engine::Vector3{0.0f, -1.0f, 0.0f};
    const bool up = directionVector == engine::Vector3{0.0f, 1.0f, 0.0f};
    float target = 0.0f;
    if (_stageLayerMode == CurrentStageLayerMode::UNDERGROUND && (down || up)) {
        // The underground backdrop sinks out to low or rises into the base height; the main one
        // below comes down to the base height or leaves upwards to high.
        target = down ? low : by;
    } else if (_stageLayerMode == CurrentStageLayerMode::MAIN && (down || up)) {
        target = down ? by : high;
    } else {
        // Other modes, and directions not exactly straight up or down, have no target and count as
        // arrived at once.
        return true;
    }
    engine::Transform& transform = GetTransform();
    const engine::Vector3 at = transform.Position();
    // Still short of the target in the direction of travel; reaching or passing it falls through
    // to the snap, which removes any overshoot.
    if (down ? at.y > target : at.y < target) return false;
    transform.SetPosition({_baseOffsetTransform.x, target, at.z});
    return true;
}

void KZParallaxStageLayer::FrameUpdate(float deltaTime) {
    for (std::size_t i = 0; i < _parallaxLayerList.size(); ++i) {
        if (KZParallaxLayer* layer = _parallaxLayerList[i].Get()) layer->FrameUpdate(deltaTime);
    }
}

void KZParallaxStageLayer::FrameLateUpdate(float deltaTime) {
    for (std::size_t i = 0; i < _parallaxLayerList.size(); ++i) {
        if (KZParallaxLayer* layer = _parallaxLayerList[i].Get()) layer->FrameLateUpdate(deltaTime);
    }
}
