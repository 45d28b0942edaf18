/*
 * Builds the main, underground and inner backdrop layers once in Awake and forwards stepping,
 * start, stop and speed calls to the current one. Section changes come in two forms: the timed
 * ones wait and then swap the layers at once, while those with Active in their name slide both
 * layers vertically until the main one has arrived. MakeCurrent sets the current layer and its
 * mode together, and _isChangeStageState is held through a change so that a second one ends at
 * once. The routines keep layers in handles and test them again after waiting, so a layer gone by
 * then is skipped.
 */
#include "stage/GameParallaxManager.h"

#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "core/UserDataManager.h"
#include "engine/kernel/GameObject.h"
#include "engine/kernel/Time.h"
#include "engine/platform/Log.h"
#include "stage/StageScreen.h"

namespace {

// Depth below the base offset where idle underground layers rest: with a base y of 0 they sit at y
// = -100.
constexpr float ParkingDrop = 100.0f;
constexpr float InnerParkingShift = 200.0f;
// Extra space on top of one screen height when a layer is placed just above or below the view: a
// height of 10 gives an offset of 10.5.
constexpr float ChangeGap = 0.5f;
const engine::Vector3 Up{0.0f, 1.0f, 0.0f};
const engine::Vector3 Down{0.0f, -1.0f, 0.0f};

// The first match wins if two layers share an index; emptied handles are passed over, and null
// means no layer has that index.
KZParallaxStageLayer* FindByIndex(const std::vector<engine::Handle<KZParallaxStageLayer>>& list, int index) {
    for (const auto& layer : list) {
        if (layer && layer->StageParallaxIndexNumber() == index) return layer.Get();
    }
    return nullptr;
}

}  // namespace

void GameParallaxManager::Awake() {
    _thisGameObject = &GetGameObject();
    // Data whose stage-layer template holds a parallax manager again would build for ever.
    ReentryGuard guard(ReentryGuard::Building<GameParallaxManager>(*GetEngine()));
    // Returning here leaves both lists empty and the mode at NONE, so the forwarding calls do
    // nothing. The guard is a local, so it covers the whole build below.
    if (!guard.Entered()) {
        engine::Log::Error("GameParallaxManager \"" + GetGameObject().Name() + "\" is inside a layer it builds; it builds nothing");
        return;
    }
    StageScreen screen = StageScreen::OfParallax("GameParallaxManager");
    _screenSize = screen.screenSize;
    _baseOffsetTransform = screen.baseOffsetTransform;
    UserDataManager* userData = Managers::UserData();
    const int level = userData->SelectStageLevel;
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    const StageMapData map = balance->GetStageMapData(level);
    const float bx = _baseOffsetTransform.x, by = _baseOffsetTransform.y;

    // Only a main layer that was really built becomes current. Without one the mode stays NONE,
    // and the changes that start from main end immediately.
    if (map.MainParallaxBackgroundDataList && !map.MainParallaxBackgroundDataList->empty()) {
        if (KZParallaxStageLayer* main = BuildStageLayer(0, Mode::MAIN, *map.MainParallaxBackgroundDataList, {bx, by})) {
            _mainParallaxStageLayer = main;
            MakeCurrent(main);
        }
    }
    // Shared by both section kinds. A record without backdrop data gets no layer, so looking up
    // its index later gives null. Each layer is switched off before it is listed, which leaves
    // main as the only active one.
    auto buildList = [&](const auto& records, Mode mode, engine::Vector2 parking, auto& list) {
        list.clear();
        if (!records) return;
        for (const MapParallaxBackgroundDataStruct& record : *records) {
            if (!record.ParallaxBackgroundDataList || record.ParallaxBackgroundDataList->empty()) continue;
            KZParallaxStageLayer* layer =
                BuildStageLayer(record.IndexNumber, mode, *record.ParallaxBackgroundDataList, parking);
            if (layer == nullptr) continue;
            layer->SetActiveStageLayer(false);
            list.emplace_back(layer);
        }
    };
    buildList(map.MapUndergroundParallaxBackgroundDataList, Mode::UNDERGROUND, {bx, by - ParkingDrop},
              _undergroundParallaxStageLayerList);
    buildList(map.MapInnerParallaxBackgroundDataList, Mode::INNER, {bx - InnerParkingShift, by},
              _innerParallaxStageLayerList);
}

