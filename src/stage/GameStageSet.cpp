#include "stage/GameStageSet.h"

#include <optional>

#include "balance/StageMapStrings.h"
#include "engine/kernel/Engine.h"
#include "engine/kernel/GameObject.h"
#include "engine/platform/Log.h"
#include "stage/KZBackgroundLayer.h"
#include "stage/PatternObjectSet.h"
#include "stage/StageScreen.h"
#include "stage/StartingInfoObject.h"

namespace {

// Active as far up as the pattern set, whatever the set's own state.
bool ActiveWithin(const engine::GameObject& object, const engine::GameObject& root) {
    // The loop ends before root itself is tested, so a component on root passes at once, while one
    // inactive object between it and root rules a component out.
    for (const engine::GameObject* at = &object; at != nullptr && at != &root; at = at->Parent()) {
        if (!at->ActiveSelf()) return false;
    }
    return true;
}

}  // namespace

void GameStageSet::Awake() {
    _thisGameObject = &GetGameObject();
    _screenSize = StageScreen::OfMain("GameStageSet").screenSize;
}

void GameStageSet::CreateGameStageSet(int stageLevel, int stageSetIndexNumber, int stageParallaxIndexNumber,
                                      int gameStageSetMode, int stageSetCreateMode, std::string stageSetString) {
    _stageLevel = stageLevel;
    _stageSetIndexNumber = stageSetIndexNumber;
    _stageParallaxIndexNumber = stageParallaxIndexNumber;
    // Numbers outside the enumerators become NONE instead of being cast blindly: 2 gives
    // UNDERGROUND, while 4 or -1 gives NONE.
    _gameStageSetMode = gameStageSetMode >= 0 && gameStageSetMode <= 3 ? static_cast<GameStageSetMode>(gameStageSetMode)
                                                                       : GameStageSetMode::NONE;
    // With NONE the pattern sets stay where they were instantiated and the backdrop gets no
    // panels.
    _currentStageSetCreateMode = stageSetCreateMode >= 0 && stageSetCreateMode <= 3
                                     ? static_cast<StageSetCreateMode>(stageSetCreateMode)
                                     : StageSetCreateMode::NONE;
    const bool isMain = _gameStageSetMode == GameStageSetMode::MAIN;
    _patternObjectSetList.clear();
    // The lambda below holds this handle by value and tests it, so a pattern set that outlives the
    // section does not call into a destroyed object.
    engine::Handle<GameStageSet> self = this;
    for (const std::string& name : StageMapStrings::PatternSetResourceNames(stageLevel, isMain, stageSetString)) {
        std::optional<engine::DataError> broken;
        engine::Engine* host = GetEngine();
        engine::Template found = host != nullptr ? host->Templates().Find(name, broken) : engine::Template();
        if (!found) {
            // A broken set is told once, by what is wrong with it; a missing one here.
            engine::Log::Error(broken
                                   ? broken->Text()
                                   : "GameStageSet: no pattern set \"" + name + "\"; the section is built without it");
            continue;
        }
        // Each set starts off to the right, at x = 40 for a screen 20 wide, until
        // ReadyGameStageSet positions it.
        engine::GameObject* made = found.Instantiate({_screenSize.x + 20.0f, 0.0f, 0.0f}, 0.0f);
        PatternObjectSet* set = made != nullptr ? made->GetComponent<PatternObjectSet>() : nullptr;
        if (set == nullptr) {
            engine::Log::Error("GameStageSet: the template \"" + name + "\" carries no pattern set");
            if (made != nullptr) engine::Object::Destroy(made);
            continue;
        }
        made->SetParent(&GetGameObject(), true);
        set->PatternObjectSetEvent.Subscribe([self](PatternObjectSet* from, PatternObject* object, int state) {
            if (self) self->PatternObjectSetEvent(from, object, state);
        });
        set->ResetPatternObjects(0.0f, stageLevel);
        _patternObjectSetList.emplace_back(set);
    }
    // Chaining waits until the loop is done because the last handle must come from the complete
    // list.
    ReadyGameStageSet();
}

