/*
 * Gives a breakable block its health, attack damage and score at reset, and its broken picture.
 * Kinds without a record take the unbreakable defaults.
 */
#include "objects/StagePatternObjectBrokenTrap.h"

#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"
#include "engine/render/Sprite.h"

namespace {
constexpr int TopographyBlock1Balance = 1021;
}

void StagePatternObjectBrokenTrap::ReadObjectBalance(float stageLevel) {
    // The cave lid reads its own record in its own reset.
    if (_brokenTrapType == BrokenTrapType::DropEntranceCave) return;
    _objectLevel = StageObjectLevel(stageLevel);
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    // Level 0 counts as having no record, so a TopographyBlock1 at level 0 becomes immune. The
    // empty record below only fills the argument; TakeBalance does not read it.
    bool hasRecord = _brokenTrapType == BrokenTrapType::TopographyBlock1 && _objectLevel != 0;
    TakeBalance(hasRecord, hasRecord ? balance->GetBrokenTrapData(TopographyBlock1Balance, _objectLevel)
                                     : GameBalanceDataManager::BrokenTrapData{});
}

void StagePatternObjectBrokenTrap::SetObjectBroken() {
    engine::Sprite* sprite = ThisSprite();
    if (sprite == nullptr) return;
    // Other kinds keep the frame they had.
    if (_brokenTrapType == BrokenTrapType::TopographyBlock1) sprite->SetFrame("Trap_TopographyBlock1_B");
    if (_brokenTrapType == BrokenTrapType::TopographyBlock2) sprite->SetFrame("Trap_TopographyBlock2_B");
}