// Returns null after logging if the template gives no usable layer; callers then skip the record.
// The half-made object is destroyed so that it does not stay in the scene.
KZParallaxStageLayer* GameParallaxManager::BuildStageLayer(int index, Mode mode,
                                                           const std::vector<ParallaxBackgroundDataStruct>& records,
                                                           engine::Vector2 parking) {
    engine::GameObject* made = _parallaxStageLayer.Instantiate();
    KZParallaxStageLayer* layer = made != nullptr ? made->GetComponent<KZParallaxStageLayer>() : nullptr;
    if (layer == nullptr) {
        engine::Log::Error("GameParallaxManager: the stage-layer template is missing or carries no KZParallaxStageLayer");
        if (made != nullptr) engine::Object::Destroy(made);
        return nullptr;
    }
    layer->CreateStageLayer(index, mode, records);
    // Depth starts at 0 here; later moves go through Park, which leaves z alone.
    made->GetTransform().SetPosition({parking.x, parking.y, 0.0f});
    return layer;
}

void GameParallaxManager::Park(KZParallaxStageLayer* layer, float x, float y) {
    if (layer == nullptr) return;
    engine::Transform& transform = layer->GetTransform();
    transform.SetPosition({x, y, transform.Position().z});
}

// The mode is copied from the layer at this moment, so changing the current layer anywhere else
// would let the two drift apart. Null resets the mode to NONE.
void GameParallaxManager::MakeCurrent(KZParallaxStageLayer* layer) {
    _currentParallaxStageLayer = layer;
    _currentParallaxStageLayerMode = layer != nullptr ? layer->StageLayerMode() : Mode::NONE;
}

float GameParallaxManager::CurrentSpeed() const {
    KZParallaxStageLayer* current = _currentParallaxStageLayer.Get();
    return current != nullptr ? current->CurrentStageLayerMoveSpeed() : 0.0f;
}

// During a timed change the old layer is still current and keeps being stepped until the swap.
// During a slide the arriving layer is not stepped from here until the slide is over.
void GameParallaxManager::FrameUpdate(float deltaTime) {
    if (KZParallaxStageLayer* layer = _currentParallaxStageLayer.Get()) layer->FrameUpdate(deltaTime);
}

void GameParallaxManager::FrameLateUpdate(float deltaTime) {
    if (KZParallaxStageLayer* layer = _currentParallaxStageLayer.Get()) layer->FrameLateUpdate(deltaTime);
}

void GameParallaxManager::StartCurrentStageLayer() {
    if (KZParallaxStageLayer* layer = _currentParallaxStageLayer.Get()) layer->StartStageLayer();
}

void GameParallaxManager::StopCurrentStageLayer() {
    if (KZParallaxStageLayer* layer = _currentParallaxStageLayer.Get()) layer->StopStageLayer();
}

void GameParallaxManager::ChangeSpeedStageLayer(float layerSpeed) {
    if (KZParallaxStageLayer* layer = _currentParallaxStageLayer.Get()) layer->ChangeSpeedStageLayer(layerSpeed);
}

KZParallaxStageLayer* GameParallaxManager::GetKZParallaxStageLayerUnderground(int undergroundIndex) const {
    return FindByIndex(_undergroundParallaxStageLayerList, undergroundIndex);
}

KZParallaxStageLayer* GameParallaxManager::GetKZParallaxStageLayerInner(int innerIndex) const {
    return FindByIndex(_innerParallaxStageLayerList, innerIndex);
}