// Hands each live set the live one before it, and null to the first. For sets A, B, C the calls
// get null, A, B; if B is gone, C is chained to A. An empty list leaves both end handles null,
// which later keeps the start event from being raised and the backdrop without panels.
void GameStageSet::ReadyGameStageSet() {
    const int mode = static_cast<int>(_currentStageSetCreateMode);
    if (mode >= 1 && mode <= 3) {
        PatternObjectSet* front = nullptr;
        for (auto& handle : _patternObjectSetList) {
            if (!handle) continue;
            handle->ReadyPatternSetPosition(front, mode);
            front = handle.Get();
        }
    }
    _firstPatternObjectSet = _patternObjectSetList.empty() ? nullptr : _patternObjectSetList.front().Get();
    _lastPatternObjectSet = _patternObjectSetList.empty() ? nullptr : _patternObjectSetList.back().Get();
}

void GameStageSet::CreateBackground(std::string stageBackgroundString) {
    engine::GameObject* made = _backgroundLayer.Instantiate();
    if (made == nullptr) return;
    KZBackgroundLayer* layer = made->GetComponent<KZBackgroundLayer>();
    if (layer == nullptr) {
        engine::Log::Error("GameStageSet: the background-layer template carries no KZBackgroundLayer");
        engine::Object::Destroy(made);
        return;
    }
    made->SetParent(&GetGameObject(), true);
    PatternObjectSet* first = _firstPatternObjectSet.Get();
    PatternObjectSet* last = _lastPatternObjectSet.Get();
    // The layer is already a child of the section here, so it stays as an empty object when there
    // are no pattern sets to cover.
    if (first == nullptr || last == nullptr) return;
    const engine::Vector2 o = first->PatternSetOriginalPosition();
    // The modes are matched by name because the two enums are numbered differently: HORIZONTAL is
    // 1 here and 0 in the layer. The layer can be moved after its panels are made, since they are
    // placed in local coordinates.
    switch (_currentStageSetCreateMode) {
        case StageSetCreateMode::HORIZONTAL:
            layer->CreateLayer(KZBackgroundLayer::LayerCreateMode::HORIZONTAL, stageBackgroundString, first, last);
            made->GetTransform().SetPosition({o.x, o.y, 0.0f});
            break;
        case StageSetCreateMode::VERTICAL_UP:
            layer->CreateLayer(KZBackgroundLayer::LayerCreateMode::VERTICAL_UP, stageBackgroundString, first, last);
            made->GetTransform().SetPosition({o.x, o.y, 0.0f});
            break;
        case StageSetCreateMode::VERTICAL_DOWN:
            layer->CreateLayer(KZBackgroundLayer::LayerCreateMode::VERTICAL_DOWN, stageBackgroundString, first, last);
            // Panels run downward from this point, so it is raised by the first set's height less
            // half a screen: with o.y 0, a set 30 high and a screen 20 high, y is 20.
            made->GetTransform().SetPosition({o.x, o.y + first->PatternSetSize().y - _screenSize.y * 0.5f, 0.0f});
            break;
        default:
            break;
    }
}

void GameStageSet::StartGameStageSet() {
    PatternObjectSet* first = _firstPatternObjectSet.Get();
    PatternObjectSet* last = _lastPatternObjectSet.Get();
    if (first != nullptr && last != nullptr) GameStageSetFirstLastPatternObjectSetEvent.Raise(this, first, last);
}

void GameStageSet::PatternObjectSetEvent(PatternObjectSet* patternObjectSet, PatternObject* patternObject, int state) {
    GameStageSetEvent.Raise(this, patternObjectSet, patternObject, state);
}

