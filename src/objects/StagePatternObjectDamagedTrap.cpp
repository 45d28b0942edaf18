/*
 * Maps the trap's kind to its name and to the balance record that TakeBalance receives for the
 * object's level.
 */
#include "objects/StagePatternObjectDamagedTrap.h"

#include "balance/GameBalanceDataManager.h"
#include "core/Managers.h"

std::string StagePatternObjectDamagedTrap::NameOf(DamagedTrapType type) {
    switch (type) {
        case DamagedTrapType::Stone1:
            return "Stone1";
        case DamagedTrapType::Bonfire1:
            return "Bonfire1";
        case DamagedTrapType::None:
        default:
            return "None";
    }
}

void StagePatternObjectDamagedTrap::ReadObjectBalance(float stageLevel) {
    _objectLevel = StageObjectLevel(stageLevel);
    GameBalanceDataManager* balance = Managers::GameBalanceData();
    int index = _damagedTrapType == DamagedTrapType::Bonfire1 ? 1001
                : _damagedTrapType == DamagedTrapType::Stone1 ? 1011
                                                              : 0;
    // Kind None gives index 0 and skips the lookup, as does level 0; TakeBalance then gets false
    // and a default record. Stone1 at level 3 looks up (1011, 3).
    bool hasRecord = index != 0 && _objectLevel != 0;
    TakeBalance(hasRecord, hasRecord ? balance->GetDamagedTrapData(index, _objectLevel)
                                     : GameBalanceDataManager::DamagedTrapData{});
}