engine::Routine GameParallaxManager::ChangeStageFromMainToUnderground(float changeTime, int undergroundIndex) {
    return ChangeFromMain(Mode::UNDERGROUND, changeTime, undergroundIndex);
}

engine::Routine GameParallaxManager::ChangeStageFromMainToInner(float changeTime, int innerIndex) {
    return ChangeFromMain(Mode::INNER, changeTime, innerIndex);
}

// Timed change away from main; it does nothing unless main is current and no other change is
// running.
engine::Routine GameParallaxManager::ChangeFromMain(Mode target, float changeTime, int index) {
    if (_currentParallaxStageLayerMode != Mode::MAIN || _isChangeStageState) co_return;
    const bool inner = target == Mode::INNER;
    // The chosen layer is also stored in the member for its kind, because ChangeToMain later reads
    // that member to know which layer to put away.
    engine::Handle<KZParallaxStageLayer> section =
        inner ? GetKZParallaxStageLayerInner(index) : GetKZParallaxStageLayerUnderground(index);
    (inner ? _innerParallaxStageLayer : _undergroundParallaxStageLayer) = section;
    _isChangeStageState = true;
    // One frame and then changeTime, the same waits as GameStageManager::ChangeFromMain, so
    // backdrop and stage swap together. Changing one side alone would separate them.
    co_await engine::NextFrame();
    co_await engine::WaitSeconds(changeTime);

    const float bx = _baseOffsetTransform.x, by = _baseOffsetTransform.y;
    KZParallaxStageLayer* main = _mainParallaxStageLayer.Get();
    // Read before main is stopped below, so the new layer carries on at the speed the player was
    // seeing.
    const float mainSpeed = main != nullptr ? main->CurrentStageLayerMoveSpeed() : 0.0f;
    if (KZParallaxStageLayer* layer = section.Get()) {
        Park(layer, bx, by);
        layer->SetActiveStageLayer(true);
        layer->StartStageLayer(mainSpeed);
        MakeCurrent(layer);
    }
    if (main != nullptr) {
        if (inner) {
            Park(main, bx - InnerParkingShift, by);
        } else {
            // Main waits one screen above the view, for example at 10.5 with base y 0 and height
            // 10. ChangeStageActiveFromUndergroundToMain slides it down from wherever it was left
            // and does not place it first, so this position matters.
            Park(main, bx, by + _screenSize.y + ChangeGap);
        }
        main->StopStageLayer();
        main->SetActiveStageLayer(false);
    }
    _isChangeStageState = false;
}

engine::Routine GameParallaxManager::ChangeStageFromUndergroundToMain(float changeTime) {
    return ChangeToMain(Mode::UNDERGROUND, changeTime);
}

engine::Routine GameParallaxManager::ChangeStageFromInnerToMain(float changeTime) {
    return ChangeToMain(Mode::INNER, changeTime);
}

// Timed return to main. Only the change flag is tested, so the caller must pick the routine that
// fits the section being left.
engine::Routine GameParallaxManager::ChangeToMain(Mode from, float changeTime) {
    if (_isChangeStageState) co_return;
    _isChangeStageState = true;
    // Adds to changeTime: a changeTime of 1 swaps the layers after about 1.5 seconds, matching the
    // waits in GameStageManager::ChangeToMain.
    co_await engine::WaitSeconds(0.5f);
    co_await engine::WaitSeconds(changeTime);

    const bool inner = from == Mode::INNER;
    const float bx = _baseOffsetTransform.x, by = _baseOffsetTransform.y;
    // Must come before MakeCurrent, after which CurrentSpeed would report main's own speed instead
    // of that of the section being left.
    const float speed = CurrentSpeed();
    if (KZParallaxStageLayer* main = _mainParallaxStageLayer.Get()) {
        Park(main, bx, by);
        main->SetActiveStageLayer(true);
        main->StartStageLayer(speed);
        MakeCurrent(main);
    }
    if (KZParallaxStageLayer* left = (inner ? _innerParallaxStageLayer : _undergroundParallaxStageLayer).Get()) {
        if (inner) {
            Park(left, bx - InnerParkingShift, by);
        } else {
            Park(left, bx, by - ParkingDrop);
        }
        left->StopStageLayer();
        left->SetActiveStageLayer(false);
    }
    _isChangeStageState = false;
}

