/*
 * Drives a whole pattern set through its objects and drops. Showing activates the set before
 * telling its members, hiding tells them first and deactivates the set last, and a reset ends by
 * hiding the set. List entries are handles, so members that are gone are skipped.
 */
#include "stage/StagePatternObjectSet.h"

#include "engine/kernel/GameObject.h"
#include "stage/KZDropObject.h"
#include "stage/PatternObject.h"

void StagePatternObjectSet::Awake() {
    PatternObjectSet::Awake();
    SetPatternObjectList();
}

void StagePatternObjectSet::ResetPatternObjects(float resetValue, int stageLevel) {
    (void)resetValue;
    for (std::size_t i = 0; i < _patternObjectList.size(); ++i) {
        PatternObject* object = _patternObjectList[i].Get();
        if (object == nullptr) continue;
        // Activation comes first because the hide step that ends the reset only notifies objects
        // that are active themselves.
        object->SetActivePatternObject(true);
        object->ResetPatternObject(static_cast<float>(stageLevel));
    }
    SetPatternSetSize();
    OnPatternObjectSetInvisible();
}

void StagePatternObjectSet::OnPatternObjectSetVisible() {
    SetActivePatternObjectSet(true);
    for (std::size_t i = 0; i < _patternObjectList.size(); ++i) {
        PatternObject* object = _patternObjectList[i].Get();
        if (object == nullptr) continue;
        if (object->GetGameObject().ActiveSelf()) {
            object->OnPatternObjectVisible();
        } else if (object->RevivesWithItsSet()) {
            object->OnPatternObjectRevive();
        }
    }
    // Copies: a drop may report itself gone from inside these calls.
    std::vector<engine::Handle<KZDropObject>> drops = _dropObjectList;
    for (auto& drop : drops) {
        if (drop && drop->GetGameObject().ActiveSelf()) drop->OnDropObjectVisible();
    }
}

void StagePatternObjectSet::OnPatternObjectSetInvisible() {
    for (std::size_t i = 0; i < _patternObjectList.size(); ++i) {
        PatternObject* object = _patternObjectList[i].Get();
        if (object != nullptr && object->GetGameObject().ActiveSelf()) object->OnPatternObjectInvisible();
    }
    // Copied for the same reason as in the visible pass: the list may change during the calls.
    std::vector<engine::Handle<KZDropObject>> drops = _dropObjectList;
    for (auto& drop : drops) {
        if (drop && drop->GetGameObject().ActiveSelf()) drop->OnDropObjectInvisible();
    }
    SetActivePatternObjectSet(false);
}
