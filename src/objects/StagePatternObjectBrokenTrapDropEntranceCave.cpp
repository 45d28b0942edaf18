/*
 * Fills in the cave lid's balance values and changes its picture as it is reset and broken. The
 * base reset skips the values for this kind, so they are read here after it.
 */
#include "objects/StagePatternObjectBrokenTrapDropEntranceCave.h"

#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "engine/render/Sprite.h"

namespace {
constexpr int Wood1Balance = 1001;
}

void StagePatternObjectBrokenTrapDropEntranceCave::ResetPatternObject(float settingValue) {
    StagePatternObjectBrokenTrap::ResetPatternObject(settingValue);
    _objectLevel = StageObjectLevel(settingValue);
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    // A lid of type None or at level 0 gets immune health, so damage cannot break it.
    bool hasRecord = _brokenTrapDropEntranceCaveType == BrokenTrapDropEntranceCaveType::Wood1 && _objectLevel != 0;
    TakeBalance(hasRecord, hasRecord ? balance->GetBrokenTrapData(Wood1Balance, _objectLevel)
                                     : GameBalanceDataManager::BrokenTrapData{});
}

void StagePatternObjectBrokenTrapDropEntranceCave::SetObjectInit() {
    if (engine::Sprite* sprite = ThisSprite()) sprite->SetFrame("Trap_EnterCave_N");
}

void StagePatternObjectBrokenTrapDropEntranceCave::SetObjectCrash() {
    // Raised on entering Crash, a frame before Broken starts, so IsBroken() is still false for a
    // listener on the first smash.
    PatternObjectStateEvent.Raise(this, SmashedState);
}

void StagePatternObjectBrokenTrapDropEntranceCave::SetObjectBroken() {
    if (engine::Sprite* sprite = ThisSprite()) sprite->SetFrame("Trap_EnterCave_B");
}