// Later sets overwrite the result, so with markers in the first and third sets the third one's is
// returned. Returns null when no live set holds an active marker of the wanted kind.
StartingInfoObject* GameStageSet::FindMarker(int startOrEnd) {
    StartingInfoObject* result = nullptr;
    for (auto& handle : _patternObjectSetList) {
        if (!handle) continue;
        engine::GameObject& root = handle->GetGameObject();
        // The first in the set's tree order; walked in place, as this runs in play.
        StartingInfoObject* first = nullptr;
        // The visit is not cut short after a hit; the test on first in the inner loop makes the
        // remaining objects pass without work.
        root.VisitTree([&](engine::GameObject& object) {
            for (std::size_t i = 0; i < object.ComponentCount() && first == nullptr; ++i) {
                auto* marker = dynamic_cast<StartingInfoObject*>(object.ComponentAt(i));
                if (marker == nullptr || !ActiveWithin(object, root) || marker->StartOrEnd() != startOrEnd) continue;
                first = marker;
            }
        });
        if (first != nullptr) result = first;
    }
    return result;
}

StartingInfoObject* GameStageSet::StandInMarker(int startOrEnd) {
    const bool start = startOrEnd == StartingInfoObject::StartMarker;
    engine::Handle<StartingInfoObject>& standIn = start ? _standInStart : _standInEnd;
    if (!standIn) {
        engine::Log::Error("GameStageSet \"" + GetGameObject().Name() + "\": no " + (start ? "start" : "end") +
                           " marker in its pattern sets; the character is placed at the set's origin");
        // It is made under the section and not under a pattern set, so FindMarker, which walks the
        // pattern sets, does not pick it up as a real marker.
        engine::GameObject* object =
            engine::GameObject::Create(start ? "StandInStartMarker" : "StandInEndMarker", &GetGameObject());
        StartingInfoObject* marker = object->AddComponent<StartingInfoObject>();
        marker->_startOrEnd = startOrEnd;
        marker->_stageMapEntryMotionType = 0;
        standIn = marker;
    }
    PatternObjectSet* at = start ? _firstPatternObjectSet.Get() : _lastPatternObjectSet.Get();
    // Without a live end set the section's own position serves instead.
    engine::Vector3 origin = at != nullptr ? at->GetTransform().Position() : GetTransform().Position();
    standIn->GetTransform().SetPosition(origin);
    return standIn.Get();
}

StartingInfoObject* GameStageSet::GetStartingInfoObjectGameStartPointInGameStageSet() {
    StartingInfoObject* found = FindMarker(StartingInfoObject::StartMarker);
    return found != nullptr ? found : StandInMarker(StartingInfoObject::StartMarker);
}

StartingInfoObject* GameStageSet::GetStartingInfoObjectGameEndPointInGameStageSet() {
    StartingInfoObject* found = FindMarker(StartingInfoObject::EndMarker);
    return found != nullptr ? found : StandInMarker(StartingInfoObject::EndMarker);
}

void GameStageSet::FrameUpdate(float deltaTime, engine::Vector3 characterPosition) {
    // Indexing with the size read again on each pass keeps the loop valid even if a set's update
    // changes the list; a range-for would hold stale iterators.
    for (std::size_t i = 0; i < _patternObjectSetList.size(); ++i) {
        if (PatternObjectSet* set = _patternObjectSetList[i].Get()) set->FrameUpdate(deltaTime, characterPosition);
    }
}

void GameStageSet::FrameLateUpdate(float deltaTime, engine::Vector3 characterPosition) {
    for (std::size_t i = 0; i < _patternObjectSetList.size(); ++i) {
        if (PatternObjectSet* set = _patternObjectSetList[i].Get()) set->FrameLateUpdate(deltaTime, characterPosition);
    }
}

// The visibility reset runs for both values of isActive, so a section also begins its active time
// with its live sets marked invisible. Visible sets are notified before their flag is cleared and
// before the section's object is switched.
void GameStageSet::SetActiveStageSet(bool isActive) {
    for (auto& handle : _patternObjectSetList) {
        if (!handle) continue;
        if (handle->IsVisible()) handle->OnPatternObjectSetInvisible();
        handle->SetIsVisible(false);
    }
    GetGameObject().SetActive(isActive);
}