// Sliding change: the underground layer starts one screen below and both layers rise together.
engine::Routine GameParallaxManager::ChangeStageActiveFromMainToUnderground(float changeMoveSpeed, int undergroundIndex) {
    if (_currentParallaxStageLayerMode != Mode::MAIN || _isChangeStageState) co_return;
    const float bx = _baseOffsetTransform.x, by = _baseOffsetTransform.y;
    engine::Handle<KZParallaxStageLayer> section = GetKZParallaxStageLayerUnderground(undergroundIndex);
    _undergroundParallaxStageLayer = section;
    if (KZParallaxStageLayer* layer = section.Get()) {
        Park(layer, bx, by - _screenSize.y - ChangeGap);
        layer->SetActiveStageLayer(true);
    }
    _isChangeStageState = true;
    co_await engine::NextFrame();

    engine::Handle<KZParallaxStageLayer> main = _mainParallaxStageLayer;
    if (section) section->StartStageLayer(main ? main->CurrentStageLayerMoveSpeed() : 0.0f);
    while (true) {
        // Scaled by frame time so the slide speed does not depend on frame rate: speed 5 at 0.02 s
        // moves 0.1. Both layers take the same step, which keeps the gap between them constant.
        const float step = changeMoveSpeed * engine::Time::DeltaTime();
        if (section) section->TranslateParallaxStageLayer(Up, step);
        if (main) main->TranslateParallaxStageLayer(Up, step);
        // Tested before the wait but acted on after it, so the last step is shown for a frame
        // before the layers are put in place. Without a main layer the loop ends after one pass.
        const bool arrived = !main || main->CheckParallaxStageLayerPosition(Up);
        co_await engine::NextFrame();
        if (arrived) break;
    }
    if (section) {
        // Removes any overshoot from the last step by setting the exact base position.
        Park(section.Get(), bx, by);
        MakeCurrent(section.Get());
    }
    if (main) {
        main->StopStageLayer();
        Park(main.Get(), bx, by + _screenSize.y + ChangeGap);
        main->SetActiveStageLayer(false);
    }
    _isChangeStageState = false;
}

engine::Routine GameParallaxManager::ChangeStageActiveFromUndergroundToMain(float changeMoveSpeed) {
    if (_isChangeStageState) co_return;
    const float bx = _baseOffsetTransform.x, by = _baseOffsetTransform.y;
    engine::Handle<KZParallaxStageLayer> main = _mainParallaxStageLayer;
    if (main) main->SetActiveStageLayer(true);
    _isChangeStageState = true;
    co_await engine::WaitSeconds(0.3f);

    engine::Handle<KZParallaxStageLayer> section = _undergroundParallaxStageLayer;
    // The section is still current here, so main starts at the section's speed.
    if (main) main->StartStageLayer(CurrentSpeed());
    while (true) {
        const float step = changeMoveSpeed * engine::Time::DeltaTime();
        if (section) section->TranslateParallaxStageLayer(Down, step);
        if (main) main->TranslateParallaxStageLayer(Down, step);
        const bool arrived = !main || main->CheckParallaxStageLayerPosition(Down);
        co_await engine::NextFrame();
        if (arrived) break;
    }
    if (main) {
        Park(main.Get(), bx, by);
        MakeCurrent(main.Get());
    }
    if (section) {
        section->StopStageLayer();
        // Back to the deep parking place used in Awake, not the spot one screen below; the next
        // slide up positions the layer again itself.
        Park(section.Get(), bx, by - ParkingDrop);
        section->SetActiveStageLayer(false);
    }
    _isChangeStageState = false;
}
